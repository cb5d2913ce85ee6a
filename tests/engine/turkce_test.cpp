#include "motor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {
const std::string eksik = "Arşiv eksik görünüyor: çok parçalı arşivlerde bütün parçalar aynı klasörde olmalı.";
const std::string bozuk = "Arşiv bozuk (veri denetimi başarısız). Dosyayı yeniden indirmeyi deneyin.";
const std::string taninmiyor = "Bu dosya tanınan bir arşiv değil ya da bozuk.";
const std::string yarim =
    "Arşiv eksik inmiş ya da bozuk: dosya beklenenden önce bitiyor. Dosyayı yeniden indirmeyi deneyin.";
const std::string izin = "Bu konuma yazma izni yok. Ayarlardan başka bir kayıt yeri seçin.";

std::string tekrar(const std::string& s, int kez) {
    std::string sonuc;
    for (int i = 0; i < kez; ++i) sonuc += s;
    return sonuc;
}
}  // namespace

TEST(Turkce, IfadelerSirayla) {
    struct Durum {
        const char* metin;
        int kod;
        std::string beklenen;
    } durumlar[] = {
        {"ERROR: Not Enough SPACE on disk", 2, "Diskte yeterli boş alan yok."},
        {"write error: No space left on device", 2, "Diskte yeterli boş alan yok."},
        {"ERROR: Missing volume : a.7z.002", 2, eksik},
        {"Unexpected end of archive", 2, eksik},
        {"There are some data after the end of the payload data\nvolume", 2, eksik},
        {"Can not open the file as archive", 2, taninmiyor},
        {"a.bin is not archive", 2, taninmiyor},
        {"ERROR: Wrong password : a.txt\nERROR: Data Error : a.txt", 2, bozuk},
        {"CRC Failed : x", 2, bozuk},
        {"open: Permission denied", 2, izin},
        {"Operation not permitted", 2, izin},
        {"Unsupported Method : a", 2, "Bu arşivin sıkıştırma yöntemi desteklenmiyor."},
        // Nothing known: the exit status alone, never 7zz's words.
        {"There are some data after the end of the payload data", 2, "İşlem tamamlanamadı (kod 2)."},
        {"7-Zip 26.02\n\nERROR: something\n", 2, "İşlem tamamlanamadı (kod 2)."},
        {"7-Zip only\n7-Zip again", 8, "İşlem tamamlanamadı (kod 8)."},
        {"", 7, "İşlem tamamlanamadı (kod 7)."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(Motor::turkce(d.metin, d.kod, true), d.beklenen) << d.metin;
}

// 7zz's standard error as it really reads for each class of error the program can meet, collected
// by provoking each with the engine's own command lines (extraction runs in the work folder, so
// 7zz names entries from "./"; a link's target carries the work folder's absolute path). The
// message is Turkish, names the entry by its path inside the archive, shortened when long, and
// never shows our work folder.
TEST(Turkce, YediZipinGercekSatirlari) {
    const std::string is = "/home/ayse/İndirilenler/.zerdo-dervel-0A1B2C3D";
    const std::string uzunAd = std::string(150 * 2, 'x') + "/" + std::string(300, 'b') + ".txt";
    std::string derin;
    for (int i = 0; i < 24; ++i) derin += std::string(200, 'd') + "/";
    derin += "son.txt";
    struct Durum {
        const char* sinif;
        std::string metin;
        bool parcali;
        std::string beklenen;
    } durumlar[] = {
        // Compression.
        {"aynı ad", "\n\nERROR:\nDuplicate filename on disk:\nx.txt\nx.txt\n", false,
         "Aynı adla iki öğe arşive eklenemez: x.txt."},
        {"ayarlar", "\n\nCommand Line Error:\nIncorrect volume size:\n99999999999999m\n", false,
         "7-Zip bu ayarları kabul etmedi. Ayarları gözden geçirip yeniden deneyin."},
        {"kayıt yeri dolu", "\n\nSystem ERROR:\nerrno=28 : No space left on device\n", false,
         "Diskte yeterli boş alan yok."},
        // An error we have no sentence for is told by its number: the system's words are English.
        {"bilinmeyen sistem hatası", "\n\nSystem ERROR:\nerrno=116 : Stale file handle\n", false,
         "Sistem hatası (kod 116)."},
        {"salt okunur disk",
         "\nError:\ncannot open file\nro/a.zip\nerrno=30 : Read-only file system\n\n\nSystem ERROR:\nerrno=30 : "
         "Read-only file system\n",
         false, "Arşiv dosyası oluşturulamadı. Disk salt okunur; üzerine yazılamıyor."},
        {"yazma izni",
         "\nError:\ncannot open file\n/home/ayse/a.zip\nerrno=13 : Permission denied\n\n\nSystem ERROR:\nerrno=13 : "
         "Permission denied\n",
         false, izin},
        {"uzun arşiv adı",
         "\nError:\ncannot open file\n" + std::string(300, 'x') +
             ".zip\nerrno=36 : File name too long\n\n\nSystem ERROR:\nerrno=36 : File name too long\n",
         false, "Arşiv dosyası oluşturulamadı. Dosya adı çok uzun."},
        // Extraction.
        {"sabit bağlantı",
         "ERROR: Cannot create hard link : errno=2 : No such file or directory : ./dir/bag.txt : " + is +
             "/dir/yok.txt\n",
         false, "Arşivdeki sabit bağlantı oluşturulamadı: dir/bag.txt. Dosya ya da klasör bulunamadı."},
        {"tehlikeli bağlantı", "ERROR: Dangerous link path was ignored : dir/kotu : ../../../../etc/passwd\n", false,
         "Arşivdeki bir bağlantı açılan klasörün dışını gösterdiği için açılmadı: dir/kotu."},
        // A name's control characters and bytes that are no UTF-8 are shown as escapes, never sent
        // to the window as they are.
        {"denetim karakterli ad",
         "ERROR: Dangerous link path was ignored : dir/k\x1b"
         "[2J\x01"
         "ötü\xff"
         " : ../x\n",
         false, "Arşivdeki bir bağlantı açılan klasörün dışını gösterdiği için açılmadı: dir/k\\x1B[2J\\x01ötü\\xFF."},
        {"çok uzun ad", "ERROR: Cannot open output file : errno=36 : File name too long : ./dir/" + uzunAd + "\n",
         false, "Dosya yazılamadı: " + std::string(44, 'b') + "…" + std::string(11, 'b') + ".txt. Dosya adı çok uzun."},
        // Shortened as shown: escapes count at their width and are never cut, so no long run of
        // 7zz's text passes through, however many characters its escapes take.
        {"uzun ad, ters bölülerle",
         "ERROR: Cannot open output file : errno=36 : File name too long : ./dir/" + std::string(70, '\\') + "\n",
         false, "Dosya yazılamadı: " + std::string(44, '\\') + "…" + std::string(14, '\\') + ". Dosya adı çok uzun."},
        {"uzun ad, UTF-8 olmayan baytlarla",
         "ERROR: Cannot open output file : errno=36 : File name too long : ./dir/" + std::string(20, '\xff') +
             "a.txt\n",
         false, "Dosya yazılamadı: " + tekrar("\\xFF", 11) + "…\\xFF\\xFFa.txt. Dosya adı çok uzun."},
        {"çok derin yol", "ERROR: Cannot open output file : errno=36 : File name too long : ./" + derin + "\n", false,
         "Dosya yazılamadı: son.txt. Dosya adı çok uzun."},
        {"klasör değil", "ERROR: Cannot open output file : errno=20 : Not a directory : ./dir/kotu/x.txt\n", false,
         "Dosya yazılamadı: dir/kotu/x.txt. Yoldaki bir öğe klasör değil."},
        {"eski biçim -o yolu",
         "ERROR: Cannot open output file : errno=13 : Permission denied : " + is +
             "/dir/a.txt\nERROR: Cannot create temporary link file : " + is +
             "/dir/bag.txt\nERROR: Cannot create hard link : errno=2 : No such file or directory : " + is +
             "/dir/bag.txt : " + is + "/dir/yok.txt\n",
         false, "Dosya yazılamadı: dir/a.txt. Erişim izni yok."},
        {"açma yeri dolu", "\n\nSystem ERROR:\nerrno=28 : No space left on device\n", false,
         "Diskte yeterli boş alan yok."},
        {"okunamayan arşiv",
         "ERROR: /home/ayse/a.zip\nCannot open the file as archive\n\nerrno=13 : Permission denied\n", false,
         "Arşiv okunamadı. Erişim izni yok."},
        {"arşiv değil",
         "ERROR: /home/ayse/not.zip\nnot.zip\nOpen ERROR: Cannot open the file as [zip] archive\n\n\nERRORS:\nIs not "
         "archive\n",
         false, taninmiyor},
        {"başlık hatası",
         "ERROR: /home/ayse/baslik.7z\nbaslik.7z\nOpen ERROR: Cannot open the file as [7z] "
         "archive\n\n\nERRORS:\nHeaders "
         "Error\n",
         false, taninmiyor},
        {"CRC", "ERROR: CRC Failed : metin.txt\n", false, bozuk},
        {"veri hatası", "ERROR: Data Error : metin.txt\n", false, bozuk},
        {"yöntem", "ERROR: Unsupported Method : metin.txt\n", false, "Bu arşivin sıkıştırma yöntemi desteklenmiyor."},
        {"kesik tek 7z",
         "ERROR: /home/ayse/kesik.7z\nkesik.7z\nOpen ERROR: Cannot open the file as [7z] "
         "archive\n\n\nERRORS:\nUnexpected "
         "end of archive\n",
         false, yarim},
        {"kesik tek zip", "\nERRORS:\nUnexpected end of archive\n\nERROR: Data Error : metin.txt\n", false, yarim},
        {"bozuk tek RAR (rar4 invalid1)", "\nERRORS:\nUnexpected end of archive\n\nERROR: Data Error : test\n", false,
         yarim},
        {"7z setinde eksik parça",
         "ERROR: /home/ayse/sp.7z.001\nsp.7z\nOpen ERROR: Cannot open the file as [7z] "
         "archive\n\n\nERRORS:\nUnexpected "
         "end of archive\n",
         true, eksik},
        {"RAR setinde eksik parça",
         "\nERRORS:\nMissing volume : test_read_format_rar5_multiarchive.part04.rar\n\nERROR: Data Error : "
         "home/antek/bsdtar_test\n",
         false, eksik},
        {"şifreli adlar, yanlış parola (doğrulamada)",
         "ERROR: /home/ayse/7h.7z\nCannot open encrypted archive. Wrong password?\n\nERRORS:\nHeaders Error\n", false,
         "Parola yanlış."},
        {"bellek", "ERROR: Can't allocate required memory!\n", false,
         "Yeterli bellek yok. Başka programları kapatıp yeniden deneyin."},
        {"başka bir sistem hatası", "\n\nSystem ERROR:\nerrno=5 : Input/output error\n", false,
         "Disk okunurken ya da yazılırken bir hata oldu."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sinif);
        const std::string mesaj = Motor::turkce(d.metin, 2, d.parcali);
        EXPECT_EQ(mesaj, d.beklenen);
        EXPECT_EQ(mesaj.find(".zerdo-dervel"), std::string::npos);
        EXPECT_EQ(mesaj.find("ERROR"), std::string::npos);
        EXPECT_LT(mesaj.size(), 300u);
    }
}

TEST(Turkce, ParolaHatasiMi) {
    EXPECT_TRUE(Motor::parolaHatasiMi("ERROR: Wrong password : a.txt"));
    EXPECT_TRUE(Motor::parolaHatasiMi("wrong PASSWORD"));
    EXPECT_TRUE(Motor::parolaHatasiMi("ERROR: Data Error in encrypted file. Wrong password? : metin.txt"));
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
    struct {
        int no;
        std::string beklenen;
    } durumlar[] = {
        {ENOSPC, "Diskte yeterli boş alan yok."},
        {EACCES, "Erişim izni yok."},
        {EPERM, "Bu işleme izin verilmiyor."},
        {EROFS, "Disk salt okunur; üzerine yazılamıyor."},
        {ENOENT, "Dosya ya da klasör bulunamadı."},
        {ENAMETOOLONG, "Dosya adı çok uzun."},
        {EMFILE, "Açık dosya sınırına ulaşıldı."},
        {EEXIST, "Bu adda bir öğe zaten var."},
        {EXDEV, "Öğe başka bir diske taşınamıyor."},
        {EIO, "Disk okunurken ya da yazılırken bir hata oldu."},
        {EFBIG, "Dosya bu disk için çok büyük."},
        {EDQUOT, "Disk kotanız doldu."},
        {ENOTDIR, "Yoldaki bir öğe klasör değil."},
        {ENOTSUP, "Sistem hatası: " + std::generic_category().message(ENOTSUP)},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(Motor::sistemHatasi(std::error_code(d.no, std::generic_category())), d.beklenen) << d.no;
        EXPECT_EQ(Motor::sistemHatasi(std::error_code(d.no, std::system_category())), d.beklenen) << d.no;
    }
}
