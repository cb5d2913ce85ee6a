// Names reach 7zz as they are: never as patterns, switches or list files, however many there are.
#include "metin.h"
#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using yardimci::agac;
using yardimci::GeciciKlasor;
using yardimci::oku;
using yardimci::yaz;

namespace {

const SikistirmaAyari zip{ArsivBicimi::zip, Seviye::normal, "", ZipSifre::aes, true, 0, true};
const SikistirmaAyari yedi{ArsivBicimi::yedi, Seviye::normal, "", ZipSifre::aes, true, 0, true};

}  // namespace

// Each name matches only itself in every step: compressing "*" takes no neighbour, testing
// "a*.zip" tests no "ab.zip", extracting "*.zip" extracts no other archive, and a target folder
// whose name holds "*" (which 7zz would replace with the archive's name) receives the result.
TEST(Aynen, JokerVeAnahtarBenzeriAdlar) {
    const std::vector<std::string> adlar{"*", "?", "[a]", "-rf", "@x", "a*"};
    for (const auto& ayar : {zip, yedi}) {
        const std::string uz = bicimUzantisi(ayar.bicim);
        SCOPED_TRACE(uz);
        GeciciKlasor k;
        for (const auto& ad : adlar) yaz(k / "kaynak" / ad, "içerik " + ad);
        yaz(k / "kaynak" / "sifreler.txt", "gizli");
        yaz(k / "kaynak" / "ab", "ab");
        fs::create_directories(k / "arsivler");
        yaz(k / "arsivler" / ("ab." + uz), "bozuk bir komşu");  // would fail any test that reads it
        for (const auto& ad : adlar) {
            SCOPED_TRACE(ad);
            const auto arsiv = k / "arsivler" / (ad + "." + uz);
            Surec s;
            auto dosyalar = Motor::sikistir({k / "kaynak" / ad}, arsiv, ayar, s, {});
            ASSERT_EQ(dosyalar, std::vector<fs::path>{arsiv});
            EXPECT_NO_THROW(Motor::dogrula(arsiv, "", s, {}));
            const auto hedef = k / "açılan*" / ad;
            EXPECT_EQ(Motor::cikar(arsiv, hedef, std::nullopt, s, {}), hedef / ad);
            EXPECT_EQ(agac(hedef), std::set<std::string>{ad});
            EXPECT_EQ(oku(hedef / ad), "içerik " + ad);
        }
        EXPECT_EQ(agac(k / "açılan*").size(), 2 * adlar.size());  // nothing went anywhere else
        EXPECT_FALSE(fs::exists(k / "açılan"));
    }
}

// A selection of any size reaches 7zz whole: 2 × 33,000 files under long folder names are far
// more than the kernel lets one command line carry. One decomposed name among them is stored in
// NFC, in an archive with more entries than a plain ZIP directory counts (ZIP64).
TEST(Aynen, BuyukSecimTamGecer) {
    GeciciKlasor k;
    const std::string uzun(120, 'u');
    std::vector<fs::path> ogeler;
    for (const char* onek : {"bir", "iki"}) {
        const fs::path klasor = k / (onek + uzun) / uzun;
        fs::create_directories(klasor);
        for (int i = 0; i < 33'000; ++i) {
            ogeler.push_back(klasor / (std::string(onek) + "-" + std::to_string(i) + ".txt"));
            std::ofstream(ogeler.back()) << i;
        }
    }
    yaz(ogeler.back().parent_path() / metin::nfd("Ödev.txt"), "ödev");
    ogeler.push_back(ogeler.back().parent_path() / metin::nfd("Ödev.txt"));
    const auto arsiv = k / "Büyük.zip";
    Surec s;
    Motor::sikistir(ogeler, arsiv, {ArsivBicimi::zip, Seviye::paketle}, s, {});
    auto liste = s.listele({"l", "-ba", "-spd", "--", arsiv.string()});
    ASSERT_EQ(liste.kod, 0) << liste.hataMetni;
    EXPECT_EQ(std::count(liste.cikti.begin(), liste.cikti.end(), '\n'), 66'001);
    EXPECT_NE(liste.cikti.find(" Ödev.txt\n"), std::string::npos);
    EXPECT_NO_THROW(Motor::dogrula(arsiv, "", s, {}));
}

// Two sources with one name (in NFC) from different folders both reach the archive, under their
// paths from the folder that holds them all; a source given twice is archived once.
TEST(Aynen, AyniAdliKaynaklarIkisiDeGirer) {
    GeciciKlasor k;
    const std::string nfd = metin::nfd("Ödev.txt"), nfc = "Ödev.txt";
    yaz(k / "proje" / "d1" / "x.txt", "bir");
    yaz(k / "proje" / "d2" / "x.txt", "iki");
    yaz(k / "proje" / "d2" / "alt" / nfd, "ayrışık");
    yaz(k / "proje" / "d1" / nfc, "birleşik");
    yaz(k / "proje" / "tek.txt", "tek");
    const auto p = k / "proje";
    struct Durum {
        const char* ad;
        std::vector<fs::path> ogeler;
        std::map<std::string, std::string> beklenen;  // what the gathering folder holds
    } durumlar[] = {
        {"aynı ad",
         {p / "d1" / "x.txt", p / "d2" / "x.txt", p / "tek.txt"},
         {{"d1/x.txt", "bir"}, {"d2/x.txt", "iki"}, {"tek.txt", "tek"}}},
        {"NFC'de aynı ad",
         {p / "d2" / "alt" / nfd, p / "d1" / nfc},
         {{"d2/alt/" + nfc, "ayrışık"}, {"d1/" + nfc, "birleşik"}}},
        {"iki kez verilen",
         {p / "d1" / "x.txt", p / "d2" / ".." / "d1" / "x.txt", p / "tek.txt"},
         {{"x.txt", "bir"}, {"tek.txt", "tek"}}},
    };
    for (const auto& ayar : {zip, yedi}) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE(bicimUzantisi(ayar.bicim) + " " + d.ad);
            GeciciKlasor h;
            const auto arsiv = h / ("A." + bicimUzantisi(ayar.bicim));
            Surec s;
            ASSERT_NO_THROW(Motor::sikistir(d.ogeler, arsiv, ayar, s, {}));
            EXPECT_EQ(yardimci::icerik(Motor::cikar(arsiv, h / "cikar", std::nullopt, s, {})), d.beklenen);
        }
    }
}
