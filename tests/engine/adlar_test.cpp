#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;
using yardimci::yaz;

TEST(Adlar, ArsivMiVeTarSikistirilmis) {
    struct {
        const char* ad;
        bool arsiv;
        bool tar;
    } durumlar[] = {
        {"Rapor.ZIP", true, false}, {"Film.7z.004", true, false}, {"b.z01", true, false},
        {"x.tar.gz", true, true},   {"a.r05", true, false},       {"Yedek.TGZ", true, true},
        {"x.tar.zst", true, true},  {"Yedek.tar", true, false},   {"Yedek.gz", true, false},
        {"b.jpg", false, false},    {"notlar.txt", false, false}, {"Proje", false, false},
        {"Ç.TAR.BZ2", true, true},  {".001", true, false},        {"a.tbz", true, true},
        {"a.tbz2", true, true},     {"a.txz", true, true},        {"a.tlz", true, true},
        {"a.tzst", true, true},     {"a.taz", true, true},        {"a.tar.xz", true, true},
        {"a.tar.lzma", true, true}, {"a.tar.Z", true, true},      {"a.zipx", false, false},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(Motor::arsivMi(fs::path("/a") / d.ad), d.arsiv) << d.ad;
        EXPECT_EQ(Motor::tarSikistirilmis(fs::path("/a") / d.ad), d.tar) << d.ad;
    }
    EXPECT_EQ(Motor::arsivUzantilari().size(), 33u);
    EXPECT_EQ(Motor::sikismisUzantilar().size(), 49u);
}

TEST(Adlar, TemelAd) {
    struct {
        const char* ad;
        const char* beklenen;
    } durumlar[] = {
        {"Tatil.part3.rar", "Tatil"}, {"Film.7z.004", "Film"}, {"b.z01", "b"},          {"x.tar.gz", "x"},
        {"b.jpg", "b.jpg"},           {".001", "Arşiv"},       {".part2.rar", "Arşiv"}, {"Yedek.TAR.XZ", "Yedek"},
        {"Eski.R01", "Eski"},         {"Ödev.zip", "Ödev"},    {"yedek.tgz", "yedek"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(Motor::temelAd(fs::path("/a") / d.ad), d.beklenen) << d.ad;
}

// Volume names by their letters of either case and by any decimal digits, not only ASCII ones;
// and names that only look like volumes. Each row: the first volume's name and the base name.
TEST(Adlar, ParcaAdlariHarfVeRakamlarda) {
    struct {
        const char* ad;
        const char* ilk;  // nullptr: not named as a volume
        const char* temel;
    } durumlar[] = {
        {"Film.7z.004", "Film.7z.001", "Film"},
        {"Film.7z.\u0664\u0660\u0660", "Film.7z.001", "Film"},
        {"Yedek.tar.\uFF10\uFF11\uFF12", "Yedek.tar.001", "Yedek"},
        {"Tatil.PART03.RAR", "Tatil.part01.rar", "Tatil"},
        {"Tatil.part\u0663.rar", "Tatil.part1.rar", "Tatil"},
        {"Eski.R07", "Eski.rar", "Eski"},
        {"b.Z02", "b.zip", "b"},
        {"b.r\u0660\u0661", "b.rar", "b"},
        {"x.1234", nullptr, "x.1234"},
        {"x.r5", nullptr, "x.r5"},
        {"x.part.rar", nullptr, "x.part"},
        {"notlar.txt", nullptr, "notlar.txt"},
    };
    for (const auto& d : durumlar) {
        const auto ilk = Motor::ilkParcaAdi(fs::path("/a") / d.ad);
        EXPECT_EQ(ilk, d.ilk ? std::optional(fs::path("/a") / d.ilk) : std::nullopt) << d.ad;
        EXPECT_EQ(Motor::temelAd(fs::path("/a") / d.ad), d.temel) << d.ad;
    }
}

// Every caller that renames or names after a file splits its name here; the rows are the names
// they meet: dotfiles, double extensions, a trailing dot, a folder given with its separator.
TEST(Adlar, KokVeUzanti) {
    struct {
        const char* yol;
        std::size_t nokta;  // uzantiNoktasi of the last component
        const char* kok;
        const char* uzanti;
        const char* kucukUzanti;
    } durumlar[] = {
        {"/a/rapor.pdf", 5, "rapor", "pdf", "pdf"},
        {"/a/Rapor.PDF", 5, "Rapor", "PDF", "pdf"},
        {"/a/a.tar.gz", 5, "a.tar", "gz", "gz"},
        {"/a/Ödev.Zip", 5, "Ödev", "Zip", "zip"},
        {"/a/.bashrc", 7, ".bashrc", "", ""},
        {"/a/.a.b", 2, ".a", "b", "b"},
        {"/a/..a", 1, ".", "a", "a"},
        {"/a/noext", 5, "noext", "", ""},
        {"/a/Makefile", 8, "Makefile", "", ""},
        {"/a/a.", 1, "a.", "", ""},
        {"/a/x..", 2, "x..", "", ""},
        {"/a/.", 1, ".", "", ""},
        {"/a/..", 1, "..", "", ""},
        {"/a/Proje.eski", 5, "Proje", "eski", "eski"},
        {"/a/Proje.eski/", 0, "", "", ""},
        {"rapor.pdf", 5, "rapor", "pdf", "pdf"},
    };
    for (const auto& d : durumlar) {
        const fs::path yol(d.yol);
        EXPECT_EQ(Motor::uzantiNoktasi(yol.filename().string()), d.nokta) << d.yol;
        const auto [kok, uzanti] = Motor::kokVeUzanti(yol);
        EXPECT_EQ(kok, d.kok) << d.yol;
        EXPECT_EQ(uzanti, d.uzanti) << d.yol;
        EXPECT_EQ(Motor::uzantisizAd(yol), d.kok) << d.yol;
        EXPECT_EQ(Motor::uzantisi(yol), d.kucukUzanti) << d.yol;
    }
}

TEST(Adlar, OgeYoluNormalVeSonAyiracsiz) {
    struct {
        const char* yol;
        const char* beklenen;
    } durumlar[] = {
        {"/a/b", "/a/b"},
        {"/a/b/", "/a/b"},
        {"/a//b", "/a/b"},
        {"/a/./b", "/a/b"},
        {"/a/b/.", "/a/b"},
        {"/a/c/../b", "/a/b"},
        {"/", "/"},
        {"//a", "/a"},
        {"a", "a"},
        {"a/b/", "a/b"},
        {"./a", "a"},
        {"../a", "../a"},
        {"a/..", "."},
        {"", ""},
        {"/a/..b", "/a/..b"},
        {"/a/.b/", "/a/.b"},
        {"/a/b\xff", "/a/b\xff"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(Motor::ogeYolu(d.yol).native(), d.beklenen) << d.yol;
}

TEST(Adlar, IlkParcaVarsaOnuVerir) {
    GeciciKlasor k;
    for (auto ad : {"Tatil.part1.rar", "Tatil.part01.rar", "b.zip", "Film.7z.001", "Eski.rar"}) yaz(k / ad, "x");
    struct {
        const char* ad;
        const char* beklenen;
    } durumlar[] = {
        {"Tatil.part3.rar", "Tatil.part1.rar"},
        {"Tatil.part03.rar", "Tatil.part01.rar"},
        {"b.z02", "b.zip"},
        {"Film.7z.004", "Film.7z.001"},
        {"Eski.r07", "Eski.rar"},
        {"TATIL.PART3.RAR", "TATIL.PART3.RAR"},
        {"Yok.part9.rar", "Yok.part9.rar"},
        {"b.zip", "b.zip"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(Motor::ilkParca(k / d.ad), k / d.beklenen) << d.ad;
}

TEST(Adlar, BenzersizUzerineYazmaz) {
    GeciciKlasor k;
    EXPECT_EQ(Motor::benzersiz(k.yol(), "Proje", "zip", false), k / "Proje.zip");
    yaz(k / "Proje.zip", "x");
    EXPECT_EQ(Motor::benzersiz(k.yol(), "Proje", "zip", false), k / "Proje 2.zip");
    yaz(k / "Proje 2.zip", "x");
    EXPECT_EQ(Motor::benzersiz(k.yol(), "Proje", "zip", false), k / "Proje 3.zip");

    GeciciKlasor p;
    yaz(p / "Proje.zip.001", "x");
    EXPECT_EQ(Motor::benzersiz(p.yol(), "Proje", "zip", false), p / "Proje.zip");
    EXPECT_EQ(Motor::benzersiz(p.yol(), "Proje", "zip", true), p / "Proje 2.zip");

    // Any numbered volume of a name takes it for a split archive, not only its ".001".
    GeciciKlasor u;
    yaz(u / "a.zip.003", "kullanıcının");
    yaz(u / "a 2.zip.250", "kullanıcının");
    yaz(u / "a 3.zip.1", "parça değil");
    EXPECT_EQ(Motor::benzersiz(u.yol(), "a", "zip", false), u / "a.zip");
    EXPECT_EQ(Motor::benzersiz(u.yol(), "a", "zip", true), u / "a 3.zip");
    EXPECT_TRUE(Motor::adDoluMu(u / "a 2.zip", true));
    EXPECT_FALSE(Motor::adDoluMu(u / "a 2.zip", false));

    fs::create_directory(p / "Proje");
    EXPECT_EQ(Motor::benzersiz(p.yol(), "Proje", "", false), p / "Proje 2");
    // A dangling link still occupies its name.
    fs::create_symlink(p / "yok", p / "Bag.7z");
    EXPECT_EQ(Motor::benzersiz(p.yol(), "Bag", "7z", false), p / "Bag 2.7z");
}

// The free number comes from one pass over the folder: the smallest number no name takes, gaps
// included; names that only look alike ("02", another extension, a longer stem) take none.
TEST(Adlar, BenzersizTekGecisteEnKucukBosNumara) {
    struct Durum {
        const char* ad;
        std::vector<std::string> var;
        bool parcali;
        std::string beklenen;
    } durumlar[] = {
        {"boşluk", {"rapor.pdf", "rapor 2.pdf", "rapor 3.pdf", "rapor 5.pdf"}, false, "rapor 4.pdf"},
        {"benzerler",
         {"rapor.pdf", "rapor 02.pdf", "rapor 2.PDF", "rapor 2.pdf.bak", "rapor 2x.pdf", "raporlar 2.pdf",
          "rapor  2.pdf", "rapor 2"},
         false,
         "rapor 2.pdf"},
        {"yalnız numaralılar", {"rapor 2.pdf", "rapor 3.pdf"}, false, "rapor.pdf"},
        {"parçalar", {"rapor.pdf.001", "rapor 2.pdf", "rapor 3.pdf.017", "rapor 4.pdf.12"}, true, "rapor 4.pdf"},
        {"parçalar, tek arşiv", {"rapor.pdf.001", "rapor 2.pdf", "rapor 3.pdf.017"}, false, "rapor.pdf"},
        {"çok büyük numara", {"rapor.pdf", "rapor 99999999999999999999.pdf"}, false, "rapor 2.pdf"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciKlasor k;
        for (const auto& ad : d.var) yaz(k / ad, "x");
        EXPECT_EQ(Motor::benzersiz(k.yol(), "rapor", "pdf", d.parcali), k / d.beklenen);
    }

    // A thousand names taken: the next one, and every name offered to be tried is a free one.
    GeciciKlasor k;
    yaz(k / "Proje.zip", "x");
    for (int n = 2; n <= 1000; ++n) yaz(k / ("Proje " + std::to_string(n) + ".zip"), "x");
    int denenen = 0;
    auto secilen = Motor::ilkBosAd(k.yol(), "Proje", "zip", false, [&](const fs::path& aday) {
        ++denenen;
        return !fs::exists(aday);
    });
    EXPECT_EQ(secilen, k / "Proje 1001.zip");
    EXPECT_EQ(denenen, 1);
}

// A name taken after the pass (another program writing into the folder) is refused by the one
// who tries it, and the next free one is offered: nothing is ever overwritten.
TEST(Adlar, IlkBosAdArayaGireniAtlar) {
    GeciciKlasor k;
    yaz(k / "rapor.pdf", "eski");
    yaz(k / "yeni.pdf", "yeni");
    std::vector<std::string> denenenler;
    auto secilen = Motor::ilkBosAd(k.yol(), "rapor", "pdf", false, [&](const fs::path& aday) {
        denenenler.push_back(aday.filename().string());
        if (denenenler.size() == 1) yaz(k / "rapor 2.pdf", "başkasının");  // written meanwhile
        return Motor::uzerineYazmadanTasi(k / "yeni.pdf", aday);
    });
    EXPECT_EQ(secilen, k / "rapor 3.pdf");
    EXPECT_EQ(yardimci::oku(k / "rapor 3.pdf"), "yeni");
    EXPECT_EQ(denenenler, (std::vector<std::string>{"rapor 2.pdf", "rapor 3.pdf"}));
    EXPECT_EQ(yardimci::oku(k / "rapor 2.pdf"), "başkasının");
}

// The folder's names are listed once and then followed: whatever changes between two namings
// (by us or by anyone) shows in the next one, also when the folder is replaced, reached through a
// link, or changes more than the kernel can report one by one.
TEST(Adlar, IlkBosAdKlasorunDegisiklikleriniIzler) {
    GeciciKlasor k;
    const fs::path d = k / "hedef";
    fs::create_directory(d);
    auto siradaki = [](const fs::path& klasor) { return Motor::benzersiz(klasor, "rapor", "pdf", true).filename(); };
    yaz(d / "rapor.pdf", "x");
    yaz(d / "rapor 2.pdf", "x");
    EXPECT_EQ(siradaki(d), "rapor 3.pdf");
    yaz(d / "rapor 3.pdf", "x");
    EXPECT_EQ(siradaki(d), "rapor 4.pdf");
    fs::remove(d / "rapor 2.pdf");
    EXPECT_EQ(siradaki(d), "rapor 2.pdf");
    fs::rename(d / "rapor.pdf", d / "baska.pdf");
    EXPECT_EQ(siradaki(d), "rapor.pdf");
    yaz(d / "rapor.pdf.004", "x");  // a volume takes the name of its split archive
    yaz(d / "rapor 2.pdf", "x");
    EXPECT_EQ(siradaki(d), "rapor 4.pdf");
    fs::remove(d / "rapor.pdf.004");
    EXPECT_EQ(siradaki(d), "rapor.pdf");

    // The same folder through a link, and a new folder in the old one's place.
    fs::create_directory_symlink(d, k / "bag");
    EXPECT_EQ(siradaki(k / "bag"), "rapor.pdf");
    fs::rename(d, k / "eski");
    fs::create_directory(d);
    yaz(d / "rapor.pdf", "x");
    EXPECT_EQ(siradaki(d), "rapor 2.pdf");

    // More changes at once than the kernel queues: the names are listed afresh.
    yaz(d / "rapor 2.pdf", "x");
    EXPECT_EQ(siradaki(d), "rapor 3.pdf");
    for (int i = 0; i < 17000; ++i) yaz(d / ("dolgu " + std::to_string(i)), "");
    fs::remove(d / "rapor 2.pdf");
    EXPECT_EQ(siradaki(d), "rapor 2.pdf");
}

namespace {

// Whether any inotify instance of this process watches the folder at `yol` (its fdinfo lists each
// watch with the inode in hexadecimal).
bool izleniyor(const fs::path& yol) {
    struct stat st {};
    if (::stat(yol.c_str(), &st) != 0) return false;
    std::ostringstream dugum;
    dugum << " ino:" << std::hex << st.st_ino << " ";
    for (const auto& g : fs::directory_iterator("/proc/self/fd")) {
        std::error_code hata;
        if (fs::read_symlink(g.path(), hata) != "anon_inode:inotify") continue;
        std::ifstream bilgi("/proc/self/fdinfo/" + g.path().filename().string());
        for (std::string satir; std::getline(bilgi, satir);)
            if (satir.starts_with("inotify ") && (satir + " ").find(dugum.str()) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// One clash in a folder is settled by one listing, without a watch: closing an inotify instance
// that watches something waits for the kernel, at every exit. A folder named into again is
// followed from then on.
TEST(Adlar, TekCakismaKlasoruIzlemez) {
    GeciciKlasor k;
    yaz(k / "rapor.pdf", "x");
    EXPECT_EQ(Motor::benzersiz(k.yol(), "rapor", "pdf", false), k / "rapor 2.pdf");
    EXPECT_FALSE(izleniyor(k.yol()));
    yaz(k / "rapor 2.pdf", "x");
    EXPECT_EQ(Motor::benzersiz(k.yol(), "rapor", "pdf", false), k / "rapor 3.pdf");
    EXPECT_TRUE(izleniyor(k.yol()));
    yaz(k / "rapor 3.pdf", "x");
    EXPECT_EQ(Motor::benzersiz(k.yol(), "rapor", "pdf", false), k / "rapor 4.pdf");
}

TEST(Adlar, ParcalarYalnizcaUcRakamliSirali) {
    GeciciKlasor k;
    for (auto ad :
         {"Yedek.7z.002", "Yedek.7z.1", "Yedek.7z.0001", "Yedek.7z.00a", "Yedek.7z.001", "Yedek.7z", "Baska.7z.001"})
        yaz(k / ad, "x");
    EXPECT_EQ(Motor::parcalar(k / "Yedek.7z"), (std::vector<fs::path>{k / "Yedek.7z.001", k / "Yedek.7z.002"}));
    EXPECT_TRUE(Motor::parcalar(k / "yok-klasor" / "a.7z").empty());
}

TEST(Adlar, UzerineYazmadanTasi) {
    GeciciKlasor k;
    yaz(k / "a", "yeni");
    yaz(k / "b", "eski");
    EXPECT_FALSE(Motor::uzerineYazmadanTasi(k / "a", k / "b"));
    EXPECT_EQ(yardimci::oku(k / "b"), "eski");
    EXPECT_TRUE(Motor::uzerineYazmadanTasi(k / "a", k / "c"));
    EXPECT_EQ(yardimci::oku(k / "c"), "yeni");
    EXPECT_THROW(Motor::uzerineYazmadanTasi(k / "yok", k / "d"), fs::filesystem_error);
}
