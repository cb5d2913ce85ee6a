// Batch mode end to end: the real executable without a display, on the real 7zz.
#include "uygulama_yardimci.h"

#include <QSettings>
#include <csignal>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using yardimci::yaz;

namespace {

// The files of an archive, extracted by 7zz itself into a fresh folder.
std::map<std::string, std::string> arsivIcerigi(const fs::path& arsiv) {
    yardimci::GeciciKlasor acilan;
    Surec s;
    s.calistir({"x", "-o" + acilan.yol().string(), arsiv.string()});
    return yardimci::icerik(acilan.yol());
}

}  // namespace

struct Toplu : ::testing::Test {
    UygulamaOrtami o;
    yardimci::GeciciKlasor k;
};

TEST_F(Toplu, ArsiviAcar) {
    yaz(k / "kaynak" / "Belgeler" / "rapor.txt", "rapor");
    yaz(k / "kaynak" / "Belgeler" / "not.txt", "not");
    Surec s;
    Motor::sikistir({k / "kaynak" / "Belgeler"}, k / "yedek.zip", SikistirmaAyari{}, s, {});
    fs::remove_all(k / "kaynak");

    const auto c = o.calistir({"yedek.zip"}, k.yol());
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_TRUE(c.cikti.startsWith("yedek.zip: ")) << c.cikti.toStdString();
    EXPECT_EQ(c.cikti.count('\n'), 1);
    EXPECT_EQ(yardimci::icerik(k / "Belgeler"), (std::map<std::string, std::string>{{"rapor.txt", "rapor"}, {"not.txt", "not"}}));
}

TEST_F(Toplu, KlasoruSikistirir) {
    yaz(k / "Fotoğraflar" / "a.txt", std::string(10000, 'a'));
    yaz(k / "Fotoğraflar" / "alt" / "b.txt", "b");
    const auto c = o.calistir({"--servis-sikistir", "Fotoğraflar"}, k.yol());
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_TRUE(c.cikti.startsWith("Fotoğraflar: ")) << c.cikti.toStdString();
    EXPECT_TRUE(c.cikti.contains("küçüldü")) << c.cikti.toStdString();
    EXPECT_EQ(arsivIcerigi(k / "Fotoğraflar.zip"),
              (std::map<std::string, std::string>{{"Fotoğraflar/a.txt", std::string(10000, 'a')}, {"Fotoğraflar/alt/b.txt", "b"}}));
}

TEST_F(Toplu, SahteAdresHicbirSeyYazmaz) {
    yaz(k / "gizli" / "a.txt", "a");
    const auto oncesi = yardimci::agac(k.yol());
    const QString adres = "zerdodervel://islem?tur=sikistir&k=" + QString(128, 'A') + "&p=" +
                          QUrl::toPercentEncoding(QString::fromStdString((k / "gizli").string()));
    const auto c = o.calistir({adres}, k.yol());
    EXPECT_EQ(c.durum, 2);
    EXPECT_EQ(c.cikti, "");
    EXPECT_EQ(yardimci::agac(k.yol()), oncesi);
}

TEST_F(Toplu, BasarisizIsMesajiylaBirDoner) {
    yaz(k / "bozuk.zip", std::string(5000, '\x07'));
    yaz(k / "saglam.txt", "metin");
    const auto c = o.calistir({"--", "bozuk.zip", "saglam.txt"}, k.yol());
    EXPECT_EQ(c.durum, 1);
    const QStringList satirlar = c.cikti.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 2) << c.cikti.toStdString();
    // The extraction comes first in the queue, its engine message on its line.
    EXPECT_EQ(satirlar[0], "bozuk.zip: Bu dosya tanınan bir arşiv değil ya da bozuk.");
    EXPECT_TRUE(satirlar[1].startsWith("saglam.txt: ")) << satirlar[1].toStdString();
    EXPECT_TRUE(fs::exists(k / "saglam.zip"));
}

TEST_F(Toplu, SorularGeriCevrilir) {
    // Asked for a password before every compression: nobody answers, so no job.
    QSettings(QString::fromStdString((o.ev / ".config" / "zerdo-arsiv" / "com.zerdo.dervel.ini").string()), QSettings::IniFormat)
        .setValue("parolaSor", true);
    yaz(k / "a.txt", "a");
    const auto c = o.calistir({"a.txt"}, k.yol());
    EXPECT_EQ(c.durum, 2);
    EXPECT_EQ(yardimci::agac(k.yol()), std::set<std::string>{"a.txt"});
}

TEST_F(Toplu, Durdurulunca7zzKalmazYarimArsivKalmaz) {
    QSettings ayar(QString::fromStdString((o.ev / ".config" / "zerdo-arsiv" / "com.zerdo.dervel.ini").string()), QSettings::IniFormat);
    ayar.setValue("bicim", "7z");
    ayar.setValue("seviye", 9);
    ayar.sync();
    yaz(k / "buyuk.bin", yardimci::rastgele(48 << 20));
    auto p = o.baslat({"buyuk.bin"}, k.yol());
    std::vector<int> motor;
    ASSERT_TRUE(bekle([&] { return !(motor = yardimci::cocuklar(p->processId())).empty(); }, 60000));
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    const auto c = UygulamaOrtami::bitir(*p);
    EXPECT_EQ(c.durum, 128 + SIGTERM);
    for (int pid : motor) EXPECT_NE(::kill(pid, 0), 0) << "7zz " << pid << " still runs";
    EXPECT_EQ(yardimci::agac(k.yol()), std::set<std::string>{"buyuk.bin"});
}
