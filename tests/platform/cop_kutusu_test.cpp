// The Trash, laid out by freedesktop.org's shared Trash rules, on real folders and on a
// second file system (tmpfs) where mounting is allowed.
#include "cop_kutusu.h"
#include "masaustu.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QRegularExpression>
#include <optional>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;
using yardimci::TmpfsBaglama;
using yardimci::yaz;

namespace {

std::string uid() { return std::to_string(::geteuid()); }

// The Path= line of a trash record.
std::string kayitYolu(const fs::path& bilgi) {
    const std::string s = yardimci::oku(bilgi);
    const auto bas = s.find("Path=");
    if (bas == std::string::npos) return {};
    return s.substr(bas + 5, s.find('\n', bas) - bas - 5);
}

// Points the home trash somewhere else for one test.
struct VeriKlasoru {
    std::string eski;
    explicit VeriKlasoru(const fs::path& yeni) : eski(std::getenv("XDG_DATA_HOME")) {
        ::setenv("XDG_DATA_HOME", yeni.c_str(), 1);
    }
    ~VeriKlasoru() { ::setenv("XDG_DATA_HOME", eski.c_str(), 1); }
};

// Runs in `klasor` for one test, so a trash landing in the working folder would show.
struct CalismaKlasoru {
    fs::path eski = fs::current_path();
    explicit CalismaKlasoru(const fs::path& klasor) { fs::current_path(klasor); }
    ~CalismaKlasoru() { fs::current_path(eski); }
};

// Sets (or, with nothing, unsets) an environment variable for one scope.
struct OrtamDegiskeni {
    const char* ad;
    std::optional<std::string> eski;
    OrtamDegiskeni(const char* adi, const std::optional<std::string>& yeni) : ad(adi) {
        if (const char* d = std::getenv(ad)) eski = d;
        yeni ? ::setenv(ad, yeni->c_str(), 1) : ::unsetenv(ad);
    }
    ~OrtamDegiskeni() { eski ? ::setenv(ad, eski->c_str(), 1) : ::unsetenv(ad); }
};

}  // namespace

// A relative home (HOME=.) is no place for the Trash: it would land wherever the program runs.
// The item stays where it is, as with any trash that cannot be had.
TEST(CopKutusu, GoreliEvdeCopYok) {
    GeciciKlasor k;
    fs::create_directories(k / "calisma");
    CalismaKlasoru cwd(k / "calisma");
    using E = std::optional<std::string>;
    struct Durum {
        const char* ad;
        E veri, ev;
        std::optional<fs::path> cop;
    } durumlar[] = {
        {"HOME=.", std::nullopt, ".", std::nullopt},
        {"HOME=. ve göreli XDG_DATA_HOME", "paylasim", ".", std::nullopt},
        {"HOME boş", std::nullopt, "", std::nullopt},
        {"HOME yok", std::nullopt, std::nullopt, std::nullopt},
        // A relative XDG_DATA_HOME alone is ignored, as freedesktop.org's rules say.
        {"yalnız göreli XDG_DATA_HOME", "paylasim", (k / "ev").string(), k / "ev" / ".local/share/Trash"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        OrtamDegiskeni veri("XDG_DATA_HOME", d.veri), ev("HOME", d.ev);
        yaz(k / "calisma" / "a.txt", "a");
        const auto yer = copKutusu::tasi(k / "calisma" / "a.txt");
        EXPECT_EQ(copKutusu::evCopu(), d.cop);
        if (d.cop) {
            ASSERT_TRUE(yer);
            EXPECT_EQ(*yer, *d.cop / "files" / "a.txt");
        } else {
            EXPECT_FALSE(yer);
            EXPECT_EQ(yardimci::oku(k / "calisma" / "a.txt"), "a");
            EXPECT_EQ(yardimci::agac(k / "calisma"), std::set<std::string>{"a.txt"});
        }
    }
}

TEST(CopKutusu, EvCopuYoksaKurulurCalismaKlasorunaBirSeyGelmez) {
    GeciciKlasor k;
    fs::create_directories(k / "bos");
    CalismaKlasoru cwd(k / "bos");
    VeriKlasoru veri(k / "yeni-ev" / "paylasim");  // does not exist yet
    yaz(k / "rapor.pdf", "pdf");
    yaz(k / "Klasör" / "a.txt", "a");
    yaz(k / "hedef.txt", "hedef");
    fs::create_symlink(k / "hedef.txt", k / "bağ");

    FreedesktopMasaustu m;
    EXPECT_TRUE(m.copeTasi(k / "rapor.pdf"));
    EXPECT_TRUE(m.copeTasi(k / "Klasör" / ""));
    EXPECT_TRUE(m.copeTasi(k / "bağ"));
    EXPECT_FALSE(m.copeTasi(k / "yok"));

    const fs::path cop = k / "yeni-ev" / "paylasim" / "Trash";
    EXPECT_EQ(copKutusu::evCopu(), std::optional(cop));
    EXPECT_EQ(fs::status(cop).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(yardimci::oku(cop / "files" / "rapor.pdf"), "pdf");
    EXPECT_TRUE(fs::exists(cop / "files" / "Klasör" / "a.txt"));
    EXPECT_TRUE(fs::is_symlink(cop / "files" / "bağ"));  // the link itself, not its target
    EXPECT_EQ(yardimci::oku(k / "hedef.txt"), "hedef");
    EXPECT_EQ(kayitYolu(cop / "info" / "Klasör.trashinfo"), (k / "Klas%C3%B6r").string());
    const std::string kayit = yardimci::oku(cop / "info" / "rapor.pdf.trashinfo");
    EXPECT_TRUE(kayit.starts_with("[Trash Info]\nPath=" + (k / "rapor.pdf").string() + "\n")) << kayit;
    EXPECT_TRUE(QRegularExpression("\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$")
                    .match(QString::fromStdString(kayit))
                    .hasMatch())
        << kayit;
    for (const char* gitti : {"rapor.pdf", "Klasör", "bağ"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(k / gitti))) << gitti;
    EXPECT_TRUE(yardimci::agac(k / "bos").empty());  // nothing in the working folder
    EXPECT_FALSE(fs::exists(k / "rapor.pdf"));
}

TEST(CopKutusu, AyniAdIkinciKezBaskaAdla) {
    GeciciKlasor k;
    VeriKlasoru veri(k / "veri");
    const std::string uzun(250, 'u');
    for (const char* icerik : {"bir", "iki"}) {
        yaz(k / "not.txt", icerik);
        yaz(k / uzun, icerik);
        ASSERT_TRUE(copKutusu::tasi(k / "not.txt"));
        ASSERT_TRUE(copKutusu::tasi(k / uzun));  // the record's name must fit as well
    }
    const fs::path dosyalar = k / "veri" / "Trash" / "files";
    EXPECT_EQ(yardimci::oku(dosyalar / "not.txt"), "bir");
    EXPECT_EQ(yardimci::oku(dosyalar / "not.2.txt"), "iki");
    EXPECT_EQ(yardimci::agac(dosyalar).size(), 4u);
    EXPECT_EQ(yardimci::agac(k / "veri" / "Trash" / "info").size(), 4u);
    for (const auto& ad : yardimci::agac(k / "veri" / "Trash" / "info"))
        EXPECT_EQ(kayitYolu(k / "veri" / "Trash" / "info" / ad).substr(0, k.yol().string().size()), k.yol().string());
}

// An item on another file system goes to that file system's trash folder, never to the home
// trash across devices: the shared sticky .Trash/$uid when there is one, else .Trash-$uid.
TEST(CopKutusu, BaskaDosyaSistemindekiOgeKendiCopune) {
    GeciciKlasor k;
    TmpfsBaglama disk(k / "disk");
    if (!disk.bagli) GTEST_SKIP() << "tmpfs bağlanamadı (root gerekir); başka dosya sistemi denenemedi";

    yaz(k / "disk" / "Belgeler" / "a.txt", "a");
    ASSERT_TRUE(copKutusu::tasi(k / "disk" / "Belgeler" / "a.txt"));
    const fs::path kendi = k / "disk" / (".Trash-" + uid());
    EXPECT_EQ(yardimci::oku(kendi / "files" / "a.txt"), "a");
    EXPECT_EQ(kayitYolu(kendi / "info" / "a.txt.trashinfo"), "Belgeler/a.txt");  // relative to the top
    EXPECT_FALSE(fs::exists(*copKutusu::evCopu() / "files" / "a.txt"));

    // A .Trash without the sticky bit, or reached through a symbolic link, is not to be trusted.
    fs::create_directories(k / "disk" / "baska");
    fs::create_directory_symlink("baska", k / "disk" / ".Trash");
    fs::permissions(k / "disk" / "baska", fs::perms::all | fs::perms::sticky_bit);
    yaz(k / "disk" / "b.txt", "b");
    ASSERT_TRUE(copKutusu::tasi(k / "disk" / "b.txt"));
    EXPECT_TRUE(fs::exists(kendi / "files" / "b.txt"));
    EXPECT_TRUE(yardimci::agac(k / "disk" / "baska").empty());

    fs::remove(k / "disk" / ".Trash");
    fs::create_directories(k / "disk" / ".Trash");
    fs::permissions(k / "disk" / ".Trash", fs::perms::all);
    yaz(k / "disk" / "c.txt", "c");
    ASSERT_TRUE(copKutusu::tasi(k / "disk" / "c.txt"));
    EXPECT_TRUE(fs::exists(kendi / "files" / "c.txt"));

    fs::permissions(k / "disk" / ".Trash", fs::perms::all | fs::perms::sticky_bit);
    yaz(k / "disk" / "d.txt", "d");
    ASSERT_TRUE(copKutusu::tasi(k / "disk" / "d.txt"));
    EXPECT_EQ(yardimci::oku(k / "disk" / ".Trash" / uid() / "files" / "d.txt"), "d");
    EXPECT_EQ(kayitYolu(k / "disk" / ".Trash" / uid() / "info" / "d.txt.trashinfo"), "d.txt");
}

// When no trash folder can be used on the item's file system, the item stays where it was and
// no trace of the attempt is left anywhere.
TEST(CopKutusu, TasinamayanYerindeKalir) {
    GeciciKlasor k;
    TmpfsBaglama disk(k / "disk");
    if (!disk.bagli) GTEST_SKIP() << "tmpfs bağlanamadı (root gerekir); taşınamayan öğe denenemedi";
    yaz(k / "disk" / "rapor.pdf", "pdf");
    ASSERT_TRUE(disk.saltOkunur(true));
    const auto evde = yardimci::agac(*copKutusu::evCopu());
    FreedesktopMasaustu m;
    EXPECT_FALSE(m.copeTasi(k / "disk" / "rapor.pdf"));
    EXPECT_EQ(yardimci::agac(k / "disk"), std::set<std::string>{"rapor.pdf"});
    EXPECT_EQ(yardimci::agac(*copKutusu::evCopu()), evde);
    disk.saltOkunur(false);
}
