// Moving the user's files into a folder on another file system (a tmpfs of the test's own):
// what arrives keeps its dates, modes and links as mv keeps them; a move that cannot finish
// leaves the original whole and no half copy.
#include "tasima.h"
#include "yardimci.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;
using yardimci::TmpfsBaglama;
using yardimci::yaz;

namespace {

struct Kayit {
    mode_t kip;
    std::int64_t degisim;  // modification time, nanoseconds
    bool operator==(const Kayit&) const = default;
};

Kayit kayit(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return {st.st_mode, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

void zamanVer(const fs::path& p, std::int64_t saniye) {
    const timespec t[2] = {{saniye, 123'456'789}, {saniye, 123'456'789}};
    ::utimensat(AT_FDCWD, p.c_str(), t, AT_SYMLINK_NOFOLLOW);
}

}  // namespace

TEST(Tasima, BaskaDosyaSistemineTarihVeKiplerleBirlikte) {
    GeciciKlasor k;
    TmpfsBaglama disk(k / "disk");
    if (!disk.bagli) GTEST_SKIP() << "tmpfs bağlanamadı (root gerekir); dosya sistemleri arası taşıma denenemedi";

    const fs::path kaynak = k / "Proje";
    yaz(kaynak / "rapor.txt", "rapor");
    yaz(kaynak / "Gizli" / "not.txt", "not");
    fs::create_symlink("rapor.txt", kaynak / "bağ");
    ::chmod((kaynak / "rapor.txt").c_str(), 0640);
    ::chmod((kaynak / "Gizli").c_str(), 0500);  // read-only folder: still copied, then made read-only
    zamanVer(kaynak / "rapor.txt", 1'000'000'000);
    zamanVer(kaynak / "bağ", 1'100'000'000);
    zamanVer(kaynak / "Gizli" / "not.txt", 1'200'000'000);
    zamanVer(kaynak / "Gizli", 1'300'000'000);
    zamanVer(kaynak, 1'400'000'000);
    std::map<std::string, Kayit> once;
    for (const auto& ad : yardimci::agac(kaynak)) once[ad] = kayit(kaynak / ad);
    const Kayit kok = kayit(kaynak);

    const fs::path hedef = k / "disk" / "Proje";
    ASSERT_TRUE(tasima::tasi(kaynak, hedef));
    EXPECT_FALSE(fs::exists(fs::symlink_status(kaynak)));
    std::map<std::string, Kayit> sonra;
    for (const auto& ad : yardimci::agac(hedef)) sonra[ad] = kayit(hedef / ad);
    EXPECT_EQ(sonra, once);
    EXPECT_EQ(kayit(hedef), kok);
    EXPECT_EQ(fs::read_symlink(hedef / "bağ"), "rapor.txt");
    EXPECT_EQ(yardimci::oku(hedef / "Gizli" / "not.txt"), "not");
    ::chmod((hedef / "Gizli").c_str(), 0700);
}

TEST(Tasima, SigmayanKopyaYarimKalmazAsliYerinde) {
    GeciciKlasor k;
    TmpfsBaglama disk(k / "disk", "size=1m");
    if (!disk.bagli) GTEST_SKIP() << "tmpfs bağlanamadı (root gerekir); dolu diske taşıma denenemedi";
    yaz(k / "Arşiv" / "küçük.txt", "küçük");
    yaz(k / "Arşiv" / "büyük.bin", yardimci::rastgele(3'000'000));
    const auto once = yardimci::icerik(k / "Arşiv");
    EXPECT_FALSE(tasima::tasi(k / "Arşiv", k / "disk" / "Arşiv"));
    EXPECT_EQ(yardimci::icerik(k / "Arşiv"), once);
    EXPECT_TRUE(yardimci::agac(k / "disk").empty());

    // A name that is taken, or a folder that is missing, moves nothing and removes nothing.
    yaz(k / "disk" / "a.txt", "onceki");
    yaz(k / "a.txt", "yeni");
    EXPECT_FALSE(tasima::tasi(k / "a.txt", k / "disk" / "a.txt"));
    EXPECT_FALSE(tasima::tasi(k / "a.txt", k / "disk" / "yok" / "a.txt"));
    EXPECT_EQ(yardimci::oku(k / "disk" / "a.txt"), "onceki");
    EXPECT_EQ(yardimci::oku(k / "a.txt"), "yeni");
}
