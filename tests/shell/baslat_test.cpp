// The program's front door, on the real executable without a display.
#include "istek.h"
#include "uygulama_yardimci.h"

#include <gtest/gtest.h>

TEST(Baslat, AnahtarHerYerdeBulunur) {
    UygulamaOrtami o;
    for (const QStringList& args : {QStringList{"--self-test"}, {"a.zip", "--self-test"}, {"--self-test", "b"}}) {
        const auto s = o.calistir(args, o.ev.yol());
        EXPECT_EQ(s.durum, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(s.cikti.endsWith("— 24 geçti, 0 kaldı\n")) << s.cikti.toStdString();
    }
}

TEST(Baslat, BenzerAnahtarlarSecmez) {
    UygulamaOrtami o;
    for (const char* arg : {"--Self-test", "--self-test=1", "-self-test"}) {
        const auto s = o.calistir({arg}, o.ev.yol());
        EXPECT_EQ(s.durum, 2) << arg;
        EXPECT_EQ(s.cikti, "") << arg;  // no battery line
        EXPECT_TRUE(s.hata.startsWith(QStringLiteral("Bilinmeyen seçenek: ") + arg)) << s.hata.toStdString();
    }
}

TEST(Baslat, EkransizVeIstekimsizKullanimiYazar) {
    UygulamaOrtami o;
    const auto oncesi = yardimci::agac(o.ev.yol());
    const auto s = o.calistir({}, o.ev.yol());
    EXPECT_EQ(s.durum, 0);
    EXPECT_EQ(s.cikti, kullanim());
    EXPECT_EQ(yardimci::agac(o.ev.yol()), oncesi) << "nothing written, not even settings";
}
