// Listing with the real 7zz: what an archive holds without extracting it, for each kind of archive
// the program reads, names byte for byte, with extraction's password rules and messages, within
// its bounds, and cancellable. RAR sets are in rar_test.cpp (they need the bundled engine).
#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;
using yardimci::kabuk;
using yardimci::yaz;

namespace {

std::string tirnakla(const fs::path& p) {
    std::string s = "'";
    for (char c : p.string()) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

// Each kept entry by path: its size for a file, "klasör" or "bağ" otherwise.
std::map<std::string, std::string> girdiler(const ArsivListesi& l) {
    std::map<std::string, std::string> m;
    for (const auto& g : l.girdiler)
        m[std::string(l.ad(g))] = g.klasor ? "klasör" : g.bag ? "bağ" : std::to_string(g.boyut);
    return m;
}

ArsivListesi listele(const fs::path& arsiv, const std::optional<std::string>& parola = std::nullopt,
                     const ListeSinirlari& sinirlar = {}) {
    Surec s;
    return Motor::listele(arsiv, parola, s, sinirlar);
}

// The error a listing ends with: its kind and its Turkish line.
std::pair<MotorHatasi::Tur, std::string> hatasi(const fs::path& arsiv,
                                                const std::optional<std::string>& parola = std::nullopt) {
    try {
        listele(arsiv, parola);
    } catch (const MotorHatasi& h) {
        return {h.tur(), h.aciklama()};
    }
    ADD_FAILURE() << "listelendi: " << arsiv;
    return {};
}

// Files whose names carry what names may carry: Turkish letters, spaces, "*", a line break, a
// byte that is no UTF-8; an empty folder; fixed times (an even second: ZIP keeps two-second steps).
void kaynakKur(const fs::path& kok) {
    yaz(kok / "Klasör Ğ" / "şu *.txt", "a");
    yaz(kok / "sat\nır.txt", "bb");
    yaz(kok / "bad\xFF.bin", "ccc");
    fs::create_directories(kok / "boş klasör");
    ASSERT_EQ(kabuk("cd " + tirnakla(kok) + " && find . -exec touch -h -d '2021-03-04 05:06:08' {} +"), 0);
}

}  // namespace

// ZIP and 7Z written by the program itself: every name byte for byte as 7zz prints it (a line
// break shows as "_"), folders, sizes, the time, the format and its solid fact.
TEST(Listele, ZipVe7zAdlariBaytBayt) {
    GeciciKlasor k;
    kaynakKur(k / "kaynak");
    const std::map<std::string, std::string> beklenen{
        {"Klasör Ğ", "klasör"}, {"Klasör Ğ/şu *.txt", "1"}, {"sat_ır.txt", "2"},
        {"bad\xFF.bin", "3"},   {"boş klasör", "klasör"},
    };
    struct Durum {
        ArsivBicimi bicim;
        const char* ad;
        bool kati;
    } durumlar[] = {
        {ArsivBicimi::zip, "zip", false},
        {ArsivBicimi::yedi, "7z", true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const fs::path arsiv = k / (std::string("a.") + d.ad);
        Surec s;
        Motor::sikistir({k / "kaynak" / "Klasör Ğ", k / "kaynak" / "sat\nır.txt", k / "kaynak" / "bad\xFF.bin",
                         k / "kaynak" / "boş klasör"},
                        arsiv, {d.bicim}, s, {});
        const auto l = listele(arsiv);
        EXPECT_EQ(girdiler(l), beklenen);
        EXPECT_EQ(l.bicim, d.ad);
        EXPECT_EQ(l.kati, d.kati);
        EXPECT_FALSE(l.akistan);
        EXPECT_FALSE(l.adlarGizli);
        EXPECT_FALSE(l.parolali);
        EXPECT_EQ(l.toplamGirdi, 5u);
        EXPECT_EQ(l.toplamBoyut, 6);
        EXPECT_FALSE(l.kesik());
        for (const auto& g : l.girdiler) EXPECT_EQ(g.degistirilme, 20210304050608) << l.ad(g);
    }
}

// Encrypted names need the password as extraction does: none asks for it, a wrong one is wrong,
// the right one (Turkish letters in it) lists. Encrypted data with plain names lists without one.
TEST(Listele, ParolaKurallariCikarmaninkiGibi) {
    GeciciKlasor k;
    yaz(k / "kaynak" / "gizli.txt", "gizli veri");
    yaz(k / "kaynak" / "ikinci.txt", "ikinci");
    const std::string parola = "şifre Ğİ 1";
    const std::vector<fs::path> ogeler{k / "kaynak" / "gizli.txt", k / "kaynak" / "ikinci.txt"};
    Surec s;
    Motor::sikistir(ogeler, k / "gizli.7z", {ArsivBicimi::yedi, Seviye::normal, parola, ZipSifre::aes, true}, s, {});
    Motor::sikistir(ogeler, k / "acik.7z", {ArsivBicimi::yedi, Seviye::normal, parola, ZipSifre::aes, false}, s, {});
    Motor::sikistir(ogeler, k / "aes.zip", {ArsivBicimi::zip, Seviye::normal, "parola", ZipSifre::aes}, s, {});

    EXPECT_EQ(hatasi(k / "gizli.7z").first, MotorHatasi::Tur::parolaGerekli);
    EXPECT_EQ(hatasi(k / "gizli.7z", "yanlış").first, MotorHatasi::Tur::yanlisParola);
    const auto l = listele(k / "gizli.7z", parola);
    EXPECT_EQ(girdiler(l), (std::map<std::string, std::string>{{"gizli.txt", "10"}, {"ikinci.txt", "6"}}));
    EXPECT_TRUE(l.adlarGizli);
    EXPECT_TRUE(l.parolali);

    for (const char* ad : {"acik.7z", "aes.zip"}) {
        SCOPED_TRACE(ad);
        const auto a = listele(k / ad);
        EXPECT_EQ(girdiler(a), (std::map<std::string, std::string>{{"gizli.txt", "10"}, {"ikinci.txt", "6"}}));
        EXPECT_FALSE(a.adlarGizli);
        EXPECT_TRUE(a.parolali);
        for (const auto& g : a.girdiler) EXPECT_TRUE(g.parolali);
    }
}

// A compressed tar lists the tar's own entries (links and odd names included), read from its
// stream, not the single ".tar" inside. A compressed file that holds no tar lists that file.
TEST(Listele, SikistirilmisTarIcindekiler) {
    GeciciKlasor k;
    kaynakKur(k / "kaynak");
    fs::create_symlink("Klasör Ğ/şu *.txt", k / "kaynak" / "bağ");
    const std::map<std::string, std::string> beklenen{
        {".", "klasör"},       {"./Klasör Ğ", "klasör"}, {"./Klasör Ğ/şu *.txt", "1"},
        {"./sat_ır.txt", "2"}, {"./bad\xFF.bin", "3"},   {"./boş klasör", "klasör"},
        {"./bağ", "bağ"},
    };
    struct Durum {
        const char* uzanti;
        const char* secenek;
    } durumlar[] = {
        {"tar.gz", "-z"},
        {"tar.zst", "--zstd"},
        {"tgz", "-z"},
        {"tar.xz", "-J"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.uzanti);
        const fs::path arsiv = k / (std::string("a.") + d.uzanti);
        ASSERT_EQ(
            kabuk(std::string("tar ") + d.secenek + " -cf " + tirnakla(arsiv) + " -C " + tirnakla(k / "kaynak") + " ."),
            0);
        const auto l = listele(arsiv);
        EXPECT_EQ(girdiler(l), beklenen);
        EXPECT_EQ(l.bicim, "tar");
        EXPECT_TRUE(l.akistan);
        EXPECT_EQ(l.toplamBoyut, 6 + 20);  // a link's size is its target's length
    }

    yaz(k / "notlar.txt", "notlar");
    ASSERT_EQ(kabuk("gzip -c " + tirnakla(k / "notlar.txt") + " > " + tirnakla(k / "Notlar.tar.gz")), 0);
    const auto l = listele(k / "Notlar.tar.gz");
    EXPECT_EQ(girdiler(l), (std::map<std::string, std::string>{{"notlar.txt", "6"}}));
    EXPECT_EQ(l.bicim, "gzip");
    EXPECT_FALSE(l.akistan);
}

// A damaged archive, a file that is no archive and a set missing its first volume end with
// extraction's Turkish lines; a listing tells "no archive" apart by its kind.
TEST(Listele, BozukVeTaninmayanDosyalar) {
    GeciciKlasor k;
    yaz(k / "kaynak" / "a.bin", yardimci::rastgele(100'000));
    yaz(k / "kaynak" / "b.bin", yardimci::rastgele(100'000, 8));
    Surec s;
    Motor::sikistir({k / "kaynak" / "a.bin", k / "kaynak" / "b.bin"}, k / "tam.7z", {ArsivBicimi::yedi}, s, {});
    const std::string tam = yardimci::oku(k / "tam.7z");
    yaz(k / "kesik.7z", tam.substr(0, tam.size() - 100));  // its headers are at the end
    yaz(k / "rastgele.zip", yardimci::rastgele(5000, 3));
    yaz(k / "metin.txt", "düz metin\n");
    ASSERT_EQ(kabuk("tar -czf " + tirnakla(k / "tam.tar.gz") + " -C " + tirnakla(k / "kaynak") + " a.bin b.bin"), 0);
    const std::string tar = yardimci::oku(k / "tam.tar.gz");
    yaz(k / "kesik.tar.gz", tar.substr(0, tar.size() / 2));
    yaz(k / "Parça.7z.002", "ikinci parça");  // its first volume, Parça.7z.001, is missing

    // The same line as extraction gives for the same file; where the kind alone is not enough to
    // tell, the line itself.
    const std::string taninmaz = "Bu dosya tanınan bir arşiv değil ya da bozuk.";
    struct Durum {
        const char* ad;
        MotorHatasi::Tur tur;
        std::string mesaj;
    } durumlar[] = {
        {"kesik.7z", MotorHatasi::Tur::hata, ""},
        {"rastgele.zip", MotorHatasi::Tur::arsivDegil, taninmaz},
        {"metin.txt", MotorHatasi::Tur::arsivDegil, taninmaz},
        {"kesik.tar.gz", MotorHatasi::Tur::hata, ""},
        {"Parça.7z.002", MotorHatasi::Tur::hata,
         "Arşiv eksik görünüyor: çok parçalı arşivlerde bütün parçalar aynı klasörde olmalı."},
        {"yok.7z", MotorHatasi::Tur::hata, ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto [tur, mesaj] = hatasi(k / d.ad);
        EXPECT_EQ(tur, d.tur);
        if (!d.mesaj.empty()) {
            EXPECT_EQ(mesaj, d.mesaj);
        }
        try {
            Motor::cikar(k / d.ad, k / "hedef", std::nullopt, s, {});
            ADD_FAILURE() << "açıldı";
        } catch (const MotorHatasi& h) {
            EXPECT_EQ(mesaj, h.aciklama());
        }
    }
}

// A set of volumes lists the same from any volume.
TEST(Listele, ParcaliSetHerParcadan) {
    GeciciKlasor k;
    yaz(k / "kaynak" / "büyük.bin", yardimci::rastgele(2'500'000));
    Surec s;
    const auto parcalar = Motor::sikistir({k / "kaynak" / "büyük.bin"}, k / "Set.7z",
                                          {ArsivBicimi::yedi, Seviye::paketle, "", ZipSifre::aes, true, 1}, s, {});
    ASSERT_GE(parcalar.size(), 3u);
    for (const auto& parca : parcalar) {
        SCOPED_TRACE(parca.filename());
        const auto l = listele(parca);
        EXPECT_EQ(girdiler(l), (std::map<std::string, std::string>{{"büyük.bin", "2500000"}}));
        EXPECT_EQ(l.bicim, "7z");
    }
}

// However many entries an archive holds, what is kept stays within the bounds; the rest is counted.
TEST(Listele, SinirlarKadarTutarHepsiniSayar) {
    GeciciKlasor k;
    for (int i = 0; i < 40; ++i) yaz(k / "kaynak" / ("d" + std::to_string(i) + ".txt"), std::string(i, 'x'));
    Surec s;
    Motor::sikistir({k / "kaynak"}, k / "cok.zip", {ArsivBicimi::zip}, s, {});
    const auto l = listele(k / "cok.zip", std::nullopt, {10, 1 << 20, 1 << 16});
    EXPECT_EQ(l.girdiler.size(), 10u);
    EXPECT_EQ(l.toplamGirdi, 41u);  // the folder too
    EXPECT_EQ(l.toplamBoyut, 39 * 40 / 2);
    EXPECT_TRUE(l.kesik());
}

// A listing stops when cancelled: before it starts, and while 7zz is still printing (a stand-in
// that prints the archive's section and then waits for ever).
TEST(Listele, IptalEdilir) {
    GeciciKlasor k;
    yaz(k / "a.7z", "yer tutucu");
    {
        Surec s;
        s.iptal();
        try {
            Motor::listele(k / "a.7z", std::nullopt, s);
            ADD_FAILURE() << "listelendi";
        } catch (const MotorHatasi& h) {
            EXPECT_EQ(h.tur(), MotorHatasi::Tur::iptal);
        }
    }
    const fs::path motor = yardimci::betik(
        k / "7zz",
        "printf -- '--\\nPath = a.7z\\nType = 7z\\n\\n----------\\nPath = x\\nSize = 1\\n\\n'\nexec sleep 1000");
    Surec s(motor);
    std::optional<MotorHatasi::Tur> tur;
    std::thread listeleyen([&] {
        try {
            Motor::listele(k / "a.7z", std::nullopt, s);
        } catch (const MotorHatasi& h) {
            tur = h.tur();
        }
    });
    while (yardimci::cocuklar(::getpid()).empty()) std::this_thread::yield();  // the stand-in has started
    s.iptal();
    listeleyen.join();
    EXPECT_EQ(tur, MotorHatasi::Tur::iptal);
}
