#include "motor.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {
const std::string eksik = "Arşiv eksik görünüyor: çok parçalı arşivlerde bütün parçalar aynı klasörde olmalı.";
const std::string bozuk = "Arşiv bozuk (veri denetimi başarısız). Dosyayı yeniden indirmeyi deneyin.";
const std::string taninmiyor = "Bu dosya tanınan bir arşiv değil ya da bozuk.";
}  // namespace

TEST(Turkce, IfadelerSirayla) {
    struct Durum { const char* metin; int kod; std::string beklenen; } durumlar[] = {
        {"ERROR: Not Enough SPACE on disk", 2, "Diskte yeterli boş alan yok."},
        {"write error: No space left on device", 2, "Diskte yeterli boş alan yok."},
        {"ERROR: Missing volume : a.7z.002", 2, eksik},
        {"Unexpected end of archive", 2, eksik},
        {"There are some data after the end of the payload data\nvolume", 2, eksik},
        {"Can not open the file as archive", 2, taninmiyor},
        {"a.bin is not archive", 2, taninmiyor},
        {"ERROR: Wrong password : a.txt\nERROR: Data Error : a.txt", 2, bozuk},
        {"CRC Failed : x", 2, bozuk},
        {"open: Permission denied", 2, "Bu konuma yazma izni yok. Ayarlardan başka bir kayıt yeri seçin."},
        {"Operation not permitted", 2, "Bu konuma yazma izni yok. Ayarlardan başka bir kayıt yeri seçin."},
        {"Unsupported Method : a", 2, "Bu arşivin sıkıştırma yöntemi desteklenmiyor."},
        // Without "volume" the trailing-data phrase falls through to the fallback.
        {"There are some data after the end of the payload data", 2,
         "İşlem tamamlanamadı (kod 2): There are some data after the end of the payload data"},
        {"7-Zip 26.02\n\nERROR: something\n", 2, "İşlem tamamlanamadı (kod 2): ERROR: something"},
        {"   7-Zip (a) banner\n\t\n  ayrıntı  \n", 3, "İşlem tamamlanamadı (kod 3): ayrıntı"},
        {"7-Zip only\n7-Zip again", 8, "İşlem tamamlanamadı (kod 8)."},
        {"", 7, "İşlem tamamlanamadı (kod 7)."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(Motor::turkce(d.metin, d.kod), d.beklenen) << d.metin;
}

TEST(Turkce, ParolaHatasiMi) {
    EXPECT_TRUE(Motor::parolaHatasiMi("ERROR: Wrong password : a.txt"));
    EXPECT_TRUE(Motor::parolaHatasiMi("wrong PASSWORD"));
    EXPECT_FALSE(Motor::parolaHatasiMi("wrong pass"));
    EXPECT_FALSE(Motor::parolaHatasiMi(""));
}

TEST(MotorHatasi, TurlerVeAciklamalar) {
    using T = MotorHatasi::Tur;
    EXPECT_STREQ(MotorHatasi(T::parolaGerekli).what(), "Bu arşiv parolalı.");
    EXPECT_STREQ(MotorHatasi(T::yanlisParola).what(), "Parola yanlış.");
    EXPECT_STREQ(MotorHatasi(T::iptal).what(), "İptal edildi.");
    EXPECT_STREQ(MotorHatasi(T::motorYok).what(), "Sıkıştırma motoru bulunamadı. Uygulamayı yeniden indirin.");
    auto h = MotorHatasi::hata("Arşiv boş.");
    EXPECT_EQ(h.tur(), T::hata);
    EXPECT_EQ(h.aciklama(), "Arşiv boş.");
}

TEST(SistemHatasi, TurkceCumleYoksaTurkceGiris) {
    struct { int no; std::string beklenen; } durumlar[] = {
        {ENOSPC, "Diskte yeterli boş alan yok."},
        {EACCES, "Erişim izni yok."},
        {EPERM, "Bu işleme izin verilmiyor."},
        {EROFS, "Disk salt okunur; üzerine yazılamıyor."},
        {ENOENT, "Dosya ya da klasör bulunamadı."},
        {ENAMETOOLONG, "Dosya adı çok uzun."},
        {EMFILE, "Açık dosya sınırına ulaşıldı."},
        {EEXIST, "Bu adda bir öğe zaten var."},
        {EXDEV, "Öğe başka bir diske taşınamıyor."},
        {EIO, "Sistem hatası: " + std::generic_category().message(EIO)},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(Motor::sistemHatasi(std::error_code(d.no, std::generic_category())), d.beklenen) << d.no;
        EXPECT_EQ(Motor::sistemHatasi(std::error_code(d.no, std::system_category())), d.beklenen) << d.no;
    }
}
