// What a click starts: the program's service, found on PATH (a stub here), with the selection on
// its standard input and nothing but the service's name in its arguments.
#include "nautilus_yardimci.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <utility>

using namespace nautilusTesti;
namespace fs = std::filesystem;

namespace {

const std::string sikistirServisi = "--servis-sikistir --girdiden";
const std::string cikarServisi = "--servis-ac --girdiden";
const std::string icineBakServisi = "--icine-bak --girdiden";

// Selects the items, clicks the command labelled `baslik` and returns the launches' arguments.
std::vector<std::string> tikla(const Secim& secim, const std::string& baslik) {
    Ogeler ogeler(nautilus_menu_provider_get_file_items(saglayici(), secim.liste()));
    EXPECT_TRUE(ogeler.tikla(baslik)) << baslik;
    return gonderilenler(1);
}

std::vector<std::string> dizgeler(const std::vector<fs::path>& yollar) {
    return std::vector<std::string>(yollar.begin(), yollar.end());
}

struct EklentiTiklamasi : ::testing::Test {
    yardimci::GeciciKlasor klasor;
};

}  // namespace

TEST_F(EklentiTiklamasi, ArsivKomutlariServisleriSiradakiYollarlaBaslatir) {
    yardimci::yaz(klasor / "a.part1.rar", "1");
    yardimci::yaz(klasor / "a.part2.rar", "2");
    const std::vector<fs::path> yollar{klasor / "a.part2.rar", klasor / "a.part1.rar"};
    for (const auto& [baslik, servis] :
         {std::pair{"Zerdo ile Çıkar", cikarServisi}, std::pair{"Zerdo ile İçine Bak", icineBakServisi}}) {
        SCOPED_TRACE(baslik);
        EXPECT_EQ(tikla(Secim(yollar), baslik), std::vector<std::string>{servis});
        EXPECT_EQ(girdidekiYollar(), dizgeler(yollar));
    }
}

TEST_F(EklentiTiklamasi, SikistirTikladigiAndakiSecimiGonderir) {
    yardimci::yaz(klasor / "rapor.txt", "r");
    Secim secim({klasor / "rapor.txt"});
    Ogeler ogeler(nautilus_menu_provider_get_file_items(saglayici(), secim.liste()));
    fs::rename(klasor / "rapor.txt", klasor / "yeni.txt");
    secim.tasi(0, klasor / "yeni.txt");  // renamed while the menu was open
    ASSERT_TRUE(ogeler.tikla("Zerdo ile Sıkıştır"));
    EXPECT_EQ(gonderilenler(1), std::vector<std::string>{sikistirServisi});
    EXPECT_EQ(girdidekiYollar(), std::vector<std::string>{(klasor / "yeni.txt").string()});
}

TEST_F(EklentiTiklamasi, AdlarBaytBaytGider) {
    // Names that would be options, patterns, URL syntax or line breaks elsewhere, and bytes that
    // are not UTF-8: all are just paths on standard input.
    const fs::path klasorYolu = klasor / "Yeni + eski & #1 %41 = ?";
    std::vector<fs::path> yollar{klasorYolu};
    for (const char* ad : {"Çılgın şey: ĞÜŞİÖÇ ğüşıöç 100% + & # = ? ; ~.txt", "-rf", "@x", "*", "[a]", "iki\nsatır",
                           "zerdodervel:x", "eski\xfd\xfe.zip"}) {
        yollar.push_back(klasorYolu / ad);
        yardimci::yaz(yollar.back(), "x");
    }
    EXPECT_EQ(tikla(Secim(yollar), "Zerdo ile Sıkıştır"), std::vector<std::string>{sikistirServisi});
    EXPECT_EQ(girdidekiYollar(), dizgeler(yollar));
}

TEST_F(EklentiTiklamasi, AnahtarHicbirArgumandaYok) {
    // Whether or not the application has written its URL key yet, the launch is the same: the
    // first click after installing works, and no key is readable in the process list.
    const std::string anahtar(128, 'A');
    yardimci::yaz(klasor / "a.txt", "a");
    for (const bool anahtarVar : {false, true}) {
        SCOPED_TRACE(anahtarVar);
        std::error_code yoksay;
        fs::remove(grupDosyasi(), yoksay);
        if (anahtarVar) yardimci::yaz(grupDosyasi(), "[General]\nanahtar=" + anahtar + "\n");
        EXPECT_EQ(tikla(Secim({klasor / "a.txt"}), "Zerdo ile Sıkıştır"), std::vector<std::string>{sikistirServisi});
        EXPECT_EQ(girdidekiYollar(), std::vector<std::string>{(klasor / "a.txt").string()});
    }
}

TEST_F(EklentiTiklamasi, BuyukSecimlerButunGider) {
    // 600 items (more than a zerdodervel: URL takes), 300 long Turkish names (more than fits in one
    // program argument as a URL), and 20,000 items: every one arrives, in order.
    struct Durum {
        const char* ad;
        int sayi;
        std::string onEk;
    };
    for (const Durum& d :
         {Durum{"600 dosya", 600, "dosya "}, Durum{"300 uzun ad", 300, uzunAd()}, Durum{"20000 dosya", 20000, "d"}}) {
        SCOPED_TRACE(d.ad);
        yardimci::GeciciKlasor k;
        std::vector<fs::path> yollar;
        for (int i = 0; i < d.sayi; ++i) yollar.push_back(k / (d.onEk + std::to_string(i)));
        // The file infos need not exist on disk: the plug-in reads only their locations.
        EXPECT_EQ(tikla(Secim(yollar), "Zerdo ile Sıkıştır"), std::vector<std::string>{sikistirServisi});
        EXPECT_EQ(girdidekiYollar(), dizgeler(yollar));
    }
}
