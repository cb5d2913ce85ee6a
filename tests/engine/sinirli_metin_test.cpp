/*
 * Tests SinirliMetin, which gathers text added in chunks. The first test checks three things: a
 * backspace erases the previous character even across chunks, a multibyte UTF-8 character is
 * erased as one, and erasing stops at a line start. The second test checks that with a bound of
 * 100, a flood keeps only a head and a tail, at most 201 bytes in all, and that shorter text stays
 * whole.
 */
#include "sinirli_metin.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

TEST(SinirliMetin, GeriSilmeUcbirimdekiGibi) {
    struct {
        const char* ad;
        std::vector<std::string> parcalar;
        std::string beklenen;
    } durumlar[] = {
        {"silinen yüzde", {"  0%\b\b\b\b    \b\b\b\bERROR: x\n"}, "ERROR: x\n"},
        {"parçalar arasında", {" 12% - ", "Öğe.tar", "\b\b\b\b\b\b\b\b\b\b\b\b\b\b", "son"}, "son"},
        {"çok baytlı karakter tek silinir", {"aşı\b\b"}, "a"},
        {"satır başından geri gitmez", {"bir\n\b\biki"}, "bir\niki"},
        {"geri silme yoksa aynen", {"ilk satır\n", "ikinci"}, "ilk satır\nikinci"},
    };
    for (const auto& d : durumlar) {
        SinirliMetin m;
        // Chunks are added in order, so backspaces in a later chunk erase text that came in
        // earlier ones.
        for (const auto& p : d.parcalar) m.ekle(p);
        EXPECT_EQ(m.metin(), d.beklenen) << d.ad;
    }
}

TEST(SinirliMetin, BasVeSonSatirSinirindaKalir) {
    SinirliMetin m(100);
    m.ekle("ilk satır ayrıntı\n");
    // 10,000 middle lines far exceed the bound, so only the last few can survive in the tail.
    for (int i = 0; i < 10'000; ++i) m.ekle("orta satır " + std::to_string(i) + "\n");
    m.ekle("son satır\n");
    const std::string metin = m.metin();
    EXPECT_LE(metin.size(), 201u);
    EXPECT_TRUE(metin.starts_with("ilk satır ayrıntı\n")) << metin;
    EXPECT_TRUE(metin.ends_with("orta satır 9999\nson satır\n")) << metin;
    // Only the head may end inside a line; the tail begins with a whole one.
    int yarim = 0;
    std::istringstream satirlar(metin);
    for (std::string s; std::getline(satirlar, s);)
        yarim +=
            !(s == "ilk satır ayrıntı" || s == "son satır" || std::regex_match(s, std::regex("orta satır [0-9]+")));
    EXPECT_LE(yarim, 1) << metin;
    // Under the bound nothing is cut.
    SinirliMetin kisa(100);
    kisa.ekle(std::string(150, 'a'));
    // 150 bytes stay within the roughly 200 bytes of head and tail allowed above, so the text
    // comes back unchanged.
    EXPECT_EQ(kisa.metin(), std::string(150, 'a'));
}
