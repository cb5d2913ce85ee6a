// `make deb` into a temporary folder: the package holds every file where the desktops look for
// it, names the packages it needs, and lintian finds no fault in it.
#include "yardimci.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A command's standard output; the test fails when it does.
std::string calistir(const yardimci::GeciciKlasor& k, const std::string& komut) {
    const fs::path cikti = k / "cikti";
    EXPECT_EQ(yardimci::kabuk(komut + " > '" + cikti.string() + "' 2>&1"), 0) << komut << "\n" << yardimci::oku(cikti);
    return yardimci::oku(cikti);
}

}  // namespace

TEST(DebPaketi, DosyalarVeBagimliliklar) {
    yardimci::GeciciKlasor k;
    calistir(k, "'" ZERDO_CPACK "' --config '" ZERDO_DERLEME "/CPackConfig.cmake' -B '" + k.yol().string() + "'");
    const std::string mimari = calistir(k, "dpkg --print-architecture").substr(0, 5);  // amd64, arm64
    const fs::path deb = k / ("zerdo-arsiv_" ZERDO_SURUM "_" + mimari + ".deb");
    ASSERT_TRUE(fs::is_regular_file(deb)) << deb;

    const std::string icerik = calistir(k, "dpkg-deb -c '" + deb.string() + "'");
    const bool paketliMotor = !std::string(ZERDO_PAKET_7ZZ).empty();
    std::vector<std::string> beklenen = {
        " ./usr/lib/zerdo-arsiv/zerdo-arsiv\n",
        " ./usr/bin/zerdo-arsiv -> ../lib/zerdo-arsiv/zerdo-arsiv\n",
        " ." ZERDO_NAUTILUS_KLASORU "/libzerdo-arsiv-nautilus.so\n",
        " ./usr/share/kio/servicemenus/zerdo-arsiv-sikistir.desktop\n",
        " ./usr/share/kio/servicemenus/zerdo-arsiv-cikar.desktop\n",
        " ./usr/share/nemo/actions/zerdo-arsiv-sikistir.nemo_action\n",
        " ./usr/share/nemo/actions/zerdo-arsiv-cikar.nemo_action\n",
        " ./usr/lib/zerdo-arsiv/zerdo-arsiv-oztest\n",
        " ./usr/share/applications/" ZERDO_KIMLIK ".desktop\n",
        " ./usr/share/applications/zerdo-arsiv.desktop\n",
        " ./usr/share/icons/hicolor/scalable/apps/" ZERDO_KIMLIK ".svg\n",
        " ./usr/share/icons/hicolor/symbolic/apps/zerdo-arsiv-menu-simge-symbolic.svg\n",
    };
    if (paketliMotor) beklenen.push_back(" ./usr/lib/zerdo-arsiv/7zz\n");
    for (const auto& satir : beklenen) EXPECT_NE(icerik.find(satir), std::string::npos) << satir << icerik;

    // The libraries' packages come from the programs themselves; Debian's 7zz only when ours is
    // not in the package.
    const std::string bagimliliklar = calistir(k, "dpkg-deb -f '" + deb.string() + "' Depends");
    for (const char* paket :
         {"libqt6core6", "libqt6widgets6", "libnautilus-extension4", "libglib2.0-0", "fonts-manrope", "xdg-utils"})
        EXPECT_NE(bagimliliklar.find(paket), std::string::npos) << paket << ": " << bagimliliklar;
    EXPECT_EQ(bagimliliklar.find("7zip") != std::string::npos, !paketliMotor) << bagimliliklar;

    // Debian's own check finds nothing to warn about: a machine-readable copyright file, a
    // changelog, the manual page, the desktop entry's keywords, the licences among the
    // documentation. (The hardening flags are `make deb`'s; their tags are only informational.)
    calistir(k, "lintian --fail-on error,warning '" + deb.string() + "'");
    for (const char* satir :
         {" ./usr/share/doc/zerdo-arsiv/copyright\n", " ./usr/share/doc/zerdo-arsiv/changelog.gz\n",
          " ./usr/share/man/man1/zerdo-arsiv.1.gz\n", " ./usr/share/metainfo/" ZERDO_KIMLIK ".metainfo.xml\n"})
        EXPECT_NE(icerik.find(satir), std::string::npos) << satir << icerik;
}
