// From the context menu to the archive: the plug-in starts the real zerdo-arsiv's service (through
// the stub on PATH), which runs in batch mode here (no display), reads the selection and runs the job.
// GIO before Qt: Qt's "signals" keyword would break GIO's headers.
#include "nautilus_yardimci.h"

#include "model_yardimci.h"

#include "surec.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <utility>

using namespace nautilusTesti;
namespace fs = std::filesystem;

namespace {

struct UctanUca : ::testing::Test {
    void SetUp() override {
        std::error_code yoksay;
        fs::remove(grupDosyasi(), yoksay);
        ::setenv("ZERDO_ILET", ZERDO_ARSIV, 1);
    }
    void TearDown() override { ::unsetenv("ZERDO_ILET"); }

    // Clicks the command on the items; true when the program was started exactly once.
    bool tikla(const std::vector<fs::path>& yollar, const std::string& baslik) {
        Secim secim(yollar);
        Ogeler ogeler(nautilus_menu_provider_get_file_items(saglayici(), secim.liste()));
        return ogeler.tikla(baslik) && gonderilenler(1).size() == 1;
    }
    static std::string cikti() { return yardimci::oku(kayitDosyasi().string() + ".cikti"); }

    yardimci::GeciciKlasor klasor;
};

}  // namespace

TEST_F(UctanUca, OzelAdlarSikistirilirIcineBakilirVeCikarilir) {
    // Each name with the end of its listing line (the listing shows bytes that are not UTF-8 as
    // replacement characters).
    const std::vector<std::pair<std::string, std::string>> adlar = {
        {"Çılgın + & # %41 = ? ; dosya ĞÜŞİÖÇ ğüşıöç", " ĞÜŞİÖÇ ğüşıöç.txt\n"},
        {"-rf \xfd\xfe [a] *", " [a] *.txt\n"},
    };
    for (const auto& [ad, satirSonu] : adlar) {
        SCOPED_TRACE(ad);
        yardimci::yaz(klasor / (ad + ".txt"), "içerik");

        ASSERT_TRUE(tikla({klasor / (ad + ".txt")}, "Zerdo ile Sıkıştır"));
        EXPECT_EQ(cikisDurumlari(), std::vector<std::string>{"0"}) << cikti();
        ASSERT_TRUE(fs::is_regular_file(klasor / (ad + ".zip"))) << cikti();

        // The listing without a display: one line, the entry's.
        ASSERT_TRUE(tikla({klasor / (ad + ".zip")}, "Zerdo ile İçine Bak"));
        EXPECT_EQ(cikisDurumlari(), std::vector<std::string>{"0"}) << cikti();
        const std::string liste = cikti();
        EXPECT_TRUE(liste.ends_with(satirSonu)) << liste;
        EXPECT_EQ(std::count(liste.begin(), liste.end(), '\n'), 1) << liste;

        // Back out of the new archive: nothing is overwritten, so the copy lands beside the original.
        ASSERT_TRUE(tikla({klasor / (ad + ".zip")}, "Zerdo ile Çıkar"));
        EXPECT_EQ(cikisDurumlari(), std::vector<std::string>{"0"}) << cikti();
        EXPECT_EQ(yardimci::oku(klasor / (ad + " 2.txt")), "içerik") << cikti();
    }
}

TEST_F(UctanUca, IlkTiklamaVeBuyukSecimlerButunSikistirilir) {
    // The program has never run here (no suite file, no key): the first click works all the same.
    // 600 files (more than a zerdodervel: URL takes) and 300 long Turkish names (more than one
    // program argument holds as a URL) all end up in the archive.
    struct Durum {
        const char* klasor;
        int sayi;
        std::string onEk;
    };
    for (const Durum& d : {Durum{"Altı yüz", 600, "dosya "}, Durum{"Uzun adlar", 300, uzunAd()}}) {
        SCOPED_TRACE(d.klasor);
        std::vector<fs::path> yollar;
        std::set<std::string> adlar;
        for (int i = 0; i < d.sayi; ++i) {
            const std::string ad = d.onEk + std::to_string(i) + ".txt";
            yollar.push_back(klasor / d.klasor / ad);
            yardimci::yaz(yollar.back(), ad);
            adlar.insert(ad);
        }
        std::error_code yoksay;
        fs::remove(grupDosyasi(), yoksay);
        ASSERT_TRUE(tikla(yollar, "Zerdo ile Sıkıştır"));
        EXPECT_EQ(cikisDurumlari(), std::vector<std::string>{"0"}) << cikti();

        const fs::path arsiv = klasor / d.klasor / "Arşiv.zip";
        ASSERT_TRUE(fs::is_regular_file(arsiv)) << cikti();
        yardimci::GeciciKlasor cikarilan;
        Surec s;
        s.calistir({"x", "-o" + cikarilan.yol().string(), arsiv.string()});
        EXPECT_EQ(yardimci::agac(cikarilan.yol()), adlar);
    }
}
