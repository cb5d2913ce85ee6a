#include "desen.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct Durum {
    const char* ad;
    const char* kalip;
    std::string metin;
    bool harfDuyarsiz;
    std::optional<std::pair<std::size_t, std::size_t>> beklenen;
};

std::optional<std::pair<std::size_t, std::size_t>> ara(const Durum& d) {
    auto e = desen::ara(d.kalip, d.metin, d.harfDuyarsiz);
    if (!e) return std::nullopt;
    return std::pair{e->bas, e->son};
}

// The same pattern with and without letter case, ICU's meaning of \d, byte offsets behind
// multi-byte letters, and a pattern ICU refuses (twice: a refusal is remembered, not retried).
const std::vector<Durum>& durumlar() {
    static const std::vector<Durum> d{
        {"düz", R"(\.\d{3}$)", "Film.7z.004", false, std::pair{7, 11}},
        {"harf duyarlı", R"(\.r\d{2}$)", "a.R05", false, std::nullopt},
        {"harf duyarsız", R"(\.r\d{2}$)", "a.R05", true, std::pair{1, 5}},
        {"Arapça rakamlar", R"(\.\d{3}$)", "x.\u0661\u0662\u0663", false, std::pair{1, 8}},
        {"çok baytlı önek", R"(\.part(\d+)\.rar$)", "Güneş.part2.rar", true, std::pair{7, 17}},
        {"eşleşme yok", R"(\.\d{3}$)", "notlar.txt", false, std::nullopt},
        {"boş metin", R"(\.\d{3}$)", "", false, std::nullopt},
        {"geçersiz kalıp", R"(\.(\d{3}$)", "a.001", false, std::nullopt},
        {"geçersiz kalıp yine", R"(\.(\d{3}$)", "a.001", false, std::nullopt},
    };
    return d;
}

}  // namespace

TEST(Desen, IcuAnlamiVeBaytKonumlari) {
    for (const auto& d : durumlar()) EXPECT_EQ(ara(d), d.beklenen) << d.ad;
}

// Compiled patterns are shared by every thread: searches at the same time from several threads,
// the first of them compiling, all get the answers one thread alone gets.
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
