#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {
struct Sonuc {
    int durum;
    std::string cikti;
};
Sonuc calistir(const std::string& argumanlar) {
    std::string komut = std::string(ZERDO_ARSIV) + " " + argumanlar + " 2>/dev/null";
    FILE* boru = ::popen(komut.c_str(), "r");
    std::string cikti;
    std::array<char, 4096> tampon;
    while (auto n = std::fread(tampon.data(), 1, tampon.size(), boru)) cikti.append(tampon.data(), n);
    int durum = ::pclose(boru);
    return {WIFEXITED(durum) ? WEXITSTATUS(durum) : -1, cikti};
}
}  // namespace

TEST(Baslat, AnahtarHerYerdeBulunur) {
    for (const char* args : {"--self-test", "a.zip --self-test", "--self-test b"}) {
        auto s = calistir(args);
        EXPECT_EQ(s.durum, 0) << args;
        EXPECT_TRUE(s.cikti.ends_with("— 24 geçti, 0 kaldı\n")) << args << "\n" << s.cikti;
    }
}

TEST(Baslat, BenzerAnahtarlarSecmez) {
    for (const char* args : {"--Self-test", "--self-test=1", "-self-test", ""}) {
        auto s = calistir(args);
        EXPECT_EQ(s.durum, 2) << args;
        EXPECT_EQ(s.cikti, "") << args;  // no battery line
    }
}
