// The file managers' action files and the desktop entry as their readers see them: through
// GLib's key-file parser, like Nemo and GIO; Dolphin's extract types against the system's MIME
// database, like KIO. All of them are generated from engine/arsiv_turleri.txt: each must say
// what the data says, and the data must use the MIME database's real names.
#include "arsiv_turleri.h"
#include "motor.h"
#include "yardimci.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace {

const fs::path paket = ZERDO_URETILEN;
const std::vector<arsivTurleri::Tur> turler = arsivTurleri::oku(ZERDO_KAYNAK);
// The archive extensions the context menus offer to extract, compared without case.
const std::vector<std::string> arsivUzantilari = arsivTurleri::uzantilar(turler, true);

std::vector<std::string> liste(GKeyFile* dosya, const char* grup, const char* anahtar) {
    gsize sayi = 0;
    g_auto(GStrv) degerler = g_key_file_get_string_list(dosya, grup, anahtar, &sayi, nullptr);
    return degerler ? std::vector<std::string>(degerler, degerler + sayi) : std::vector<std::string>{};
}

std::string deger(GKeyFile* dosya, const char* grup, const char* anahtar) {
    g_autofree char* d = g_key_file_get_string(dosya, grup, anahtar, nullptr);
    return d ? d : "";
}

// The key file at `yol`; the test fails when it cannot be read.
GKeyFile* anahtarDosyasi(const fs::path& yol) {
    GKeyFile* dosya = g_key_file_new();
    g_autoptr(GError) hata = nullptr;
    EXPECT_TRUE(g_key_file_load_from_file(dosya, yol.c_str(), G_KEY_FILE_NONE, &hata)) << yol << ": " << hata->message;
    return dosya;
}

// The names of a shared-mime-info database file's first column (types, aliases).
std::set<std::string> ilkSutun(const fs::path& yol) {
    std::set<std::string> adlar;
    std::stringstream s(yardimci::oku(yol));
    for (std::string satir; std::getline(s, satir);) adlar.insert(satir.substr(0, satir.find(' ')));
    return adlar;
}

}  // namespace

TEST(EylemDosyalari, NemoEylemleriOkunur) {
    struct Durum {
        const char* dosya;
        const char* ad;
        const char* komut;
        std::vector<std::string> uzantilar;
    };
    const std::vector<Durum> durumlar = {
        {"zerdo-arsiv-sikistir.nemo_action", "Zerdo ile Sıkıştır", "zerdo-arsiv --servis-sikistir %F", {"any"}},
        {"zerdo-arsiv-cikar.nemo_action", "Zerdo ile Çıkar", "zerdo-arsiv --servis-ac %F", arsivUzantilari},
        {"zerdo-arsiv-icine-bak.nemo_action", "Zerdo ile İçine Bak", "zerdo-arsiv --icine-bak %F", arsivUzantilari},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dosya);
        g_autoptr(GKeyFile) dosya = g_key_file_new();
        g_autoptr(GError) hata = nullptr;
        ASSERT_TRUE(g_key_file_load_from_file(dosya, (paket / "nemo" / d.dosya).c_str(), G_KEY_FILE_NONE, &hata))
            << hata->message;
        EXPECT_EQ(deger(dosya, "Nemo Action", "Name"), d.ad);
        EXPECT_EQ(deger(dosya, "Nemo Action", "Exec"), d.komut);
        EXPECT_EQ(deger(dosya, "Nemo Action", "Selection"), "notnone");
        EXPECT_EQ(liste(dosya, "Nemo Action", "Extensions"), d.uzantilar);
        EXPECT_EQ(liste(dosya, "Nemo Action", "Dependencies"), std::vector<std::string>{"zerdo-arsiv"});
    }
}

TEST(EylemDosyalari, DolphinCikarTurleriArsivleriKapsar) {
    // Every archive extension with a type of its own in the MIME database (split volumes have
    // none) is one of the listed types or derived from one, as KIO matches them.
    g_autoptr(GKeyFile) dosya = anahtarDosyasi(paket / "dolphin/zerdo-arsiv-cikar.desktop");
    const auto turler = liste(dosya, "Desktop Entry", "MimeType");
    for (const auto& uzanti : arsivUzantilari) {
        if (uzanti == "001" || uzanti == "r00" || uzanti == "z01") continue;
        g_autofree char* tur = g_content_type_guess(("a." + uzanti).c_str(), nullptr, 0, nullptr);
        g_autofree char* mime = g_content_type_get_mime_type(tur);
        EXPECT_TRUE(std::any_of(turler.begin(), turler.end(),
                                [&](const std::string& t) { return g_content_type_is_mime_type(tur, t.c_str()); }))
            << "a." << uzanti << " → " << mime;
    }
    // And not everything: a text file or a picture gets only the compress command.
    for (const char* ad : {"a.txt", "a.png", "a.pdf"}) {
        g_autofree char* tur = g_content_type_guess(ad, nullptr, 0, nullptr);
        EXPECT_FALSE(std::any_of(turler.begin(), turler.end(), [&](const std::string& t) {
            return g_content_type_is_mime_type(tur, t.c_str());
        })) << ad;
    }
}

TEST(ArsivTurleri, UretilenListelerVeriyiSoyler) {
    using arsivTurleri::Tur;
    const auto hepsi = arsivTurleri::mimeTurleri(turler, [](const Tur&) { return true; });
    const auto menudekiler = arsivTurleri::mimeTurleri(turler, [](const Tur& t) { return t.menu; });
    ASSERT_FALSE(menudekiler.empty());

    // The desktop entry offers us for every type the program extracts, and for our URLs.
    g_autoptr(GKeyFile) girdi = anahtarDosyasi(paket / (ZERDO_KIMLIK ".desktop"));
    auto beklenen = hepsi;
    beklenen.push_back("x-scheme-handler/zerdodervel");
    EXPECT_EQ(liste(girdi, "Desktop Entry", "MimeType"), beklenen);
    // Dolphin's and Nemo's extract commands: the kinds of the context menus.
    g_autoptr(GKeyFile) dolphin = anahtarDosyasi(paket / "dolphin/zerdo-arsiv-cikar.desktop");
    EXPECT_EQ(liste(dolphin, "Desktop Entry", "MimeType"), menudekiler);
    g_autoptr(GKeyFile) nemo = anahtarDosyasi(paket / "nemo/zerdo-arsiv-cikar.nemo_action");
    EXPECT_EQ(liste(nemo, "Nemo Action", "Extensions"), arsivUzantilari);
    // "Zerdo ile İçine Bak" beside them, for the same kinds.
    g_autoptr(GKeyFile) dolphinBak = anahtarDosyasi(paket / "dolphin/zerdo-arsiv-icine-bak.desktop");
    EXPECT_EQ(liste(dolphinBak, "Desktop Entry", "MimeType"), menudekiler);
    EXPECT_EQ(deger(dolphinBak, "Desktop Action icinebak", "Name"), "Zerdo ile İçine Bak");
    EXPECT_EQ(deger(dolphinBak, "Desktop Action icinebak", "Exec"), "zerdo-arsiv --icine-bak %F");
    g_autoptr(GKeyFile) nemoBak = anahtarDosyasi(paket / "nemo/zerdo-arsiv-icine-bak.nemo_action");
    EXPECT_EQ(liste(nemoBak, "Nemo Action", "Extensions"), arsivUzantilari);
    // The desktop entry's own action, for launchers and docks.
    EXPECT_EQ(liste(girdi, "Desktop Entry", "Actions"), (std::vector<std::string>{"sikistir", "cikar", "icinebak"}));
    EXPECT_EQ(deger(girdi, "Desktop Action icinebak", "Name"), "Zerdo ile İçine Bak");
    EXPECT_EQ(deger(girdi, "Desktop Action icinebak", "Exec"), "zerdo-arsiv --icine-bak %F");
    // The engine: every kind's extensions, and no other.
    const auto tumu = arsivTurleri::uzantilar(turler, false);
    EXPECT_EQ(Motor::arsivUzantilari(), std::set<std::string>(tumu.begin(), tumu.end()));
    for (const auto& u : tumu) EXPECT_TRUE(Motor::arsivMi("a." + u)) << u;
}

TEST(ArsivTurleri, MimeAdlariVeritabanindaki) {
    // Every name is one the system's shared-mime-info knows, as a type or as an alias.
    const fs::path veritabani = "/usr/share/mime";
    const auto tipler = ilkSutun(veritabani / "types");
    const auto takmaAdlar = ilkSutun(veritabani / "aliases");
    for (const auto& tur : turler) {
        for (const auto& ad : tur.mime) EXPECT_TRUE(tipler.contains(ad) || takmaAdlar.contains(ad)) << ad;
        if (tur.mime.empty()) continue;
        EXPECT_TRUE(tipler.contains(tur.mime.front())) << tur.mime.front() << " is an alias, not the type's name";
        // The kind's files get the kind's type from the database.
        for (const auto& uzanti : tur.uzantilar) {
            g_autofree char* tip = g_content_type_guess(("a." + uzanti).c_str(), nullptr, 0, nullptr);
            g_autofree char* mime = g_content_type_get_mime_type(tip);
            EXPECT_EQ(std::string(mime), tur.mime.front()) << "a." << uzanti;
        }
    }
}
