// The walk before compression: what stays out and which names the archive holds in NFC.
#include "metin.h"
#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using metin::nfd;
using yardimci::GeciciKlasor;
using yardimci::yaz;

TEST(Tara, OzelDosyalarVeNfcAdlari) {
    GeciciKlasor k;
    const fs::path odev = k / nfd("Ödev");
    yaz(odev / nfd("ağaç.txt"), "a");
    yaz(odev / "İçerik", "birleşik");
    yaz(odev / nfd("İçerik"), "ayrışık");
    yaz(odev / "alt" / nfd("çiçek"), "ç");
    fs::create_symlink(nfd("ağaç.txt"), odev / nfd("bağ"));
    ASSERT_EQ(::mkfifo((odev / "fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((k / "boru").c_str(), 0644), 0);
    yaz(k / "x", "x");
    yaz(k / "Şey", "birleşik");
    yaz(k / nfd("Şey"), "ayrışık");
    const auto y = Motor::yerlesim({odev, k / "x", k / "yok", k / "boru", k / "Şey", k / nfd("Şey")});
    const auto t = Motor::tara(y);
    EXPECT_EQ(t.atlanan, (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(t.haric, std::vector<std::string>{nfd("Ödev") + "/fifo"});
    EXPECT_TRUE(t.eksikVar());
    const std::string o = nfd("Ödev");
    // "Şey" and "İçerik" are one name in NFC with a neighbour: both forms stay as they are.
    EXPECT_EQ(t.yeniAdlar, (std::unordered_map<std::string, std::string>{{o, "Ödev"},
                                                                         {o + "/" + nfd("ağaç.txt"), "ağaç.txt"},
                                                                         {o + "/" + nfd("bağ"), "bağ"},
                                                                         {o + "/alt/" + nfd("çiçek"), "çiçek"}}));
    EXPECT_EQ(Motor::yeniYol(t, o + "/alt/" + nfd("çiçek")), "Ödev/alt/çiçek");
    EXPECT_EQ(Motor::yeniYol(t, o + "/" + nfd("İçerik")), "Ödev/" + nfd("İçerik"));
    EXPECT_EQ(Motor::yeniYol(t, "x"), "x");
    EXPECT_FALSE(Motor::tara(Motor::yerlesim({k / "x"})).eksikVar());
}

// Sources of several folders sit at the top under their last names: only those names count,
// never the folders' names on the way to them.
TEST(Tara, KlasorlerdenKaynaklarinAdlari) {
    GeciciKlasor k;
    yaz(k / "a" / nfd("Ödev"), "a");
    yaz(k / nfd("Çanta") / "x", "x");
    yaz(k / "b", "b");
    yaz(k / nfd("Çanta") / nfd("ağaç"), "ağaç");
    const struct {
        const char* ad;
        std::vector<fs::path> ogeler;
        std::unordered_map<std::string, std::string> yeniAdlar;
    } durumlar[] = {
        {"kaynağın adı", {k / "a" / nfd("Ödev"), k / nfd("Çanta") / "x"}, {{nfd("Ödev"), "Ödev"}}},
        {"klasörünün adı", {k / "b", k / nfd("Çanta") / "x"}, {}},
        {"ikisi",
         {k / "a" / nfd("Ödev"), k / nfd("Çanta") / nfd("ağaç")},
         {{nfd("Ödev"), "Ödev"}, {nfd("ağaç"), "ağaç"}}},
    };
    for (const auto& d : durumlar) {
        const auto y = Motor::yerlesim(d.ogeler);
        ASSERT_FALSE(y.dizin) << d.ad;
        EXPECT_EQ(Motor::tara(y).yeniAdlar, d.yeniAdlar) << d.ad;
    }
}

// The walk counts the sources' sizes on its way, exactly as a separate measurement would.
TEST(Tara, BoyutlariOlcIleAyni) {
    GeciciKlasor k;
    yaz(k / "d" / "a.txt", std::string(10, 'a'));
    yaz(k / "d" / "foto.JPG", std::string(1000, 'j'));
    yaz(k / "d" / ".DS_Store", std::string(6148, 'x'));
    yaz(k / "d" / "._a.txt", std::string(4096, 'x'));
    yaz(k / "d" / "alt" / "b.mp4", std::string(500, 'm'));
    fs::create_symlink(k / "d" / "foto.JPG", k / "d" / "bag.jpg");
    ASSERT_EQ(::mkfifo((k / "d" / "alt" / "fifo").c_str(), 0644), 0);
    yaz(k / "tek.zip", std::string(7, 'z'));
    yaz(k / "dis" / "uzak.txt", std::string(30, 'u'));
    fs::create_symlink(k / "tek.zip", k / "zipe-bag");
    fs::create_symlink(k / "dis", k / "klasore-bag");
    // A source that is a link counts what it points at, under the link's own name.
    const struct {
        std::vector<fs::path> ogeler;
        Motor::Olcum beklenen;
    } durumlar[] = {
        {{k / "d"}, {1510, 1500}},
        {{k / "d", k / "tek.zip", k / "yok"}, {1517, 1507}},
        {{k / "d" / ".DS_Store"}, {}},
        {{k / "d" / "alt" / "fifo", k / "d" / "a.txt"}, {10, 0}},
        {{k / "zipe-bag", k / "klasore-bag"}, {37, 0}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(Motor::tara(Motor::yerlesim(d.ogeler)).olcum, d.beklenen) << d.ogeler.front();
        EXPECT_EQ(Motor::olc(d.ogeler), d.beklenen) << d.ogeler.front();
    }
}

// A selection large enough to be looked at from two threads gives what each source's own entry
// says, in its place: missing and special sources left out by their indexes, sizes counted as a
// separate measurement counts them, a folder walked and a link measured through. From one folder
// (looked up from it) and from two (each along its path).
TEST(Tara, BuyukSecimKaynaklariYerliYerinde) {
    GeciciKlasor k;
    yaz(k / "d" / "alt" / "ic.txt", std::string(11, 'i'));
    ASSERT_EQ(::mkfifo((k / "d" / "fifo").c_str(), 0644), 0);
    fs::create_symlink(k / "d" / "alt" / "ic.txt", k / "d" / "bag");
    yaz(k / "e" / "tek.txt", std::string(5, 't'));
    std::vector<fs::path> tekKlasor;
    for (int i = 0; i < 9000; ++i) {
        const fs::path yol = k / "d" / ("f" + std::to_string(i));
        if (i % 7 != 3) yaz(yol, std::string(static_cast<std::size_t>(i % 50), 'x'));
        tekKlasor.push_back(yol);
    }
    for (const char* ad : {"fifo", "bag", "alt"}) tekKlasor.insert(tekKlasor.begin() + 4500, k / "d" / ad);
    std::vector<fs::path> ikiKlasor = tekKlasor;
    ikiKlasor.push_back(k / "e" / "tek.txt");
    for (const auto& ogeler : {tekKlasor, ikiKlasor}) {
        const Motor::Yerlesim y = Motor::yerlesim(ogeler);
        ASSERT_EQ(y.dizin.has_value(), ogeler.size() == tekKlasor.size());
        std::vector<std::size_t> atlanan;
        for (std::size_t i = 0; i < ogeler.size(); ++i) {
            struct stat st {};
            if (::lstat(ogeler[i].c_str(), &st) != 0 || S_ISFIFO(st.st_mode)) atlanan.push_back(i);
        }
        const Motor::Tarama t = Motor::tara(y);
        EXPECT_EQ(t.atlanan, atlanan);
        EXPECT_EQ(t.olcum, Motor::olc(ogeler));
        EXPECT_GT(t.olcum.toplam, 9000 * 20);
    }
}
