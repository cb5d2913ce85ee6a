#include "desen.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Patterns made once, like the program's own; a pattern serves several cases, so each thread's
// matcher for it is reused across texts, after a match and after none.
const desen::Kalip sayili(R"(\.\d{3}$)");
const desen::Kalip eskiRar(R"(\.r\d{2}$)");
const desen::Kalip eskiRarHarfsiz(R"(\.r\d{2}$)", true);
const desen::Kalip yeniRar(R"(\.part(\d+)\.rar$)", true);
const desen::Kalip bozuk(R"(\.(\d{3}$)");
const desen::Kalip parca(R"(\.(part\d+\.rar|r\d{2}|z\d{2}|\d{3})$)", true);
const desen::Kalip parcaSonlu(R"(\.(part\d+\.rar|r\d{2}|z\d{2}|\d{3})$)", true, "0123456789rR");

struct Durum {
    const char* ad;
    const desen::Kalip& kalip;
    std::string metin;
    std::optional<std::pair<std::size_t, std::size_t>> beklenen;
};

// A copy of the text is searched, gone before the next search.
std::optional<std::pair<std::size_t, std::size_t>> ara(const Durum& d) {
    auto e = d.kalip.ara(std::string(d.metin));
    if (!e) return std::nullopt;
    return std::pair{e->bas, e->son};
}

// The same pattern with and without letter case, ICU's meaning of \d, byte offsets behind
// multi-byte letters, and a pattern ICU refuses (searched twice: a refusal stays a refusal).
std::span<const Durum> durumlar() {
    static const Durum d[]{
        {"düz", sayili, "Film.7z.004", std::pair{7, 11}},
        {"harf duyarlı", eskiRar, "a.R05", std::nullopt},
        {"harf duyarsız", eskiRarHarfsiz, "a.R05", std::pair{1, 5}},
        {"Arapça rakamlar", sayili, "x.\u0661\u0662\u0663", std::pair{1, 8}},
        {"çok baytlı önek", yeniRar, "Güneş.part2.rar", std::pair{7, 17}},
        {"eşleşme yok", sayili, "notlar.txt", std::nullopt},
        {"boş metin", sayili, "", std::nullopt},
        {"eşleşmeden sonra", sayili, "b.123", std::pair{1, 5}},
        {"geçersiz kalıp", bozuk, "a.001", std::nullopt},
        {"geçersiz kalıp yine", bozuk, "a.001", std::nullopt},
    };
    return d;
}

}  // namespace

TEST(Desen, IcuAnlamiVeBaytKonumlari) {
    for (const auto& d : durumlar()) EXPECT_EQ(ara(d), d.beklenen) << d.ad;
}

// Compiled patterns are shared by every thread: searches at the same time from several threads,
// each making its own matchers as it starts, all get the answers one thread alone gets.
TEST(Desen, IpliklerAyniKaliplariBirlikteKullanir) {
    constexpr int iplikSayisi = 8, tur = 200;
    std::vector<int> yanlis(iplikSayisi, 0);
    std::vector<std::thread> iplikler;
    for (int i = 0; i < iplikSayisi; ++i)
        iplikler.emplace_back([i, &yanlis] {
            for (int t = 0; t < tur; ++t)
                for (const auto& d : durumlar())
                    if (ara(d) != d.beklenen) ++yanlis[i];
        });
    for (auto& t : iplikler) t.join();
    for (int i = 0; i < iplikSayisi; ++i) EXPECT_EQ(yanlis[i], 0) << "iplik " << i;
}

// A pattern told how its matches end answers as the same pattern searched every time: at once for
// a text ending in another ASCII character, and by searching where $ may still match (before a
// final line break, after a last character beyond ASCII).
TEST(Desen, SonlarAramaylaAyniSonucuVerir) {
    const std::string metinler[]{
        "Film.7z.004",     "a.PART2.RAR",     "b.z01",
        "notlar.txt",      "a00001.zip",      "",
        "a.001\n",         "a.001\r",         "a.001\r\n",
        "a.001\v",         "a.001\f",         "a.001\u0085",
        "a.001\u2028",     "a.001 ",          "x.\u0661\u0662\u0663",
        "x.r\u0660\u0661", "Güneş.part3.rar", "a.00x",
    };
    for (const auto& m : metinler) {
        const auto bir = parca.ara(m), iki = parcaSonlu.ara(m);
        EXPECT_EQ(bir.has_value(), iki.has_value()) << m;
        if (bir && iki) {
            EXPECT_EQ(std::pair(bir->bas, bir->son), std::pair(iki->bas, iki->son)) << m;
        }
    }
    EXPECT_TRUE(parcaSonlu.ara("a.001\n"));  // $ before the final line break
    EXPECT_FALSE(parcaSonlu.ara("a00001.zip"));
}
