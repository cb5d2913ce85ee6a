// The file managers' action files as their readers see them: Nemo's through GLib's key-file
// parser, like Nemo; Dolphin's extract types against the system's MIME database, like KIO.
#include "yardimci.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

const fs::path paket = fs::path(ZERDO_KAYNAK) / "packaging";

// The archive extensions the Nautilus plug-in offers to extract, compared without case.
const std::vector<std::string> arsivUzantilari = {
    "zip", "7z",  "rar", "tar", "gz",  "tgz", "bz2", "tbz", "tbz2", "xz",  "txz", "lzma", "zst", "tzst", "cab",
    "arj", "lzh", "lha", "cpio", "xar", "wim", "cbz", "cbr", "cb7", "rpm", "deb", "iso", "001", "r00", "z01"};

std::vector<std::string> liste(GKeyFile* dosya, const char* grup, const char* anahtar) {
    gsize sayi = 0;
    g_auto(GStrv) degerler = g_key_file_get_string_list(dosya, grup, anahtar, &sayi, nullptr);
    return degerler ? std::vector<std::string>(degerler, degerler + sayi) : std::vector<std::string>{};
}

std::string deger(GKeyFile* dosya, const char* grup, const char* anahtar) {
    g_autofree char* d = g_key_file_get_string(dosya, grup, anahtar, nullptr);
    return d ? d : "";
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
    g_autoptr(GKeyFile) dosya = g_key_file_new();
    ASSERT_TRUE(g_key_file_load_from_file(dosya, (paket / "dolphin/zerdo-arsiv-cikar.desktop").c_str(),
                                          G_KEY_FILE_NONE, nullptr));
    const auto turler = liste(dosya, "Desktop Entry", "MimeType");
    for (const auto& uzanti : arsivUzantilari) {
        if (uzanti == "001" || uzanti == "r00" || uzanti == "z01") continue;
        g_autofree char* tur = g_content_type_guess(("a." + uzanti).c_str(), nullptr, 0, nullptr);
        g_autofree char* mime = g_content_type_get_mime_type(tur);
        EXPECT_TRUE(std::any_of(turler.begin(), turler.end(), [&](const std::string& t) {
            return g_content_type_is_mime_type(tur, t.c_str());
        })) << "a." << uzanti << " → " << mime;
    }
    // And not everything: a text file or a picture gets only the compress command.
    for (const char* ad : {"a.txt", "a.png", "a.pdf"}) {
        g_autofree char* tur = g_content_type_guess(ad, nullptr, 0, nullptr);
        EXPECT_FALSE(std::any_of(turler.begin(), turler.end(), [&](const std::string& t) {
            return g_content_type_is_mime_type(tur, t.c_str());
        })) << ad;
    }
}
