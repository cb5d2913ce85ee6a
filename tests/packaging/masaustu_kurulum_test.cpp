// A real `cmake --install` of this build into a temporary DESTDIR puts the desktop entry and the
// icon where freedesktop.org desktops look for them, the entry is valid, and the self-test program
// sits beside the executable.
#include "yardimci.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(Kurulum, MasaustuGirdisiVeSimge) {
    yardimci::GeciciKlasor k;
    const auto kok = k / "kok";
    ASSERT_EQ(yardimci::kabuk("DESTDIR='" + kok.string() + "' '" ZERDO_CMAKE "' --install '" ZERDO_DERLEME
                              "' --prefix /usr > '" + (k / "kurulum.log").string() + "'"),
              0)
        << yardimci::oku(k / "kurulum.log");
    const auto girdi = kok / "usr/share/applications/zerdo-arsiv.desktop";
    EXPECT_EQ(yardimci::oku(girdi), yardimci::oku(fs::path(ZERDO_KAYNAK) / "packaging/zerdo-arsiv.desktop"));
    EXPECT_EQ(yardimci::kabuk("desktop-file-validate '" + girdi.string() + "'"), 0);
    EXPECT_TRUE(fs::is_regular_file(kok / "usr/share/icons/hicolor/scalable/apps/zerdo-arsiv.svg"));
    EXPECT_TRUE(fs::is_regular_file(kok / "usr/lib/zerdo-arsiv/zerdo-arsiv-oztest"));
}
