#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using yardimci::GeciciKlasor;
using yardimci::icerik;
using yardimci::yaz;

namespace {

std::string nfd(const std::string& s) {
    UErrorCode d = U_ZERO_ERROR;
    std::string sonuc;
    icu::Normalizer2::getNFDInstance(d)->normalize(icu::UnicodeString::fromUTF8(s), d).toUTF8String(sonuc);
    return sonuc;
}

// A small tree with Turkish names, mixed data, an empty file and macOS junk.
fs::path proje(const fs::path& kok) {
    auto p = kok / "Proje Örgü";
    yaz(p / "notlar.txt", std::string(200'000, 'a'));
    yaz(p / "Çekim" / "ham.bin", yardimci::rastgele(300'000));
    yaz(p / "Çekim" / "İç İçe" / "boş.txt", "");
    yaz(p / ".DS_Store", "çöp");
    yaz(p / "._notlar.txt", "çöp");
    return p;
}

std::map<std::string, std::string> copsuz(std::map<std::string, std::string> m) {
    std::erase_if(m, [](const auto& g) {
        auto ad = fs::path(g.first).filename().string();
        return ad == ".DS_Store" || ad.starts_with("._");
    });
    return m;
}

MotorHatasi::Tur acmaHatasi(const fs::path& arsiv, const fs::path& klasor, std::optional<std::string> parola) {
    Surec s;
    try {
        Motor::ac(arsiv, klasor, parola, s, {});
    } catch (const MotorHatasi& h) {
        return h.tur();
    }
    ADD_FAILURE() << "açıldı: " << arsiv;
    return MotorHatasi::Tur::hata;
}

}  // namespace

TEST(Sikistir, HerBicimGidipGelir) {
    struct Durum { const char* ad; SikistirmaAyari ayar; std::size_t enAzParca; } durumlar[] = {
        {"zip normal", {}, 1},
        {"zip paketle", {ArsivBicimi::zip, Seviye::paketle, "", ZipSifre::aes, true, 0, true}, 1},
        {"zip aes", {ArsivBicimi::zip, Seviye::enIyi, "Ornek Parola 47#", ZipSifre::aes, true, 0, true}, 1},
        {"zip zipcrypto", {ArsivBicimi::zip, Seviye::hizli, " kum ", ZipSifre::uyumlu, true, 0, true}, 1},
        {"7z en iyi", {ArsivBicimi::yedi, Seviye::enIyi, "", ZipSifre::aes, true, 0, true}, 1},
        {"7z gizli adlar", {ArsivBicimi::yedi, Seviye::normal, "çay demli", ZipSifre::aes, true, 0, true}, 1},
        {"7z parçalı", {ArsivBicimi::yedi, Seviye::paketle, "", ZipSifre::aes, true, 1, true}, 3},
        {"zip parçalı parolalı", {ArsivBicimi::zip, Seviye::paketle, "k", ZipSifre::aes, true, 1, true}, 3},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciKlasor k;
        auto kaynak = proje(k / "kaynak");
        yaz(kaynak / "büyük.bin", yardimci::rastgele(2'500'000, 3));
        const auto once = icerik(kaynak);
        auto hedef = k / "cikis" / ("Arşiv." + uzanti(d.ayar.bicim));
        fs::create_directories(hedef.parent_path());
        Surec s;
        auto dosyalar = Motor::sikistir({kaynak}, hedef, d.ayar, s, {});
        ASSERT_GE(dosyalar.size(), d.enAzParca);
        EXPECT_EQ(fs::exists(hedef), d.ayar.bolumMB <= 0);
        EXPECT_EQ(icerik(kaynak), once);  // sources untouched
        Motor::dogrula(dosyalar.front(), d.ayar.parola, s, {});
        auto acilacak = dosyalar.size() > 1 ? dosyalar[1] : dosyalar[0];
        auto cikan = Motor::ac(acilacak, k / "ac", d.ayar.parola, s, {});
        EXPECT_EQ(cikan, k / "ac" / "Proje Örgü");
        EXPECT_EQ(icerik(cikan), copsuz(once));
        if (!d.ayar.parola.empty()) {
            EXPECT_EQ(acmaHatasi(acilacak, k / "ac2", std::nullopt), MotorHatasi::Tur::parolaGerekli);
            EXPECT_EQ(acmaHatasi(acilacak, k / "ac2", "yanlış"), MotorHatasi::Tur::yanlisParola);
            EXPECT_TRUE(yardimci::agac(k / "ac2").empty());  // 7zz's empty files went with the work folder
        }
    }
}

TEST(Sikistir, GizliAdlarYalnizcaIstenince) {
    GeciciKlasor k;
    auto kaynak = proje(k / "kaynak");
    for (bool gizle : {true, false}) {
        auto hedef = k / (gizle ? "gizli.7z" : "acik.7z");
        Surec s;
        Motor::sikistir({kaynak}, hedef, {ArsivBicimi::yedi, Seviye::normal, "p", ZipSifre::aes, gizle, 0, true}, s, {});
        auto liste = s.calistir({"l", "-bso1", "-bse2", hedef.string()}, std::nullopt, {}, Motor::bosParola + "\n");
        EXPECT_EQ(liste.kod == 0, !gizle) << liste.hataMetni;
    }
}

TEST(Sikistir, ParolaArgumanlardaGorunmez) {
    GeciciKlasor k;
    yaz(k / "a.txt", "x");
    auto kayit = k / "kayit";
    Surec s(yardimci::betik(k / "7zz", "printf '%s\\n' \"$@\" > '" + kayit.string() + "'; cat >> '" +
                                            kayit.string() + "'; touch '" + (k / "A.7z").string() + "'"));
    Motor::sikistir({k / "a.txt"}, k / "A.7z", {ArsivBicimi::yedi, Seviye::normal, "çok gizli", ZipSifre::aes, true, 0, true}, s, {});
    auto yazilan = yardimci::oku(kayit);
    const std::string satir = "çok gizli\n";
    auto son = yazilan.rfind(satir);
    ASSERT_NE(son, std::string::npos);
    EXPECT_EQ(son + satir.size(), yazilan.size());                    // on standard input, last
    EXPECT_EQ(yazilan.find("çok gizli"), son);              // and nowhere among the arguments
    EXPECT_NE(yazilan.find("\n-p\n-mhe=on\n"), std::string::npos);
}

TEST(Sikistir, DurumlaraGoreSonuc) {
    GeciciKlasor k;
    yaz(k / "a.txt", "x");
    const auto hedef = k / "A.zip";
    // Status 1 is a warning: the archive counts as written.
    Surec uyari(yardimci::betik(k / "uyari", "touch '" + hedef.string() + "'; exit 1"));
    bool eksikVar = false;
    EXPECT_EQ(Motor::sikistir({k / "a.txt"}, hedef, {}, uyari, {}, &eksikVar), std::vector<fs::path>{hedef});
    EXPECT_TRUE(eksikVar);  // the caller must know some sources are missing from it
    fs::remove(hedef);
    Surec temiz(yardimci::betik(k / "temiz", "touch '" + hedef.string() + "'; exit 0"));
    Motor::sikistir({k / "a.txt"}, hedef, {}, temiz, {}, &eksikVar);
    EXPECT_FALSE(eksikVar);
    fs::remove(hedef);
    // Status 0 without the file.
    Surec bos(yardimci::betik(k / "bos", "exit 0"));
    try {
        Motor::sikistir({k / "a.txt"}, hedef, {}, bos, {});
        ADD_FAILURE();
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.aciklama(), "Arşiv oluşturulamadı.");
    }
    // Status 2: the message, and the partial archive removed.
    Surec hata(yardimci::betik(k / "hata", "touch '" + hedef.string() + "'; echo 'E: No space left' >&2; exit 2"));
    try {
        Motor::sikistir({k / "a.txt"}, hedef, {}, hata, {});
        ADD_FAILURE();
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.aciklama(), "Diskte yeterli boş alan yok.");
    }
    EXPECT_FALSE(fs::exists(hedef));
}

TEST(Sikistir, VarOlanArsivaDokunmaz) {
    GeciciKlasor k;
    yaz(k / "a.txt", "x");
    yaz(k / "A.zip", "kullanıcının dosyası");
    Surec s;
    EXPECT_THROW(Motor::sikistir({k / "a.txt"}, k / "A.zip", {}, s, {}), MotorHatasi);
    EXPECT_EQ(yardimci::oku(k / "A.zip"), "kullanıcının dosyası");
}

// A split archive never starts where a numbered volume of its name already is: 7zz would stop
// at it (or adopt it), and the clean-up would then take the user's file with it.
TEST(Sikistir, KullanicininParcalarinaDokunmaz) {
    GeciciKlasor k;
    yaz(k / "a.txt", "x");
    yaz(k / "Arşiv.zip.099", "kullanıcının 99");
    yaz(k / "Arşiv.zip.003", "kullanıcının 3");
    const SikistirmaAyari parcali{ArsivBicimi::zip, Seviye::normal, "", ZipSifre::aes, true, 1, true};
    Surec s;
    try {
        Motor::sikistir({k / "a.txt"}, k / "Arşiv.zip", parcali, s, {});
        ADD_FAILURE();
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.aciklama(), "Arşiv oluşturulamadı.");
    }
    Surec iptalli;
    iptalli.iptal();  // cancelled before 7zz could start
    EXPECT_THROW(Motor::sikistir({k / "a.txt"}, k / "Arşiv.zip", parcali, iptalli, {}), MotorHatasi);
    EXPECT_EQ(yardimci::icerik(k.yol()), (std::map<std::string, std::string>{
                                             {"a.txt", "x"}, {"Arşiv.zip.003", "kullanıcının 3"}, {"Arşiv.zip.099", "kullanıcının 99"}}));
}

TEST(Sikistir, TireIleBaslayanAdVeFarkliKlasorler) {
    GeciciKlasor k;
    yaz(k / "bir" / "-x.txt", "tire");
    yaz(k / "iki" / "b.txt", "bee");
    Surec s;
    Motor::sikistir({k / "bir" / "-x.txt", k / "iki" / "b.txt"}, k / "A.7z", {ArsivBicimi::yedi}, s, {});
    auto cikan = Motor::ac(k / "A.7z", k / "ac", std::nullopt, s, {});
    EXPECT_EQ(cikan, k / "ac" / "A");
    EXPECT_EQ(icerik(cikan), (std::map<std::string, std::string>{{"-x.txt", "tire"}, {"b.txt", "bee"}}));
}

TEST(Sikistir, IptalHicbirSeyBirakmaz) {
    for (std::int64_t bolum : {0, 1}) {
        GeciciKlasor k;
        yaz(k / "buyuk.bin", yardimci::rastgele(60'000'000));
        Surec s;
        std::thread iptalci([&] {
            std::this_thread::sleep_for(400ms);
            s.iptal();
        });
        try {
            Motor::sikistir({k / "buyuk.bin"}, k / "iptal.7z", {ArsivBicimi::yedi, Seviye::enIyi, "", ZipSifre::aes, true, bolum, true}, s, {});
            ADD_FAILURE() << "iptal edilmedi";
        } catch (const MotorHatasi& h) {
            EXPECT_EQ(h.tur(), MotorHatasi::Tur::iptal);
        }
        iptalci.join();
        EXPECT_EQ(yardimci::agac(k.yol()), std::set<std::string>{"buyuk.bin"});
    }
}

TEST(Sikistir, NfdAdlarArsiveNfcGirer) {
    GeciciKlasor k;
    GeciciKlasor gecici;
    ::setenv("TMPDIR", gecici.yol().c_str(), 1);
    const std::string klasor = nfd("Ödevler"), dosya = nfd("Öğrenci şöyle ığdır.txt");
    yaz(k / klasor / dosya, "içerik");
    yaz(k / klasor / "düz.txt", "düz");
    fs::last_write_time(k / klasor, fs::file_time_type(std::chrono::seconds(1'600'000'000)));
    const auto zaman = fs::last_write_time(k / klasor);
    Surec s;
    Motor::sikistir({k / klasor}, k / "A.zip", {}, s, {});
    ::unsetenv("TMPDIR");
    EXPECT_TRUE(yardimci::agac(gecici.yol()).empty());  // the view is gone
    EXPECT_TRUE(fs::exists(k / klasor / dosya));        // the user's names are untouched
    auto cikan = Motor::ac(k / "A.zip", k / "ac", std::nullopt, s, {});
    EXPECT_EQ(cikan.filename(), "Ödevler");
    EXPECT_EQ(icerik(cikan), (std::map<std::string, std::string>{{"Öğrenci şöyle ığdır.txt", "içerik"}, {"düz.txt", "düz"}}));
    EXPECT_EQ(fs::last_write_time(cikan), zaman);  // folder times survive the view
}

// Root removes any folder whatever its mode, so this runs as an ordinary user (the
// engine_tests_yetkisiz entry): the NFC view of a read-only folder must still go entirely.
TEST(Yetkisiz, SaltOkunurKlasorunNfcGorunumuKalmaz) {
    if (::geteuid() == 0) GTEST_SKIP() << "root her klasörü siler; bu deneme engine_tests_yetkisiz girdisinde yetkisiz kullanıcıyla koşar";
    GeciciKlasor k;
    GeciciKlasor gecici;
    const std::string eski = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", gecici.yol().c_str(), 1);
    const fs::path klasor = k / nfd("Ödevler");
    yaz(klasor / "Salt" / nfd("ödev.txt"), "ödev");
    fs::permissions(klasor / "Salt", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    Surec s;
    EXPECT_NO_THROW(Motor::sikistir({klasor}, k / "A.zip", {}, s, {}));
    EXPECT_TRUE(yardimci::agac(gecici.yol()).empty());
    ::setenv("TMPDIR", eski.c_str(), 1);
}
