// Cancelling a compression while its archive is being tested, with a 7zz whose test never ends
// (tests/model/surmekte_7zz.sh): the job ends cancelled, the archive goes, the sources stay.
#include "model_yardimci.h"

#include <set>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(SikistirmaAkisi, DogrulanirkenIptalArsiviSiler) {
    Ortam o;
    yardimci::yaz(o / "veri.bin", yardimci::rastgele(1'000'000));
    o.u.setSikistirSonra(SonraEylem::cop);
    o.u.sikistir({o / "veri.bin"}, ArsivBicimi::zip, false);
    Is* is = o.u.isler().front();
    ASSERT_TRUE(bekle([&] { return is->durum() == IsDurumu::dogrulaniyor || is->bitmisMi(); }, 60000));
    ASSERT_EQ(is->durum(), IsDurumu::dogrulaniyor) << is->mesaj().toStdString();
    ASSERT_TRUE(fs::exists(o / "veri.zip"));  // the archive is there while it is tested
    o.u.iptal(is);
    ASSERT_TRUE(o.bitir());
    EXPECT_EQ(is->durum(), IsDurumu::iptal) << is->mesaj().toStdString();
    EXPECT_EQ(is->mesaj(), "İptal edildi.");
    EXPECT_TRUE(is->sonuc().isEmpty());
    EXPECT_EQ(yardimci::agac(o.k.yol()), std::set<std::string>{"veri.bin"});
    EXPECT_TRUE(o.masaustu.copeGidenler.empty());
}
