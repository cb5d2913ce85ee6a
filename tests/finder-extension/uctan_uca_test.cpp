// From the context menu to the archive: the plug-in's URL goes through GIO's handler to the real
// zerdo-arsiv, which runs in batch mode here (no display), checks the URL and runs the job.
// GIO before Qt: Qt's "signals" keyword would break GIO's headers.
#include "nautilus_yardimci.h"

#include "model_yardimci.h"

#include <gtest/gtest.h>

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

    // Clicks the command on the items; true when exactly one URL went to the program.
    bool tikla(const std::vector<fs::path>& yollar, const std::string& baslik) {
        Secim secim(yollar);
        Ogeler ogeler(nautilus_menu_provider_get_file_items(saglayici(), secim.liste()));
        return ogeler.tikla(baslik) && gonderilenler(1).size() == 1;
    }
    static std::string cikti() { return yardimci::oku(kayitDosyasi().string() + ".cikti"); }

    yardimci::GeciciKlasor klasor;
};

}  // namespace

TEST_F(UctanUca, OzelKarakterliAdSikistirilirVeCikarilir) {
    // The program makes the key on its first start; here its own code makes it beforehand.
    ASSERT_FALSE(Uygulama::eklentiAnahtari(QString::fromStdString(grupDosyasi().string())).isEmpty());
    const std::string ad = "Çılgın + & # %41 = ? ; dosya ĞÜŞİÖÇ ğüşıöç";
    yardimci::yaz(klasor / (ad + ".txt"), "içerik");

    ASSERT_TRUE(tikla({klasor / (ad + ".txt")}, "Zerdo ile Sıkıştır"));
    EXPECT_EQ(cikisDurumlari(), std::vector<std::string>{"0"}) << cikti();
    ASSERT_TRUE(fs::is_regular_file(klasor / (ad + ".zip"))) << cikti();

    // Back out of the new archive: nothing is overwritten, so the copy lands beside the original.
    ASSERT_TRUE(tikla({klasor / (ad + ".zip")}, "Zerdo ile Çıkar"));
    EXPECT_EQ(cikisDurumlari(), std::vector<std::string>{"0"}) << cikti();
    EXPECT_EQ(yardimci::oku(klasor / (ad + " 2.txt")), "içerik") << cikti();
}

TEST_F(UctanUca, AnahtarsizAdresIsBaslatmaz) {
    // Before the program has ever run there is no key: the URL carries an empty one.
    yardimci::yaz(klasor / "a.txt", "a");
    ASSERT_TRUE(tikla({klasor / "a.txt"}, "Zerdo ile Sıkıştır"));
    EXPECT_EQ(cikisDurumlari(), std::vector<std::string>{"2"}) << cikti();  // batch mode: no job
    EXPECT_EQ(yardimci::agac(klasor.yol()), std::set<std::string>{"a.txt"});
}
