// What a click sends: one zerdodervel: URL through GIO's handler for the scheme (a stub here),
// and what the application's model makes of it.
// GIO before Qt: Qt's "signals" keyword would break GIO's headers.
#include "nautilus_yardimci.h"

#include "model_yardimci.h"

#include <QUrlQuery>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace nautilusTesti;
namespace fs = std::filesystem;

namespace {

const std::string anahtar(128, 'A');

void anahtarDosyasi(const std::string& icerik) { yardimci::yaz(grupDosyasi(), icerik); }

// Selects the items, clicks the command labelled `baslik` and returns what the handler received.
std::vector<std::string> tikla(const Secim& secim, const std::string& baslik) {
    Ogeler ogeler(nautilus_menu_provider_get_file_items(saglayici(), secim.liste()));
    EXPECT_TRUE(ogeler.tikla(baslik)) << baslik;
    return gonderilenler(1);
}

// The model on this process's configuration folder, so its suite is the file the plug-in reads.
// Its jobs end at once; the queue shows what a URL asked for.
struct Model {
    Model() {
        u.setAkis([](Is* is) -> Gorev {
            is->setDurum(IsDurumu::bitti);
            co_return;
        });
    }
    Uygulama u{QString::fromStdString((ev() / ".config").string())};
};

struct EklentiTiklamasi : ::testing::Test {
    void SetUp() override {
        std::error_code yoksay;
        fs::remove(grupDosyasi(), yoksay);
    }
    yardimci::GeciciKlasor klasor;
};

}  // namespace

TEST_F(EklentiTiklamasi, CikarBirAdresTurAnahtarVeSiradakiYollar) {
    anahtarDosyasi("[General]\nanahtar=" + anahtar + "\n");
    yardimci::yaz(klasor / "a.part1.rar", "1");
    yardimci::yaz(klasor / "a.part2.rar", "2");
    const auto gonderilen = tikla(Secim({klasor / "a.part1.rar", klasor / "a.part2.rar"}), "Zerdo ile Çıkar");
    // mkdtemp names use letters and digits only: the paths go out as they are.
    EXPECT_EQ(gonderilen, std::vector<std::string>{"zerdodervel://islem?tur=cikar&k=" + anahtar +
                                                   "&p=" + (klasor / "a.part1.rar").string() +
                                                   "&p=" + (klasor / "a.part2.rar").string()});
}

TEST_F(EklentiTiklamasi, SikistirTikladigiAndakiSecimiGonderir) {
    anahtarDosyasi("[General]\nanahtar=" + anahtar + "\n");
    yardimci::yaz(klasor / "rapor.txt", "r");
    Secim secim({klasor / "rapor.txt"});
    Ogeler ogeler(nautilus_menu_provider_get_file_items(saglayici(), secim.liste()));
    fs::rename(klasor / "rapor.txt", klasor / "yeni.txt");
    secim.tasi(0, klasor / "yeni.txt");  // renamed while the menu was open
    ASSERT_TRUE(ogeler.tikla("Zerdo ile Sıkıştır"));
    EXPECT_EQ(gonderilenler(1), std::vector<std::string>{"zerdodervel://islem?tur=sikistir&k=" + anahtar +
                                                         "&p=" + (klasor / "yeni.txt").string()});
}

TEST_F(EklentiTiklamasi, OzelKarakterliYolModeleAynenUlasir) {
    Model m;
    ASSERT_FALSE(m.u.eklentiAnahtari().isEmpty());  // the application makes the key the plug-in reads
    const fs::path klasorYolu = klasor / "Yeni + eski & #1 %41 = ?";
    const fs::path dosya = klasorYolu / "Çılgın şey: ĞÜŞİÖÇ ğüşıöç 100% + & # = ? ; ~.txt";
    yardimci::yaz(dosya, "x");
    const auto gonderilen = tikla(Secim({dosya, klasorYolu}), "Zerdo ile Sıkıştır");
    ASSERT_EQ(gonderilen.size(), 1u);
    m.u.islemAdresi(QUrl(QString::fromStdString(gonderilen[0])));
    ASSERT_EQ(m.u.isler().size(), 1);
    EXPECT_EQ(m.u.isler()[0]->tur, IsTuru::sikistir);
    EXPECT_EQ(m.u.isler()[0]->ogeler, (std::vector<fs::path>{dosya, klasorYolu}));
}

TEST_F(EklentiTiklamasi, AnahtarOkunamazsaBosGider) {
    // Each case leaves the suite file so; the URL then carries an empty key.
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
    };
    const std::vector<Durum> durumlar = {
        {"dosya yok", [] {}},
        {"anahtar yok", [] { anahtarDosyasi("[General]\nbaska=1\n"); }},
        {"grup yok", [] { anahtarDosyasi("anahtar=" + anahtar + "\n"); }},
        {"bozuk dosya", [] { anahtarDosyasi(std::string("\0\xff[General\n=", 12)); }},
        {"çok büyük dosya", [] { anahtarDosyasi("[General]\nanahtar=" + anahtar + "\n" + std::string(70000, '#')); }},
        {"boru", [] {
             fs::create_directories(grupDosyasi().parent_path());
             ASSERT_EQ(::mkfifo(grupDosyasi().c_str(), 0600), 0);
         }},
        {"sembolik bağ", [this] {
             yardimci::yaz(klasor / "baska.ini", "[General]\nanahtar=" + anahtar + "\n");
             fs::create_directories(grupDosyasi().parent_path());
             fs::create_symlink(klasor / "baska.ini", grupDosyasi());
         }},
    };
    yardimci::yaz(klasor / "a.txt", "a");
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        std::error_code yoksay;
        fs::remove(grupDosyasi(), yoksay);
        d.hazirla();
        EXPECT_EQ(tikla(Secim({klasor / "a.txt"}), "Zerdo ile Sıkıştır"),
                  std::vector<std::string>{"zerdodervel://islem?tur=sikistir&k=&p=" + (klasor / "a.txt").string()});
    }
}

TEST_F(EklentiTiklamasi, AnahtarsizAdresIsBaslatmaz) {
    yardimci::yaz(klasor / "a.txt", "a");
    const auto gonderilen = tikla(Secim({klasor / "a.txt"}), "Zerdo ile Sıkıştır");
    ASSERT_EQ(gonderilen.size(), 1u);
    Model m;
    ASSERT_FALSE(m.u.eklentiAnahtari().isEmpty());
    m.u.islemAdresi(QUrl(QString::fromStdString(gonderilen[0])));
    EXPECT_TRUE(m.u.isler().isEmpty());
}

TEST_F(EklentiTiklamasi, BuyukSecimBirProgramArgumaninaSigar) {
    // 4000 items whose URL would pass the 128 KiB a program argument may have: the URL keeps as
    // many as fit, in order, and the model takes its first 500.
    Model m;
    ASSERT_FALSE(m.u.eklentiAnahtari().isEmpty());
    const std::string uzunAd(60, 'u');
    std::vector<fs::path> yollar;
    for (int i = 0; i < 4000; ++i) {
        yollar.push_back(klasor / (uzunAd + std::to_string(i)));
        yardimci::yaz(yollar.back(), "");
    }
    const auto gonderilen = tikla(Secim(yollar), "Zerdo ile Sıkıştır");
    ASSERT_EQ(gonderilen.size(), 1u);
    EXPECT_LT(gonderilen[0].size(), 128u * 1024u);
    const QUrlQuery sorgu{QUrl(QString::fromStdString(gonderilen[0]))};
    const auto gelen = sorgu.allQueryItemValues("p", QUrl::FullyDecoded);
    ASSERT_GE(gelen.size(), 500);
    ASSERT_LT(gelen.size(), 4000);
    for (qsizetype i = 0; i < gelen.size(); ++i) ASSERT_EQ(gelen[i].toStdString(), yollar[i].string()) << i;
    m.u.islemAdresi(QUrl(QString::fromStdString(gonderilen[0])));
    ASSERT_EQ(m.u.isler().size(), 1);
    EXPECT_EQ(m.u.isler()[0]->ogeler, std::vector<fs::path>(yollar.begin(), yollar.begin() + 500));
}

TEST_F(EklentiTiklamasi, UTF8OlmayanAdBaytBaytGider) {
    const fs::path dosya = klasor / "eski\xfd\xfe.zip";
    yardimci::yaz(dosya, "x");
    EXPECT_EQ(tikla(Secim({dosya}), "Zerdo ile Çıkar"),
              std::vector<std::string>{"zerdodervel://islem?tur=cikar&k=&p=" + klasor.yol().string() +
                                       "/eski%FD%FE.zip"});
}
