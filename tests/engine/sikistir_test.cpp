#include "cikis_duzelt.h"
#include "metin.h"
#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unistd.h>
#include <chrono>
#include <future>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using yardimci::agac;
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

MotorHatasi::Tur cikarmaHatasi(const fs::path& arsiv, const fs::path& klasor, std::optional<std::string> parola) {
    Surec s;
    try {
        Motor::cikar(arsiv, klasor, parola, s, {});
    } catch (const MotorHatasi& h) {
        return h.tur();
    }
    ADD_FAILURE() << "açıldı: " << arsiv;
    return MotorHatasi::Tur::hata;
}

// Compresses with a minute at most: a run that blocks is cancelled and counts as a failure.
std::vector<fs::path> dakikada(const std::vector<fs::path>& ogeler, const fs::path& hedef, const SikistirmaAyari& ayar,
                               bool* eksikVar = nullptr) {
    Surec s;
    auto is = std::async(std::launch::async, [&] { return Motor::sikistir(ogeler, hedef, ayar, s, {}, eksikVar); });
    if (is.wait_for(60s) != std::future_status::ready) {
        ADD_FAILURE() << "sıkıştırma bir dakikada bitmedi";
        s.iptal();
    }
    return is.get();
}

// A stand-in 7zz's part that writes the archive it is asked for: the one among its arguments
// under our temporary name.
const std::string arsiviYap = "for a; do case \"$a\" in */.zerdo-dervel-*) touch \"$a\" ;; esac; done";

// A listening socket at `yol`, as a running program leaves one.
void soketKur(const fs::path& yol) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    std::snprintf(adres.sun_path, sizeof adres.sun_path, "%s", yol.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    ::close(fd);
}

}  // namespace

TEST(Sikistir, HerBicimGidipGelir) {
    struct Durum {
        const char* ad;
        SikistirmaAyari ayar;
        std::size_t enAzParca;
    } durumlar[] = {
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
        auto hedef = k / "cikis" / ("Arşiv." + bicimUzantisi(d.ayar.bicim));
        fs::create_directories(hedef.parent_path());
        Surec s;
        auto dosyalar = Motor::sikistir({kaynak}, hedef, d.ayar, s, {});
        ASSERT_GE(dosyalar.size(), d.enAzParca);
        EXPECT_EQ(fs::exists(hedef), d.ayar.bolumMB <= 0);
        EXPECT_EQ(icerik(kaynak), once);  // sources untouched
        Motor::dogrula(dosyalar.front(), d.ayar.parola, s, {});
        auto cikarilacak = dosyalar.size() > 1 ? dosyalar[1] : dosyalar[0];
        auto cikan = Motor::cikar(cikarilacak, k / "cikar", d.ayar.parola, s, {});
        EXPECT_EQ(cikan, k / "cikar" / "Proje Örgü");
        EXPECT_EQ(icerik(cikan), copsuz(once));
        if (!d.ayar.parola.empty()) {
            EXPECT_EQ(cikarmaHatasi(cikarilacak, k / "cikar2", std::nullopt), MotorHatasi::Tur::parolaGerekli);
            EXPECT_EQ(cikarmaHatasi(cikarilacak, k / "cikar2", "yanlış"), MotorHatasi::Tur::yanlisParola);
            EXPECT_TRUE(yardimci::agac(k / "cikar2").empty());  // 7zz's empty files went with the work folder
        }
    }
}

TEST(Sikistir, GizliAdlarYalnizcaIstenince) {
    GeciciKlasor k;
    auto kaynak = proje(k / "kaynak");
    for (bool gizle : {true, false}) {
        auto hedef = k / (gizle ? "gizli.7z" : "acik.7z");
        Surec s;
        Motor::sikistir({kaynak}, hedef, {ArsivBicimi::yedi, Seviye::normal, "p", ZipSifre::aes, gizle, 0, true}, s,
                        {});
        auto liste = s.calistir({"l", "-bso1", "-bse2", hedef.string()}, std::nullopt, {}, Motor::bosParola + "\n");
        EXPECT_EQ(liste.kod == 0, !gizle) << liste.hataMetni;
    }
}

TEST(Sikistir, ParolaArgumanlardaGorunmez) {
    GeciciKlasor k;
    yaz(k / "a.txt", "x");
    auto kayit = k / "kayit";
    Surec s(yardimci::betik(
        k / "7zz", "printf '%s\\n' \"$@\" > '" + kayit.string() + "'; cat >> '" + kayit.string() + "'; " + arsiviYap));
    Motor::sikistir({k / "a.txt"}, k / "A.7z",
                    {ArsivBicimi::yedi, Seviye::normal, "çok gizli", ZipSifre::aes, true, 0, true}, s, {});
    auto yazilan = yardimci::oku(kayit);
    const std::string satir = "çok gizli\n";
    auto son = yazilan.rfind(satir);
    ASSERT_NE(son, std::string::npos);
    EXPECT_EQ(son + satir.size(), yazilan.size());  // on standard input, last
    EXPECT_EQ(yazilan.find("çok gizli"), son);      // and nowhere among the arguments
    EXPECT_NE(yazilan.find("\n-p\n-mhe=on\n"), std::string::npos);
}

TEST(Sikistir, DurumlaraGoreSonuc) {
    GeciciKlasor k;
    yaz(k / "a.txt", "x");
    const auto hedef = k / "A.zip";
    // Status 1 is a warning: the archive counts as written.
    Surec uyari(yardimci::betik(k / "uyari", arsiviYap + "; exit 1"));
    bool eksikVar = false;
    EXPECT_EQ(Motor::sikistir({k / "a.txt"}, hedef, {}, uyari, {}, &eksikVar), std::vector<fs::path>{hedef});
    EXPECT_TRUE(eksikVar);  // the caller must know some sources are missing from it
    fs::remove(hedef);
    Surec temiz(yardimci::betik(k / "temiz", arsiviYap + "; exit 0"));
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
    Surec hata(yardimci::betik(k / "hata", arsiviYap + "; echo 'E: No space left' >&2; exit 2"));
    try {
        Motor::sikistir({k / "a.txt"}, hedef, {}, hata, {});
        ADD_FAILURE();
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.aciklama(), "Diskte yeterli boş alan yok.");
    }
    // Neither the archive nor its temporary name is left.
    EXPECT_EQ(agac(k.yol()), (std::set<std::string>{"a.txt", "uyari", "temiz", "bos", "hata"}));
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
    EXPECT_EQ(yardimci::icerik(k.yol()),
              (std::map<std::string, std::string>{
                  {"a.txt", "x"}, {"Arşiv.zip.003", "kullanıcının 3"}, {"Arşiv.zip.099", "kullanıcının 99"}}));
}

TEST(Sikistir, TireIleBaslayanAdVeFarkliKlasorler) {
    GeciciKlasor k;
    yaz(k / "bir" / "-x.txt", "tire");
    yaz(k / "iki" / "b.txt", "bee");
    Surec s;
    Motor::sikistir({k / "bir" / "-x.txt", k / "iki" / "b.txt"}, k / "A.7z", {ArsivBicimi::yedi}, s, {});
    auto cikan = Motor::cikar(k / "A.7z", k / "cikar", std::nullopt, s, {});
    EXPECT_EQ(cikan, k / "cikar" / "A");
    EXPECT_EQ(icerik(cikan), (std::map<std::string, std::string>{{"-x.txt", "tire"}, {"b.txt", "bee"}}));
}

// Linux names are bytes: a name that is not UTF-8 goes into the archive and comes out as the
// same bytes, and a wrong password is still told apart when 7zz's line names such a file.
TEST(Sikistir, UTF8OlmayanAdBaytBaytGidipGelir) {
    // The last is no text to normalise either: its decomposed "é" stays as it is.
    const std::map<std::string, std::string> agac{
        {"f\xff.txt", "bir"}, {"eski\xfd\xfe/\xc3(\x80 ad.txt", "iki"}, {"e\xcc\x81\xff.txt", "üç"}};
    struct Durum {
        const char* ad;
        SikistirmaAyari ayar;
    } durumlar[] = {
        {"zip", {ArsivBicimi::zip, Seviye::normal, "", ZipSifre::aes, true, 0, true}},
        {"zip aes", {ArsivBicimi::zip, Seviye::normal, "parola", ZipSifre::aes, true, 0, true}},
        {"7z adlar açık", {ArsivBicimi::yedi, Seviye::normal, "parola", ZipSifre::aes, false, 0, true}},
        {"7z adlar gizli", {ArsivBicimi::yedi, Seviye::normal, "parola", ZipSifre::aes, true, 0, true}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciKlasor k;
        for (const auto& [ad, veri] : agac) yaz(k / "kaynak" / "kök\xff" / ad, veri);
        const fs::path hedef = k / ("a." + bicimUzantisi(d.ayar.bicim));
        Surec s;
        Motor::sikistir({k / "kaynak" / "kök\xff"}, hedef, d.ayar, s, {});
        Motor::dogrula(hedef, d.ayar.parola, s, {});
        const auto cikan = Motor::cikar(hedef, k / "cikar", d.ayar.parola, s, {});
        EXPECT_EQ(cikan, k / "cikar" / "kök\xff");
        EXPECT_EQ(icerik(cikan), agac);
        if (!d.ayar.parola.empty()) {
            EXPECT_EQ(cikarmaHatasi(hedef, k / "cikar2", "yanlış"), MotorHatasi::Tur::yanlisParola);
        }
    }
}

// 7zz's lines may name such a file; the Turkish line shown from them is UTF-8 all the same.
TEST(Sikistir, MotorMesajiHepUTF8) {
    GeciciKlasor k;
    yaz(k / "a.txt", "a");
    Surec s(yardimci::betik(k / "7zz", "printf 'ERROR: f\\377.txt : bozuk \\304' >&2; exit 2"));
    try {
        Motor::sikistir({k / "a.txt"}, k / "a.zip", {}, s, {});
        ADD_FAILURE() << "hata vermedi";
    } catch (const MotorHatasi& h) {
        EXPECT_TRUE(metin::utf8Gecerli(h.aciklama())) << h.aciklama();
    }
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
            Motor::sikistir({k / "buyuk.bin"}, k / "iptal.7z",
                            {ArsivBicimi::yedi, Seviye::enIyi, "", ZipSifre::aes, true, bolum, true}, s, {});
            ADD_FAILURE() << "iptal edilmedi";
        } catch (const MotorHatasi& h) {
            EXPECT_EQ(h.tur(), MotorHatasi::Tur::iptal);
        }
        iptalci.join();
        EXPECT_EQ(yardimci::agac(k.yol()), std::set<std::string>{"buyuk.bin"});
    }
}

// Decomposed (NFD) names enter the archive precomposed (NFC) in every format, split, with
// passwords and hidden names too; two names of one folder that are one name in NFC stay as
// they are, so neither is lost. The user's names and times are untouched.
TEST(Sikistir, NfdAdlarArsiveNfcGirer) {
    GeciciKlasor k;
    const auto klasor = k / nfd("Ödevler");
    yaz(klasor / nfd("Öğrenci şöyle ığdır.txt"), "içerik");
    yaz(klasor / "düz.txt", "düz");
    yaz(klasor / "İçerik", "birleşik");
    yaz(klasor / nfd("İçerik"), "ayrışık");
    yaz(klasor / "büyük.bin", yardimci::rastgele(1'500'000, 5));
    fs::create_directories(klasor / nfd("Alt") / nfd("boş"));
    fs::create_symlink(nfd("Öğrenci şöyle ığdır.txt"), klasor / nfd("bağ"));
    fs::last_write_time(klasor, fs::file_time_type(std::chrono::seconds(1'600'000'000)));
    const auto zaman = fs::last_write_time(klasor);
    const auto once = agac(k.yol());
    const std::set<std::string> beklenen{"Ödevler",
                                         "Ödevler/Öğrenci şöyle ığdır.txt",
                                         "Ödevler/düz.txt",
                                         "Ödevler/İçerik",
                                         "Ödevler/" + nfd("İçerik"),
                                         "Ödevler/büyük.bin",
                                         "Ödevler/Alt",
                                         "Ödevler/Alt/boş",
                                         "Ödevler/bağ"};
    struct Durum {
        const char* ad;
        SikistirmaAyari ayar;
    } durumlar[] = {
        {"zip", {}},
        {"zip parolalı parçalı", {ArsivBicimi::zip, Seviye::hizli, "p", ZipSifre::aes, true, 1, true}},
        {"7z", {ArsivBicimi::yedi}},
        {"7z adlar gizli parçalı", {ArsivBicimi::yedi, Seviye::hizli, "çay", ZipSifre::aes, true, 1, true}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciKlasor h;
        Surec s;
        auto dosyalar = Motor::sikistir({klasor}, h / ("A." + bicimUzantisi(d.ayar.bicim)), d.ayar, s, {});
        EXPECT_EQ(dosyalar.size() > 1, d.ayar.bolumMB > 0);
        EXPECT_EQ(agac(k.yol()), once);  // nothing renamed or left beside the sources
        auto liste = Motor::listeKomutu(dosyalar.front(), d.ayar.parola);
        auto sonuc = s.listele(liste.argumanlar, liste.girdi);
        ASSERT_EQ(sonuc.kod, 0) << sonuc.hataMetni;
        EXPECT_EQ(listeYollari(sonuc.cikti), beklenen);
        ASSERT_NO_THROW(Motor::dogrula(dosyalar.front(), d.ayar.parola, s, {}));
        auto cikan = Motor::cikar(dosyalar.back(), h / "cikar", d.ayar.parola, s, {});
        EXPECT_EQ(cikan.filename(), "Ödevler");
        EXPECT_EQ(yardimci::oku(cikan / "Öğrenci şöyle ığdır.txt"), "içerik");
        EXPECT_EQ(yardimci::oku(cikan / nfd("İçerik")), "ayrışık");
        EXPECT_EQ(fs::read_symlink(cikan / "bağ"), nfd("Öğrenci şöyle ığdır.txt"));  // a target is not a name
        EXPECT_EQ(fs::last_write_time(cikan), zaman);
        EXPECT_EQ(agac(h.yol()).size(), dosyalar.size() + 1 + beklenen.size());  // no temporary files left
    }
}

// Many renamed entries, with data of every size among them, come out whole: the rewriting reads
// the archive in windows, and entries lie across their edges.
TEST(Sikistir, CokNfdAdIcerikleriyleGelir) {
    GeciciKlasor k;
    const auto klasor = k / "d";
    for (int i = 0; i < 1500; ++i)
        yaz(klasor / nfd("çiçek " + std::to_string(i)), yardimci::rastgele(static_cast<std::size_t>(i * 37 % 1900), i));
    yaz(klasor / nfd("büyük"), yardimci::rastgele(1'300'000, 3));
    yaz(klasor / nfd("orta"), yardimci::rastgele(70'000, 4));
    GeciciKlasor h;
    Surec s;
    const auto dosyalar = Motor::sikistir({klasor}, h / "A.zip", {ArsivBicimi::zip, Seviye::paketle}, s, {});
    const auto cikan = Motor::cikar(dosyalar.front(), h / "cikar", std::nullopt, s, {});
    std::map<std::string, std::string> beklenen;
    for (const auto& [yol, veri] : icerik(klasor)) beklenen[metin::nfc(yol)] = veri;
    EXPECT_EQ(icerik(cikan), beklenen);
}

// Runs as an ordinary user (the engine_tests_yetkisiz entry; root may do anything): a read-only
// folder with decomposed names compresses with NFC names, and nothing temporary stays anywhere.
TEST(Yetkisiz, SaltOkunurNfdKlasorSikisir) {
    if (::geteuid() == 0)
        GTEST_SKIP()
            << "root her klasöre yazar; bu deneme engine_tests_yetkisiz girdisinde yetkisiz kullanıcıyla koşar";
    GeciciKlasor k;
    GeciciKlasor gecici;
    const std::string eski = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", gecici.yol().c_str(), 1);
    const fs::path klasor = k / nfd("Ödevler");
    yaz(klasor / "Salt" / nfd("ödev.txt"), "ödev");
    const auto salt = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(klasor / "Salt", salt);
    fs::permissions(klasor, salt);
    Surec s;
    EXPECT_NO_THROW(Motor::sikistir({klasor}, k / "A.zip", {}, s, {}));
    EXPECT_EQ(icerik(Motor::cikar(k / "A.zip", k / "cikar", std::nullopt, s, {})),
              (std::map<std::string, std::string>{{"Salt/ödev.txt", "ödev"}}));
    EXPECT_TRUE(agac(gecici.yol()).empty());
    std::set<std::string> yan;
    for (const auto& g : fs::directory_iterator(k.yol())) yan.insert(g.path().filename().string());
    EXPECT_EQ(yan, (std::set<std::string>{nfd("Ödevler"), "A.zip", "cikar"}));
    ::setenv("TMPDIR", eski.c_str(), 1);
}

// Links are stored as links, whatever they point at (a file outside, the folder itself, a
// device); FIFOs, sockets and device nodes are left out like unreadable files, and nothing
// blocks on them.
TEST(Sikistir, BaglarBagOlarakOzelDosyalarDisarida) {
    GeciciKlasor k;
    yaz(k / "disarida.txt", "dışarıda");
    const auto d = k / "kaynak" / "d";
    yaz(d / "a.txt", "a");
    const std::map<std::string, std::string> baglar{
        {"ana", (k / "disarida.txt").string()}, {"dongu", "."}, {"sifir", "/dev/zero"}, {"yakin", "a.txt"}};
    for (const auto& [ad, hedef] : baglar) fs::create_symlink(hedef, d / ad);
    ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0644), 0);
    soketKur(d / "soket");
    const bool aygitVar = ::mknod((d / "aygit").c_str(), S_IFCHR | 0644, ::makedev(1, 5)) == 0;  // /dev/zero; root only
    for (const auto& ayar : {SikistirmaAyari{}, SikistirmaAyari{ArsivBicimi::yedi}}) {
        SCOPED_TRACE(bicimUzantisi(ayar.bicim));
        GeciciKlasor h;
        bool eksikVar = false;
        auto dosyalar = dakikada({d}, h / ("A." + bicimUzantisi(ayar.bicim)), ayar, &eksikVar);
        EXPECT_TRUE(eksikVar);  // the caller says some files stayed out and leaves the sources be
        Surec s;
        auto cikan = Motor::cikar(dosyalar.front(), h / "cikar", std::nullopt, s, {});
        std::set<std::string> beklenen{"a.txt"};
        for (const auto& [ad, hedef] : baglar) {
            beklenen.insert(ad);
            ASSERT_TRUE(fs::is_symlink(cikan / ad)) << ad;
            EXPECT_EQ(fs::read_symlink(cikan / ad), hedef) << ad;
        }
        EXPECT_EQ(agac(cikan), beklenen);
        // A source that is such a file itself is left out the same way.
        bool yalnizOzel = false;
        dakikada({d / "a.txt", d / "fifo"}, h / ("B." + bicimUzantisi(ayar.bicim)), ayar, &yalnizOzel);
        EXPECT_TRUE(yalnizOzel);
    }
    if (!aygitVar) GTEST_SKIP() << "aygıt düğümü yalnızca root yapabilir; bağlar, FIFO ve soket denendi";
}
