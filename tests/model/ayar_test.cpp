#include "model_yardimci.h"
#include "uygulama.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using yardimci::GeciciKlasor;

namespace {
QString klasor(const GeciciKlasor& k) { return QString::fromStdString(k.yol().string()); }
}  // namespace

TEST(Ayarlar, IlkAcilistaVarsayilanlar) {
    GeciciKlasor k;
    GozcuMasaustu masaustu;
    Uygulama u(klasor(k), masaustu);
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
    EXPECT_EQ(u.cikarmaYeri(), KayitYeri::yanina);
    EXPECT_EQ(u.cikarmaKlasoru(), QDir::homePath() + "/Downloads");
    EXPECT_EQ(u.cikarSonra(), SonraEylem::birak);
    EXPECT_EQ(u.cikarTasiKlasoru(), QDir::homePath() + "/Documents");
    EXPECT_TRUE(u.cikarincaGoster());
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
    GozcuMasaustu masaustu;
    Uygulama u(klasor(k), masaustu);
    QFile::remove(dosya);
    EXPECT_EQ(u.kayitKlasoru(), QDir::homePath() + "/İndirilenler");
    EXPECT_EQ(u.cikarTasiKlasoru(), QDir::homePath() + "/Belgeler");
}

TEST(Ayarlar, HerAyarDosyayaYazilirVeGeriOkunur) {
    GeciciKlasor k;
    GozcuMasaustu masaustu;
    {
        Uygulama u(klasor(k), masaustu);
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
        u.setCikarmaYeri(KayitYeri::sor);
        u.setCikarmaKlasoru("/k/aç");
        u.setCikarSonra(SonraEylem::cop);
        u.setCikarTasiKlasoru("/k/arşiv");
        u.setCikarincaGoster(false);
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
    Uygulama u(klasor(k), masaustu);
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
    EXPECT_EQ(u.cikarmaYeri(), KayitYeri::sor);
    EXPECT_EQ(u.cikarmaKlasoru(), "/k/aç");
    EXPECT_EQ(u.cikarSonra(), SonraEylem::cop);
    EXPECT_EQ(u.cikarTasiKlasoru(), "/k/arşiv");
    EXPECT_FALSE(u.cikarincaGoster());
}

TEST(Ayarlar, BozukDegerlerVarsayilanaDonerGeriYazilmaz) {
    GeciciKlasor k;
    GozcuMasaustu masaustu;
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
    Uygulama u(klasor(k), masaustu);
    EXPECT_EQ(u.bicim(), ArsivBicimi::zip);
    EXPECT_EQ(u.seviye(), Seviye::normal);
    EXPECT_EQ(u.zipSifre(), ZipSifre::aes);
    EXPECT_EQ(u.kayitYeri(), KayitYeri::yanina);
    EXPECT_EQ(u.cikarSonra(), SonraEylem::birak);
    EXPECT_EQ(u.kayitKlasoru(), QDir::homePath());
    QSettings d(dosya, QSettings::IniFormat);
    EXPECT_EQ(d.value("bicim").toString(), "rar");  // the fallback is not written back
    EXPECT_EQ(d.value("seviye").toInt(), 3);
}

// Values written by hand in another form than the store's own keep the default: a level must be
// an integer the store wrote, a boolean exactly true or false.
TEST(Ayarlar, BicimiYanlisDegerVarsayilandaKalir) {
    struct Durum {
        const char* anahtar;
        const char* deger;
    };
    const Durum durumlar[] = {
        {"seviye", "9.0"},
        {"seviye", "normal"},
        {"seviye", "+9"},
        {"seviye", "9x"},
        {"seviye", ""},
        {"bolumMB", "25MB"},
        {"bolumMB", "1e3"},
        {"bolumMB", "99999999999999999999"},
        // Past the largest volume size 7zz accepts (2^44 − 1 MB; more is a command-line error).
        {"bolumMB", "17592186044416"},
        {"bolumMB", "999999999999999999"},
        {"dogrula", "no"},
        {"dogrula", "evet"},
        {"dogrula", "0"},
        {"dogrula", "True"},
        {"adlariGizle", "0"},
        {"macCopunuAt", "hayır"},
        {"acincaGoster", "off"},
        {"sikistirincaGoster", "1"},
        {"parolaSor", "yes"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.anahtar) + "=" + d.deger);
        GeciciKlasor k;
        GozcuMasaustu masaustu;
        QDir().mkpath(klasor(k) + "/zerdo-arsiv");
        QFile f(klasor(k) + "/zerdo-arsiv/com.zerdo.dervel.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[General]\n") + d.anahtar + "=" + d.deger + "\n");
        f.close();
        Uygulama u(klasor(k), masaustu);
        Uygulama varsayilan(klasor(GeciciKlasor()), masaustu);
        for (const char* ad : {"seviye", "bolumMB", "dogrula", "adlariGizle", "macCopunuAt", "acincaGoster",
                               "sikistirincaGoster", "parolaSor"})
            EXPECT_EQ(u.property(ad), varsayilan.property(ad)) << ad;
    }
    // What the store writes is read back, the largest volume size too.
    for (qint64 bolum : {qint64{-5}, qint64{17592186044415}}) {
        GeciciKlasor k;
        GozcuMasaustu masaustu;
        {
            Uygulama u(klasor(k), masaustu);
            u.setSeviye(Seviye::enIyi);
            u.setBolumMB(bolum);
            u.setDogrula(false);
        }
        Uygulama u(klasor(k), masaustu);
        EXPECT_EQ(u.seviye(), Seviye::enIyi);
        EXPECT_EQ(u.bolumMB(), bolum);
        EXPECT_FALSE(u.dogrula());
    }
}

// A symbolic link at the settings or suite path is never followed: the file it points at is
// neither read as ours nor rewritten, and the suite gives no key.
TEST(Ayarlar, SembolikBaglantiIzlenmez) {
    namespace fs = std::filesystem;
    GeciciKlasor k;
    GozcuMasaustu masaustu;
    yardimci::yaz(k / "kullanici.txt", "kullanıcının dosyası\nseviye=9\n");
    fs::permissions(k / "kullanici.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_directories(k / "zerdo-arsiv");
    fs::create_symlink(k / "kullanici.txt", k / "zerdo-arsiv" / "com.zerdo.dervel.ini");
    fs::create_symlink(k / "kullanici.txt", k / "zerdo-arsiv" / "4KD7RWZ2MA.com.zerdo.dervel.ini");
    const auto kip = fs::status(k / "kullanici.txt").permissions();
    {
        Uygulama u(klasor(k), masaustu);
        EXPECT_EQ(u.seviye(), Seviye::normal);
        u.setSeviye(Seviye::hizli);  // lives for this run only
        EXPECT_EQ(u.seviye(), Seviye::hizli);
        EXPECT_EQ(u.eklentiAnahtari(), "");
    }
    EXPECT_EQ(yardimci::oku(k / "kullanici.txt"), "kullanıcının dosyası\nseviye=9\n");
    EXPECT_EQ(fs::status(k / "kullanici.txt").permissions(), kip);
    EXPECT_TRUE(fs::is_symlink(k / "zerdo-arsiv" / "com.zerdo.dervel.ini"));
    EXPECT_TRUE(fs::is_symlink(k / "zerdo-arsiv" / "4KD7RWZ2MA.com.zerdo.dervel.ini"));
}

TEST(Ayarlar, GrupDosyasiYalnizcaSahibine) {
    GeciciKlasor k;
    GozcuMasaustu masaustu;
    Uygulama u(klasor(k), masaustu);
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
