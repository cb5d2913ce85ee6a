// Moving the user's files into a folder on another file system (a tmpfs of the test's own):
// what arrives keeps its dates, modes and links as mv keeps them; a move that cannot finish
// leaves the original whole and no half copy.
#include "tasima.h"
#include "yardimci.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;
using yardimci::TmpfsBaglama;
using yardimci::yaz;
using Durum = tasima::Sonuc::Durum;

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
    ASSERT_EQ(tasima::tasi(kaynak, hedef).durum, Durum::tasindi);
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
    EXPECT_EQ(tasima::tasi(k / "Arşiv", k / "disk" / "Arşiv").durum, Durum::tasinamadi);
    EXPECT_EQ(yardimci::icerik(k / "Arşiv"), once);
    EXPECT_TRUE(yardimci::agac(k / "disk").empty());

    // A name that is taken, or a folder that is missing, moves nothing and removes nothing.
    yaz(k / "disk" / "a.txt", "onceki");
    yaz(k / "a.txt", "yeni");
    EXPECT_EQ(tasima::tasi(k / "a.txt", k / "disk" / "a.txt").durum, Durum::tasinamadi);
    EXPECT_EQ(tasima::tasi(k / "a.txt", k / "disk" / "yok" / "a.txt").durum, Durum::tasinamadi);
    EXPECT_EQ(yardimci::oku(k / "disk" / "a.txt"), "onceki");
    EXPECT_EQ(yardimci::oku(k / "a.txt"), "yeni");
}

// A complete copy whose source cannot be cleared entirely (a read-only part inside it): the copy
// stays, the source keeps only what could not be removed, and the result says so, naming it.
TEST(Tasima, KaynakYarimSilinirseKopyaKalirKalanlarSoylenir) {
    GeciciKlasor k;
    TmpfsBaglama disk(k / "disk");
    if (!disk.bagli) GTEST_SKIP() << "tmpfs bağlanamadı (root gerekir); dosya sistemleri arası taşıma denenemedi";
    const fs::path kaynak = k / "Proje";
    yaz(kaynak / "a.txt", "a");
    yaz(kaynak / "Salt" / "b.txt", "b");
    yaz(kaynak / "Salt" / "c.txt", "c");
    yaz(kaynak / "z.txt", "z");
    // Root removes anything it may write to: a read-only bind mount is what stays even for root.
    ASSERT_EQ(::mount((kaynak / "Salt").c_str(), (kaynak / "Salt").c_str(), nullptr, MS_BIND, nullptr), 0);
    struct Cozucu {
        fs::path yol;
        ~Cozucu() { ::umount2(yol.c_str(), MNT_DETACH); }
    } cozucu{kaynak / "Salt"};
    ASSERT_EQ(::mount(nullptr, (kaynak / "Salt").c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    const auto once = yardimci::icerik(kaynak);

    const auto sonuc = tasima::tasi(kaynak, k / "disk" / "Proje");
    EXPECT_EQ(sonuc.durum, Durum::kopyalandi);
    EXPECT_EQ(yardimci::icerik(k / "disk" / "Proje"), once);
    EXPECT_EQ(yardimci::agac(kaynak), (std::set<std::string>{"Salt", "Salt/b.txt", "Salt/c.txt"}));
    std::vector<fs::path> kalanlar = sonuc.kalanlar;
    std::sort(kalanlar.begin(), kalanlar.end());
    EXPECT_EQ(kalanlar, (std::vector<fs::path>{kaynak / "Salt" / "b.txt", kaynak / "Salt" / "c.txt"}));
}

// A folder is never moved into itself: on another file system under it (a disk mounted inside),
// the copy would never end.
TEST(Tasima, KlasorKendiIcineTasinmaz) {
    GeciciKlasor k;
    yaz(k / "Proje" / "a.txt", "a");
    TmpfsBaglama disk(k / "Proje" / "disk");
    EXPECT_EQ(tasima::tasi(k / "Proje", k / "Proje" / "disk" / "Proje").durum, Durum::tasinamadi);
    EXPECT_EQ(tasima::tasi(k / "Proje", k / "Proje" / "Alt").durum, Durum::tasinamadi);
    EXPECT_EQ(yardimci::oku(k / "Proje" / "a.txt"), "a");
    EXPECT_TRUE(yardimci::agac(k / "Proje" / "disk").empty());
}
