// The walk before compression: what stays out and which names the archive holds in NFC.
#include "metin.h"
#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    EXPECT_EQ(t.yeniAdlar, (std::unordered_map<std::string, std::string>{
                               {o, "Ödev"}, {o + "/" + nfd("ağaç.txt"), "ağaç.txt"}, {o + "/" + nfd("bağ"), "bağ"},
                               {o + "/alt/" + nfd("çiçek"), "çiçek"}}));
    EXPECT_EQ(Motor::yeniYol(t, o + "/alt/" + nfd("çiçek")), "Ödev/alt/çiçek");
    EXPECT_EQ(Motor::yeniYol(t, o + "/" + nfd("İçerik")), "Ödev/" + nfd("İçerik"));
    EXPECT_EQ(Motor::yeniYol(t, "x"), "x");
    EXPECT_FALSE(Motor::tara(Motor::yerlesim({k / "x"})).eksikVar());
}
