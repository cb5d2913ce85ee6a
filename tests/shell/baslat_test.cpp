// The program's front door, on the real executable.
#include "baslat.h"
#include "istek.h"
#include "uygulama_yardimci.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Baslat, AnahtarHerYerdeBulunur) {
    const struct {
        std::vector<const char*> argv;
        bool ozTest;
    } durumlar[] = {
        {{"zerdo-arsiv", "--self-test"}, true},
        {{"zerdo-arsiv", "a.zip", "--self-test"}, true},
        {{"zerdo-arsiv", "--self-test", "b"}, true},
        {{"zerdo-arsiv", "--", "--self-test"}, true},
        {{"zerdo-arsiv"}, false},
        {{"zerdo-arsiv", "a.zip"}, false},
        {{"zerdo-arsiv", "--Self-test"}, false},
        {{"zerdo-arsiv", "--self-test=1"}, false},
        {{"zerdo-arsiv", "-self-test"}, false},
        {{"zerdo-arsiv", "--self-tests"}, false},
        {{"zerdo-arsiv", " --self-test"}, false},
    };
    for (const auto& d : durumlar) {
        std::string satir;
        for (const char* arg : d.argv) satir += std::string(arg) + ' ';
        EXPECT_EQ(Baslat::ozTestIstendi(int(d.argv.size()), d.argv.data()), d.ozTest) << satir;
    }
}

// The battery is a program of its own beside the executable: the launch becomes it, with every
// argument, its output and its exit status. A stand-in beside a copy of the executable shows it.
TEST(Baslat, OzTestProgramiAyniArgumanlarlaCalisir) {
    UygulamaOrtami o;
    const auto klasor = o.ev / "program";
    std::filesystem::create_directories(klasor);
    std::filesystem::copy_file(o.program, klasor / "zerdo-arsiv");
    yardimci::betik(klasor / "zerdo-arsiv-oztest", "printf '%s\\n' \"$0\" \"$@\"\nexit 3");
    o.program = klasor / "zerdo-arsiv";
    const auto s = o.calistir({"a.zip", "--self-test", "b"}, o.ev.yol());
    EXPECT_EQ(s.durum, 3) << s.hata.toStdString();
    EXPECT_EQ(s.cikti, QString::fromStdString((klasor / "zerdo-arsiv-oztest").string() + "\na.zip\n--self-test\nb\n"));
}

// With a display (X11 or Wayland) the launch becomes the desktop program beside the executable
// before it reads anything: every argument, the environment and standard input reach that
// program, and its exit status is the launch's. Without that program, a Turkish line says so.
TEST(Baslat, EkranliBaslatmaMasaustuProgramiOlur) {
    const struct {
        const char* ekran;
        const char* deger;
    } ekranlar[] = {{"DISPLAY", ":zerdo-yok"}, {"WAYLAND_DISPLAY", "zerdo-wl-yok"}};
    for (const auto& e : ekranlar) {
        SCOPED_TRACE(e.ekran);
        UygulamaOrtami o;
        const auto klasor = o.ev / "program";
        std::filesystem::create_directories(klasor);
        std::filesystem::copy_file(o.program, klasor / "zerdo-arsiv");
        o.program = klasor / "zerdo-arsiv";
        o.ekOrtam[e.ekran] = e.deger;
        const std::vector<std::string> argumanlar{"--girdiden", "a b.zip", "-style", "--self-testx"};
        const auto yok = o.calistirBaytlarla(argumanlar, o.ev.yol(), "girdi\n");
        EXPECT_EQ(yok.durum, 1);
        EXPECT_TRUE(yok.hata.startsWith(QStringLiteral("Masaüstü programı başlatılamadı: ") +
                                        QString::fromStdString((klasor / "zerdo-arsiv-masaustu").string())))
            << yok.hata.toStdString();
        yardimci::betik(klasor / "zerdo-arsiv-masaustu",
                        std::string("printf '%s\\n' \"$@\" \"$") + e.ekran + "\"\ncat\nexit 5");
        const auto s = o.calistirBaytlarla(argumanlar, o.ev.yol(), "girdi\n");
        EXPECT_EQ(s.durum, 5) << s.hata.toStdString();
        EXPECT_EQ(s.cikti, QStringLiteral("--girdiden\na b.zip\n-style\n--self-testx\n") + e.deger + "\ngirdi\n");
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
