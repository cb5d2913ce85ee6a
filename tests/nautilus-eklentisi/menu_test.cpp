// Which commands the plug-in offers for a selection, through the module loaded as Nautilus
// loads it.
#include "arsiv_turleri.h"
#include "nautilus_yardimci.h"
#include "yardimci.h"

#include <gtest/gtest.h>

using namespace nautilusTesti;

namespace {

const std::string sikistir = "Zerdo ile Sıkıştır";
const std::string cikar = "Zerdo ile Çıkar";
const std::string icineBak = "Zerdo ile İçine Bak";

std::vector<std::string> menu(const Secim& secim) {
    return Ogeler(nautilus_menu_provider_get_file_items(saglayici(), secim.liste())).basliklar();
}

}  // namespace

TEST(EklentiMenusu, YerelSecimlerAdlarinaGore) {
    // Names ending in "/" are folders; the rest are files. Both exist on disk.
    struct Durum {
        std::vector<std::string> adlar;
        std::vector<std::string> beklenen;
    };
    const std::vector<std::string> ikisi{sikistir, cikar, icineBak};
    const std::vector<std::string> yalnizSikistir{sikistir};
    const std::vector<Durum> durumlar = {
        {{"a.zip", "b.ISO"}, ikisi},
        {{"a.zip", "notes.txt"}, yalnizSikistir},
        {{"notes.txt", "a.zip"}, yalnizSikistir},
        {{"backup.7z.003"}, ikisi},
        {{"backup.R01"}, yalnizSikistir},
        {{"backup.r01"}, ikisi},
        {{"backup.z07"}, ikisi},
        // Listed extensions match in any case, the volume pattern in lower case only.
        {{"backup.Z01", "backup.R00"}, ikisi},
        {{"backup.Z02"}, yalnizSikistir},
        {{"photos/"}, yalnizSikistir},
        {{"old.zip/"}, ikisi},
        {{"Arşiv.TAR.GZ", "x.Tbz2", "y.cb7", "z.r00", "w.001"}, ikisi},
        // The application knows these three too; the menu does not offer to extract them.
        {{"a.tlz"}, yalnizSikistir},
        {{"a.z"}, yalnizSikistir},
        {{"a.taz"}, yalnizSikistir},
        // A leading dot hides a file, it is no extension; a trailing one leaves none.
        {{".zip"}, yalnizSikistir},
        {{"zip."}, yalnizSikistir},
        {{"x.0001"}, yalnizSikistir},
        {{"x.\xff\xfe.zip"}, ikisi},
    };
    yardimci::GeciciKlasor klasor;
    for (const auto& d : durumlar) {
        std::string iz;
        std::vector<std::filesystem::path> yollar;
        for (const auto& ad : d.adlar) {
            iz += ad + " ";
            const auto yol = klasor / ad;
            if (ad.back() == '/')
                std::filesystem::create_directories(yol);
            else
                yardimci::yaz(yol, "x");
            yollar.push_back(yol.string().back() == '/' ? yol.parent_path() : yol);
        }
        SCOPED_TRACE(iz);
        EXPECT_EQ(menu(Secim(yollar)), d.beklenen);
    }
}

// The plug-in's list is generated from the application's archive kinds: every extension of a
// kind in the context menus gets both commands, in upper case too; the others only compress.
TEST(EklentiMenusu, ArsivTurleriyleAyni) {
    yardimci::GeciciKlasor klasor;
    for (const auto& tur : arsivTurleri::oku(ZERDO_KAYNAK)) {
        for (const auto& uzanti : tur.uzantilar) {
            if (uzanti.find('.') != std::string::npos) continue;
            std::string buyuk = uzanti;
            for (char& c : buyuk) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            for (const std::string& ad : {"a." + uzanti, "b." + buyuk}) {
                yardimci::yaz(klasor / ad, "x");
                EXPECT_EQ(menu(Secim(std::vector<std::filesystem::path>{klasor / ad})).size(), tur.menu ? 3u : 1u)
                    << ad;
            }
        }
    }
}

TEST(EklentiMenusu, YerelOlmayanlarVeBosSecimHicbirSeyAlmaz) {
    yardimci::GeciciKlasor klasor;
    yardimci::yaz(klasor / "a.zip", "x");
    g_autoptr(GFile) yerel = g_file_new_for_path((klasor / "a.zip").c_str());
    g_autoptr(GFile) uzak = g_file_new_for_uri("sftp://sunucu/ev/a.zip");
    g_autoptr(GFile) cop = g_file_new_for_uri("trash:///a.zip");
    g_autoptr(GFile) son = g_file_new_for_uri("recent:///a.zip");
    struct Durum {
        const char* ad;
        std::vector<GFile*> konumlar;
    };
    const std::vector<Durum> durumlar = {
        {"uzak", {uzak}},
        {"çöp", {cop}},
        {"son kullanılanlar", {son}},
        {"yerel ve uzak", {yerel, uzak}},
        {"konumsuz", {nullptr}},
        {"yerel ve konumsuz", {yerel, nullptr}},
        {"boş", {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_TRUE(menu(Secim(d.konumlar)).empty());
    }
}

TEST(EklentiMenusu, KlasorArkaPlaniHicbirSeyAlmaz) {
    yardimci::GeciciKlasor klasor;
    Secim klasorun({klasor.yol()});
    auto* klasorBilgisi = NAUTILUS_FILE_INFO(klasorun.liste()->data);
    EXPECT_EQ(nautilus_menu_provider_get_background_items(saglayici(), klasorBilgisi), nullptr);
}
