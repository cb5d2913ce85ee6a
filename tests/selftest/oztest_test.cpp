#include "oztest.h"
#include "metin.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;

namespace {
// Runs the battery with TMPDIR pointed at a fresh folder, so leftovers can be seen.
struct Kosu {
    std::string cikti;
    int durum;
    std::set<std::string> kalan;
};
Kosu kos(const std::optional<fs::path>& motor) {
    GeciciKlasor gecici;
    ::setenv("TMPDIR", gecici.yol().c_str(), 1);
    std::ostringstream o;
    int durum = OzTest::calistir(o, motor);
    ::unsetenv("TMPDIR");
    return {o.str(), durum, yardimci::agac(gecici.yol())};
}
}  // namespace

TEST(OzTest, GercekMotorlaHepsiGecerKokKalmaz) {
    auto k = kos(std::optional<fs::path>("/usr/bin/7zz"));
    EXPECT_EQ(k.durum, 0) << k.cikti;
    EXPECT_TRUE(k.cikti.ends_with("— 24 geçti, 0 kaldı\n")) << k.cikti;
    std::size_t tik = 0;
    for (std::size_t i = 0; (i = k.cikti.find("✓ ", i)) != std::string::npos; ++i) ++tik;
    EXPECT_EQ(tik, 24u);
    EXPECT_EQ(k.cikti.find("✗"), std::string::npos);
    EXPECT_NE(k.cikti.find("✓ İptal: yarım dosya bırakmıyor\n"), std::string::npos);
    EXPECT_TRUE(k.kalan.empty());
}

TEST(OzTest, MotorYoksaBeklenmeyenHata) {
    auto k = kos(std::nullopt);
    EXPECT_EQ(k.cikti,
              "✗ Beklenmeyen hata — Sıkıştırma motoru bulunamadı. Uygulamayı yeniden indirin.\n"
              "— 0 geçti, 1 kaldı\n");
    EXPECT_EQ(k.durum, 1);
    EXPECT_TRUE(k.kalan.empty());
}

TEST(OzTest, OzetlerNfcAnahtarlarVeHaricler) {
    GeciciKlasor k;
    yardimci::yaz(k / metin::nfd("Ödev") / metin::nfd("şık.txt"), "abc");
    yardimci::yaz(k / ".DS_Store", "x");
    yardimci::yaz(k / "bos", "");
    auto o = OzTest::ozetler(k.yol(), {".DS_Store"});
    EXPECT_EQ(o, (std::map<std::string, std::string>{
                     {"/Ödev/şık.txt", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                     {"/bos", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"}}));
}
