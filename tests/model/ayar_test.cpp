#include "uygulama.h"
#include "yardimci.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using yardimci::GeciciKlasor;

namespace {
QString klasor(const GeciciKlasor& k) { return QString::fromStdString(k.yol().string()); }
}  // namespace

TEST(Ayarlar, IlkAcilistaVarsayilanlar) {
    GeciciKlasor k;
    Uygulama u(klasor(k));
    EXPECT_EQ(u.bicim(), ArsivBicimi::zip);
    EXPECT_EQ(u.seviye(), Seviye::normal);
    EXPECT_EQ(u.zipSifre(), ZipSifre::aes);
    EXPECT_TRUE(u.adlariGizle());
    EXPECT_EQ(u.bolumMB(), 0);
    EXPECT_TRUE(u.macCopunuAt());
    EXPECT_TRUE(u.dogrula());
    EXPECT_EQ(u.kayitYeri(), KayitYeri::yanina);
    EXPECT_EQ(u.kayitKlasoru(), QDir::homePath() + "/Downloads");
    EXPECT_EQ(u.sikistirSonra(), SonraEylem::birak);
    EXPECT_EQ(u.sikistirTasiKlasoru(), QDir::homePath() + "/Documents");
    EXPECT_FALSE(u.sikistirincaGoster());
    EXPECT_FALSE(u.parolaSor());
    EXPECT_EQ(u.acmaYeri(), KayitYeri::yanina);
    EXPECT_EQ(u.acmaKlasoru(), QDir::homePath() + "/Downloads");
    EXPECT_EQ(u.acSonra(), SonraEylem::birak);
    EXPECT_EQ(u.acTasiKlasoru(), QDir::homePath() + "/Documents");
    EXPECT_TRUE(u.acincaGoster());
    // Reading wrote nothing.
    EXPECT_TRUE(QSettings(u.ayarDosyasi(), QSettings::IniFormat).allKeys().isEmpty());
}

TEST(Ayarlar, KlasorVarsayilanlariMasaustununKlasorleri) {
    const QString dosya = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/user-dirs.dirs";
    QDir().mkpath(QFileInfo(dosya).path());
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("XDG_DOWNLOAD_DIR=\"$HOME/İndirilenler\"\nXDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n");
    f.close();
    GeciciKlasor k;
    Uygulama u(klasor(k));
    QFile::remove(dosya);
    EXPECT_EQ(u.kayitKlasoru(), QDir::homePath() + "/İndirilenler");
    EXPECT_EQ(u.acTasiKlasoru(), QDir::homePath() + "/Belgeler");
}

TEST(Ayarlar, HerAyarDosyayaYazilirVeGeriOkunur) {
    GeciciKlasor k;
    {
        Uygulama u(klasor(k));
        int bildirim = 0;
        QObject::connect(&u, &Uygulama::bicimDegisti, [&] { ++bildirim; });
        u.setBicim(ArsivBicimi::yedi);
        u.setBicim(ArsivBicimi::yedi);
        EXPECT_EQ(bildirim, 2);
        u.setSeviye(Seviye::enIyi);
        u.setZipSifre(ZipSifre::uyumlu);
        u.setAdlariGizle(false);
        u.setBolumMB(700);
        u.setMacCopunuAt(false);
        u.setDogrula(false);
        u.setKayitYeri(KayitYeri::klasor);
        u.setKayitKlasoru("/k/kayıt");
        u.setSikistirSonra(SonraEylem::tasi);
        u.setSikistirTasiKlasoru("/k/taşı");
        u.setSikistirincaGoster(true);
        u.setParolaSor(true);
        u.setAcmaYeri(KayitYeri::sor);
        u.setAcmaKlasoru("/k/aç");
        u.setAcSonra(SonraEylem::cop);
        u.setAcTasiKlasoru("/k/arşiv");
        u.setAcincaGoster(false);
        // Stored forms, read straight from the file.
        QSettings d(u.ayarDosyasi(), QSettings::IniFormat);
        EXPECT_EQ(d.value("bicim").toString(), "7z");
        EXPECT_EQ(d.value("seviye").toString(), "9");
        EXPECT_EQ(d.value("zipSifre").toString(), "uyumlu");
        EXPECT_EQ(d.value("acmaYeri").toString(), "sor");
        EXPECT_EQ(d.value("acSonra").toString(), "cop");
        EXPECT_EQ(d.value("bolumMB").toString(), "700");
        EXPECT_EQ(d.value("adlariGizle").toString(), "false");
        EXPECT_EQ(d.allKeys().size(), 18);
    }
    Uygulama u(klasor(k));
    EXPECT_EQ(u.bicim(), ArsivBicimi::yedi);
    EXPECT_EQ(u.seviye(), Seviye::enIyi);
    EXPECT_EQ(u.zipSifre(), ZipSifre::uyumlu);
    EXPECT_FALSE(u.adlariGizle());
    EXPECT_EQ(u.bolumMB(), 700);
    EXPECT_FALSE(u.macCopunuAt());
    EXPECT_FALSE(u.dogrula());
    EXPECT_EQ(u.kayitYeri(), KayitYeri::klasor);
    EXPECT_EQ(u.kayitKlasoru(), "/k/kayıt");
    EXPECT_EQ(u.sikistirSonra(), SonraEylem::tasi);
    EXPECT_EQ(u.sikistirTasiKlasoru(), "/k/taşı");
    EXPECT_TRUE(u.sikistirincaGoster());
    EXPECT_TRUE(u.parolaSor());
    EXPECT_EQ(u.acmaYeri(), KayitYeri::sor);
    EXPECT_EQ(u.acmaKlasoru(), "/k/aç");
    EXPECT_EQ(u.acSonra(), SonraEylem::cop);
    EXPECT_EQ(u.acTasiKlasoru(), "/k/arşiv");
    EXPECT_FALSE(u.acincaGoster());
}

TEST(Ayarlar, BozukDegerlerVarsayilanaDonerGeriYazilmaz) {
    GeciciKlasor k;
    const QString dosya = klasor(k) + "/zerdo-arsiv/com.zerdo.dervel.ini";
    {
        QDir().mkpath(klasor(k) + "/zerdo-arsiv");
        QSettings d(dosya, QSettings::IniFormat);
        d.setValue("bicim", "rar");
        d.setValue("seviye", 3);
        d.setValue("zipSifre", "AES");
        d.setValue("kayitYeri", "masaustu");
        d.setValue("acSonra", "sil");
        d.setValue("kayitKlasoru", QStringList{"/a", "/b"});
    }
    Uygulama u(klasor(k));
    EXPECT_EQ(u.bicim(), ArsivBicimi::zip);
    EXPECT_EQ(u.seviye(), Seviye::normal);
    EXPECT_EQ(u.zipSifre(), ZipSifre::aes);
    EXPECT_EQ(u.kayitYeri(), KayitYeri::yanina);
    EXPECT_EQ(u.acSonra(), SonraEylem::birak);
    EXPECT_EQ(u.kayitKlasoru(), QDir::homePath());
    QSettings d(dosya, QSettings::IniFormat);
    EXPECT_EQ(d.value("bicim").toString(), "rar");  // the fallback is not written back
    EXPECT_EQ(d.value("seviye").toInt(), 3);
}

TEST(Ayarlar, GrupDosyasiYalnizcaSahibine) {
    GeciciKlasor k;
    Uygulama u(klasor(k));
    EXPECT_TRUE(u.grupDosyasi().endsWith("/4KD7RWZ2MA.com.zerdo.dervel.ini"));
    namespace fs = std::filesystem;
    const fs::path yol = u.grupDosyasi().toStdString();
    ASSERT_TRUE(fs::exists(yol));
    EXPECT_EQ(fs::status(yol).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    QSettings grup(u.grupDosyasi(), QSettings::IniFormat);
    grup.setValue("anahtar", "X");
    grup.sync();  // rewriting the file keeps it private
    EXPECT_EQ(fs::status(yol).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
