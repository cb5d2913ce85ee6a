// A real `cmake --install` of this build into a temporary DESTDIR: the program and the bundled
// 7zz share a private folder, bin/zerdo-arsiv links to the program, and the program started
// through that link finds the 7zz beside it (not Debian's) and passes its self-test; the desktop
// entry, the icons and the file managers' context menus land where desktops look for them.
#include "yardimci.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Installs this build under k/kok with the prefix /usr; returns that root.
fs::path kur(const yardimci::GeciciKlasor& k) {
    const auto kok = k / "kok";
    EXPECT_EQ(yardimci::kabuk("DESTDIR='" + kok.string() +
                              "' '" ZERDO_CMAKE "' --install '" ZERDO_DERLEME "' --prefix /usr > '" +
                              (k / "kurulum.log").string() + "'"),
              0)
        << yardimci::oku(k / "kurulum.log");
    return kok;
}

}  // namespace

TEST(Kurulum, BagUzerindenPaketliMotorBulunur) {
    const fs::path paketli = ZERDO_PAKET_7ZZ;
    if (paketli.empty()) GTEST_SKIP() << "derleme klasöründe paketli 7zz yok; kurulum denenemedi";
    yardimci::GeciciKlasor k;
    const auto kok = kur(k);

    const auto ozel = kok / "usr/lib/zerdo-arsiv";
    EXPECT_EQ(fs::read_symlink(kok / "usr/bin/zerdo-arsiv"), "../lib/zerdo-arsiv/zerdo-arsiv");
    EXPECT_EQ(yardimci::oku(ozel / "7zz"), yardimci::oku(paketli));
    const auto lisans = yardimci::oku(kok / "usr/share/doc/zerdo-arsiv/Lisanslar/7-Zip.txt");
    for (const char* ifade : {"GNU LGPL", "unRAR license restriction"})
        EXPECT_NE(lisans.find(ifade), std::string::npos) << ifade;

    // The installed 7zz notes every start, then runs the genuine one.
    fs::rename(ozel / "7zz", k / "gercek-7zz");
    const auto kayit = k / "motor-kullanildi";
    yardimci::betik(ozel / "7zz",
                    "echo x >> '" + kayit.string() + "'\nexec '" + (k / "gercek-7zz").string() + "' \"$@\"");
    const auto cikti = k / "cikti";
    fs::create_directories(k / "tmp");
    const int durum =
        yardimci::kabuk("TMPDIR='" + (k / "tmp").string() + "' '" + (kok / "usr/bin/zerdo-arsiv").string() +
                        "' --self-test > '" + cikti.string() + "'");
    EXPECT_EQ(durum, 0);
    EXPECT_TRUE(yardimci::oku(cikti).ends_with("— 24 geçti, 0 kaldı\n")) << yardimci::oku(cikti);
    EXPECT_TRUE(fs::exists(kayit));  // the self-test ran on the 7zz beside the program
}

// The desktop entry and the icon go where freedesktop.org desktops look for them, the entry is
// valid, and the self-test and desktop programs sit beside the executable.
TEST(Kurulum, MasaustuGirdisiSimgeVeOzTest) {
    yardimci::GeciciKlasor k;
    const auto kok = kur(k);
    for (const char* ad : {ZERDO_KIMLIK ".desktop", "zerdo-arsiv.desktop"}) {
        const auto girdi = kok / "usr/share/applications" / ad;
        EXPECT_EQ(yardimci::oku(girdi), yardimci::oku(fs::path(ZERDO_URETILEN) / ad)) << ad;
        EXPECT_EQ(yardimci::kabuk("desktop-file-validate '" + girdi.string() + "'"), 0) << ad;
    }
    EXPECT_TRUE(fs::is_regular_file(kok / "usr/share/icons/hicolor/scalable/apps/" ZERDO_KIMLIK ".svg"));
    EXPECT_TRUE(fs::is_regular_file(kok / "usr/lib/zerdo-arsiv/zerdo-arsiv-oztest"));
    // With a display the installed program becomes the desktop one, which reads the command line
    // itself: an unknown option is refused there (2), not reported as a program missing (1).
    const auto hata = k / "hata";
    const int durum = yardimci::kabuk("DISPLAY=:zerdo-yok '" + (kok / "usr/bin/zerdo-arsiv").string() +
                                      "' --bilinmeyen-secenek 2> '" + hata.string() + "'");
    EXPECT_EQ(WEXITSTATUS(durum), 2) << yardimci::oku(hata);
    EXPECT_TRUE(yardimci::oku(hata).starts_with("Bilinmeyen seçenek: --bilinmeyen-secenek")) << yardimci::oku(hata);
}

// The context menus: Nautilus's plug-in in Nautilus's own folder, Dolphin's service menus and
// Nemo's actions in their system folders as packaged, the menu picture among the symbolic icons.
TEST(Kurulum, SagTikMenuleri) {
    yardimci::GeciciKlasor k;
    const auto kok = kur(k);
    EXPECT_TRUE(
        fs::is_regular_file(kok / fs::path(ZERDO_NAUTILUS_KLASORU).relative_path() / "libzerdo-arsiv-nautilus.so"));
    for (const char* ad : {"dolphin/zerdo-arsiv-sikistir.desktop", "dolphin/zerdo-arsiv-cikar.desktop",
                           "dolphin/zerdo-arsiv-icine-bak.desktop"}) {
        const auto kurulu = kok / "usr/share/kio/servicemenus" / fs::path(ad).filename();
        EXPECT_EQ(yardimci::oku(kurulu), yardimci::oku(fs::path(ZERDO_URETILEN) / ad)) << ad;
    }
    for (const char* ad : {"nemo/zerdo-arsiv-sikistir.nemo_action", "nemo/zerdo-arsiv-cikar.nemo_action",
                           "nemo/zerdo-arsiv-icine-bak.nemo_action"}) {
        const auto kurulu = kok / "usr/share/nemo/actions" / fs::path(ad).filename();
        EXPECT_EQ(yardimci::oku(kurulu), yardimci::oku(fs::path(ZERDO_URETILEN) / ad)) << ad;
    }
    EXPECT_EQ(yardimci::oku(kok / "usr/share/icons/hicolor/symbolic/apps/zerdo-arsiv-menu-simge-symbolic.svg"),
              yardimci::oku(fs::path(ZERDO_KAYNAK) / "nautilus-eklentisi/menu-simge.svg"));
}
