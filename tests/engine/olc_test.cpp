/*
 * Checks the engine helpers that need no listing: measuring a selection's bytes and how many are
 * already compressed, telling compressed formats by extension, writing sizes in Turkish decimal
 * units, deleting an archive's numbered volumes, and failing verification on any nonzero exit.
 */
#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;
using yardimci::yaz;

TEST(Olc, CopSayilmazSikismisAyrilir) {
    GeciciKlasor k;
    yaz(k / "d" / "a.txt", std::string(10, 'a'));
    yaz(k / "d" / "foto.JPG", std::string(1000, 'j'));
    yaz(k / "d" / ".DS_Store", std::string(6148, 'x'));
    yaz(k / "d" / "._a.txt", std::string(4096, 'x'));
    yaz(k / "d" / "alt" / "b.mp4", std::string(500, 'm'));
    fs::create_symlink(k / "d" / "foto.JPG", k / "d" / "bag.jpg");  // a link is not a regular file
    yaz(k / "tek.zip", std::string(7, 'z'));
    // Only 10 + 1000 + 500 = 1510 bytes count; the .DS_Store, the ._ file and the link are left
    // out. The JPG and MP4 make up the 1500 compressed bytes, and a missing path adds nothing.
    EXPECT_EQ(Motor::olc({k / "d"}), (Motor::Olcum{1510, 1500}));
    EXPECT_EQ(Motor::olc({k / "d", k / "tek.zip", k / "yok"}), (Motor::Olcum{1517, 1507}));
    EXPECT_EQ(Motor::olc({k / "d" / ".DS_Store"}), (Motor::Olcum{}));
    EXPECT_EQ(Motor::olc({}), (Motor::Olcum{}));
}

// A name's extension, as the names of compressed formats are told apart: its last dot on, except
// a leading dot; letters in any case.
TEST(Olc, SikismisUzantisiAdinSonNoktasindan) {
    const struct {
        const char* ad;
        std::int64_t sikismis;
    } durumlar[] = {
        {"a.ZIP", 5}, {"a.tar.gz", 5}, {"a.zip.txt", 0}, {".zip", 0}, {"..zip", 5}, {"zip", 0},
        {"a.", 0},    {"a..", 0},      {"Ö.JPEG", 5},    {"x.İ", 0},  {"x.7z", 5},
    };
    for (const auto& d : durumlar) {
        Motor::Olcum o;
        // say always adds the size to the total, and to the compressed part only for a compressed
        // extension: "..zip" counts because its second dot starts the extension, while ".zip" is
        // only a leading dot.
        o.say(d.ad, 5);
        EXPECT_EQ(o, (Motor::Olcum{5, d.sikismis})) << d.ad;
    }
}

// Sizes use powers of 1000 and a decimal comma, and any nonzero size shows at least 1 KB. Rounding
// can move a size up a unit: 999 600 bytes is 999,6 KB, shown as 1 MB. Past TB the number just
// grows.
TEST(Boyut, TurkceOndalikBirimler) {
    struct {
        std::int64_t bayt;
        const char* metin;
    } durumlar[] = {
        {0, "0 KB"},
        {1, "1 KB"},
        {999, "1 KB"},
        {1000, "1 KB"},
        {640'000, "640 KB"},
        {999'499, "999 KB"},
        {999'600, "1 MB"},
        {2'100'000, "2,1 MB"},
        {10'000'000, "10 MB"},
        {10'040'000, "10 MB"},
        {999'960'000, "1 GB"},
        {1'250'000'000, "1,25 GB"},
        {1'200'000'000, "1,2 GB"},
        {3'000'000'000'000, "3 TB"},
        {2'345'000'000'000'000, "2345 TB"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(Motor::boyut(d.bayt), d.metin) << d.bayt;
}

TEST(Temizle, ParcalarArsivOlmasaDaSilinir) {
    GeciciKlasor k;
    for (auto ad : {"Arşiv.7z.001", "Arşiv.7z.002", "Arşiv.7z.1", "Başka.7z"}) yaz(k / ad, "x");
    // With true, the .001 and .002 volumes are deleted even though Arşiv.7z itself never existed;
    // .7z.1 stays. A missing file throws nothing.
    Motor::temizle(k / "Arşiv.7z", true);
    EXPECT_EQ(yardimci::agac(k.yol()), (std::set<std::string>{"Arşiv.7z.1", "Başka.7z"}));
    Motor::temizle(k / "Başka.7z", false);
    Motor::temizle(k / "yok.7z", true);
    EXPECT_EQ(yardimci::agac(k.yol()), std::set<std::string>{"Arşiv.7z.1"});
}

TEST(Dogrula, SifirDisindakiHerDurumBasarisiz) {
    GeciciKlasor k;
    yaz(k / "a.txt", "a");
    Surec s;
    auto arsiv = Motor::sikistir({k / "a.txt"}, k / "a.zip", {}, s, {}).front();
    EXPECT_NO_THROW(Motor::dogrula(arsiv, "", s, {}));
    // This script prints only a warning and exits with 1, yet the check still fails.
    Surec uyari(yardimci::betik(k / "uyari", "echo 'WARNING: bir uyarı' >&2; exit 1"));
    try {
        Motor::dogrula(arsiv, "", uyari, {});
        ADD_FAILURE();
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.aciklama(), "Doğrulama başarısız: İşlem tamamlanamadı (kod 1).");  // never 7zz's words
    }
    yaz(k / "bozuk.zip", std::string(100, 'x'));
    try {
        Motor::dogrula(k / "bozuk.zip", "", s, {});
        ADD_FAILURE();
    } catch (const MotorHatasi& h) {
        EXPECT_TRUE(h.aciklama().starts_with("Doğrulama başarısız: ")) << h.aciklama();
    }
}
