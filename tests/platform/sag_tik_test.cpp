// The context-menu switch on the freedesktop.org desktops, in temporary data folders.
#include "freedesktop_sag_tik.h"
#include "qt_yardimci.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace fs = std::filesystem;
using DosyaYoneticisi = FreedesktopSagTik::DosyaYoneticisi;

namespace {

// Our four files: where each file manager reads them, and the packaged original.
struct Dosya {
    DosyaYoneticisi yonetici;
    fs::path yer;     // under a data folder
    fs::path kaynak;  // as the build made it from packaging/
};
const std::vector<Dosya> dosyalar = {
    {DosyaYoneticisi::dolphin, "kio/servicemenus/zerdo-arsiv-sikistir.desktop", "dolphin/zerdo-arsiv-sikistir.desktop"},
    {DosyaYoneticisi::dolphin, "kio/servicemenus/zerdo-arsiv-cikar.desktop", "dolphin/zerdo-arsiv-cikar.desktop"},
    {DosyaYoneticisi::nemo, "nemo/actions/zerdo-arsiv-sikistir.nemo_action", "nemo/zerdo-arsiv-sikistir.nemo_action"},
    {DosyaYoneticisi::nemo, "nemo/actions/zerdo-arsiv-cikar.nemo_action", "nemo/zerdo-arsiv-cikar.nemo_action"},
};

std::string paketteki(const Dosya& d) { return yardimci::oku(fs::path(ZERDO_URETILEN) / d.kaynak); }

unsigned izinler(const fs::path& yol) {
    struct stat durum {};
    ::stat(yol.c_str(), &durum);
    return durum.st_mode & 07777;
}

// A user's home and one system data folder, both empty, and the switch for `masaustu`.
struct Masaustu {
    explicit Masaustu(const QString& masaustu)
        : sagTik({masaustu, QString::fromStdString((k / "nautilus/libzerdo-arsiv-nautilus.so").string()),
                  QString::fromStdString((k / "ev").string()), {QString::fromStdString((k / "sistem").string())}}) {}
    fs::path kullanicida(const Dosya& d) const { return k / "ev" / d.yer; }
    fs::path sistemde(const Dosya& d) const { return k / "sistem" / d.yer; }
    // etkinlestir's answer, which must come after the call has returned.
    std::optional<bool> etkinlestir() {
        std::optional<bool> sonuc;
        sagTik.etkinlestir([&](bool etkin) { sonuc = etkin; });
        EXPECT_FALSE(sonuc.has_value()) << "answered before returning";
        bekle([&] { return sonuc.has_value(); });
        return sonuc;
    }
    yardimci::GeciciKlasor k;
    FreedesktopSagTik sagTik;
};

}  // namespace

TEST(SagTik, MasaustundenDosyaYoneticisi) {
    const std::vector<std::pair<QString, DosyaYoneticisi>> durumlar = {
        {"GNOME", DosyaYoneticisi::nautilus},          {"ubuntu:GNOME", DosyaYoneticisi::nautilus},
        {"GNOME-Flashback:GNOME", DosyaYoneticisi::nautilus}, {"gnome", DosyaYoneticisi::nautilus},
        {"KDE", DosyaYoneticisi::dolphin},             {"X-Cinnamon", DosyaYoneticisi::nemo},
        {"KDE:GNOME", DosyaYoneticisi::dolphin},       {"XFCE", DosyaYoneticisi::bilinmiyor},
        {"", DosyaYoneticisi::bilinmiyor},             {":::", DosyaYoneticisi::bilinmiyor},
    };
    for (const auto& [masaustu, beklenen] : durumlar) {
        SCOPED_TRACE(masaustu.toStdString());
        EXPECT_EQ(FreedesktopSagTik({masaustu, {}, {}, {}}).dosyaYoneticisi(), beklenen);
    }
}

TEST(SagTik, OturumunYerleri) {
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    const auto yerler = FreedesktopSagTik::ortamdan();
    EXPECT_EQ(yerler.masaustu, "ubuntu:GNOME");
    EXPECT_EQ(yerler.nautilusModulu, ZERDO_NAUTILUS_KLASORU "/libzerdo-arsiv-nautilus.so");
    EXPECT_EQ(yerler.kullaniciVerisi, qEnvironmentVariable("XDG_DATA_HOME"));
    EXPECT_EQ(yerler.sistemVerisi, qEnvironmentVariable("XDG_DATA_DIRS").split(':'));
}

TEST(SagTik, NautilusEklentiyiKendiKlasorundeArar) {
    Masaustu m("GNOME");
    EXPECT_FALSE(m.sagTik.etkinMi());
    EXPECT_TRUE(m.sagTik.ipucu().contains("apt install")) << m.sagTik.ipucu().toStdString();
    // Nothing per user can bring the plug-in: the answer stays no, the note stays.
    EXPECT_EQ(m.etkinlestir(), false);
    EXPECT_FALSE(m.sagTik.ipucu().isEmpty());
    yardimci::yaz(m.k / "nautilus/libzerdo-arsiv-nautilus.so", "ELF");
    EXPECT_TRUE(m.sagTik.etkinMi());
    EXPECT_TRUE(m.sagTik.ipucu().isEmpty());
}

TEST(SagTik, DolphinVeNemoKullaniciyaKurulur) {
    for (const auto& [masaustu, yonetici] :
         {std::pair{"KDE", DosyaYoneticisi::dolphin}, std::pair{"X-Cinnamon", DosyaYoneticisi::nemo}}) {
        SCOPED_TRACE(masaustu);
        Masaustu m(masaustu);
        EXPECT_FALSE(m.sagTik.etkinMi());
        EXPECT_TRUE(m.sagTik.ipucu().isEmpty());
        EXPECT_EQ(m.etkinlestir(), true);
        EXPECT_TRUE(m.sagTik.etkinMi());
        // Both file managers' files, whatever the desktop: Dolphin's executable, as it requires.
        for (const auto& d : dosyalar) {
            EXPECT_EQ(yardimci::oku(m.kullanicida(d)), paketteki(d)) << d.yer;
            EXPECT_EQ(izinler(m.kullanicida(d)), d.yonetici == DosyaYoneticisi::dolphin ? 0755u : 0644u) << d.yer;
        }
        EXPECT_EQ(yardimci::agac(m.k / "ev").size(), 8u);  // four files in four folders, nothing else
        EXPECT_EQ(m.etkinlestir(), true);
        EXPECT_EQ(yardimci::agac(m.k / "ev").size(), 8u);
    }
}

TEST(SagTik, KullanicininDosyasinaDokunulmaz) {
    Masaustu m("KDE");
    const Dosya& sikistir = dosyalar[0];
    yardimci::yaz(m.kullanicida(sikistir), "[Desktop Entry]\n# benim\n");
    fs::permissions(m.kullanicida(sikistir), fs::perms(0755));
    fs::create_directories(m.kullanicida(dosyalar[2]).parent_path());
    fs::create_symlink(m.k / "yok", m.kullanicida(dosyalar[2]));  // a broken link is left as well
    EXPECT_EQ(m.etkinlestir(), true);
    EXPECT_EQ(yardimci::oku(m.kullanicida(sikistir)), "[Desktop Entry]\n# benim\n");
    EXPECT_TRUE(fs::is_symlink(m.kullanicida(dosyalar[2])));
    EXPECT_EQ(yardimci::oku(m.kullanicida(dosyalar[1])), paketteki(dosyalar[1]));

    // A user who took the executable bit away turned the menu off for Dolphin; it stays off.
    fs::permissions(m.kullanicida(sikistir), fs::perms(0644));
    EXPECT_FALSE(m.sagTik.etkinMi());
    EXPECT_EQ(m.etkinlestir(), false);
    EXPECT_EQ(izinler(m.kullanicida(sikistir)), 0644u);
}

TEST(SagTik, SistemdekiDosyalarYeterVeKopyalanmaz) {
    // As after installing the package: the system's folders hold our files.
    Masaustu m("X-Cinnamon");
    for (const auto& d : dosyalar) yardimci::yaz(m.sistemde(d), paketteki(d));
    EXPECT_TRUE(m.sagTik.etkinMi());
    EXPECT_EQ(m.etkinlestir(), true);
    EXPECT_FALSE(fs::exists(m.k / "ev"));  // no second copy for a file manager to list twice
}

TEST(SagTik, TanimadigiMasaustundeKapali) {
    Masaustu m("XFCE");
    EXPECT_FALSE(m.sagTik.ipucu().isEmpty());
    EXPECT_EQ(m.etkinlestir(), false);  // Dolphin's and Nemo's files are there all the same
    for (const auto& d : dosyalar) EXPECT_TRUE(fs::exists(m.kullanicida(d))) << d.yer;
    EXPECT_FALSE(m.sagTik.etkinMi());
}
