/*
 * Checks the exact 7zz commands Motor builds to compress, place sources, extract, verify, list and
 * stream, and the password rules behind them. Each case compares the fields of a returned command
 * (arguments, working folder, standard input, the lists fed through file descriptors, or a
 * producer/consumer pair) with literal vectors assembled from shared pieces. Refused settings are
 * expected as MotorHatasi and, where tested, with the Turkish message the user will see.
 */
#include "motor.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using V = std::vector<std::string>;

namespace {
// Exclusions for macOS metadata, expected in these cases only where the settings are left at their
// default {}; the cases that spell out settings with false as the last field expect none.
const V cop{"-xr!.DS_Store", "-xrw!._*", "-xr!__MACOSX", "-xr!.Spotlight-V100", "-xr!.Trashes", "-xr!.fseventsd"};
// Concatenates the pieces in order, so each expected command reads as segments: action and type,
// common switches, options, archive path, then the list.
V birlestir(std::initializer_list<V> parcalar) {
    V s;
    for (const auto& p : parcalar) s.insert(s.end(), p.begin(), p.end());
    return s;
}
}  // namespace

// An empty beklenen marks settings that must be refused, since every accepted command has
// arguments.
TEST(Komut, Sikistirma) {
    struct Durum {
        const char* ad;
        std::vector<fs::path> ogeler;
        SikistirmaAyari ayar;
        V beklenen;
        std::optional<fs::path> dizin;
        std::optional<std::string> girdi;
        V listeler;
    };
    // Switches shared by every compression command, always after the action, type and level; the
    // level maps as hizli 1, normal 5, enIyi 9, paketle 0.
    const V bas{"-y", "-bsp1", "-bso0", "-bse2", "-ssp", "-spd", "-scsUTF-8", "-snl"};
    // The names come from a list on descriptor 3; listeler holds its text, one name per line,
    // relative to dizin when one is set and absolute when dizin is empty, as in "iki klasörden".
    const V liste{"@/proc/self/fd/3", "--"};
    Durum durumlar[] = {
        {"iki dosya bir klasör",
         {"/k/a.txt", "/k/./b.txt"},
         {},
         birlestir({{"a", "-tzip", "-mx=5"}, bas, {"-mcu=on"}, cop, {"/o/A.zip"}, liste}),
         fs::path("/k"),
         std::nullopt,
         {"a.txt\nb.txt\n"}},
        {"iki klasörden",
         {"/k/a.txt", "/m/n/b/"},
         {ArsivBicimi::zip, Seviye::paketle, "", ZipSifre::aes, true, 0, false},
         birlestir({{"a", "-tzip", "-mx=0"}, bas, {"-mcu=on", "/o/A.zip"}, liste}),
         std::nullopt,
         std::nullopt,
         {"/k/a.txt\n/m/n/b\n"}},
        // Two sources share a name: both sit under their paths from the folder that holds both.
        {"aynı ad iki klasörden",
         {"/p/d1/x.txt", "/p/d2/alt/x.txt", "/p/d2/alt/x.txt/"},
         {},
         birlestir({{"a", "-tzip", "-mx=5"}, bas, {"-mcu=on"}, cop, {"/o/A.zip"}, liste}),
         fs::path("/p"),
         std::nullopt,
         {"d1/x.txt\nd2/alt/x.txt\n"}},
        {"7z parola adlar açık",
         {"/k/a"},
         {ArsivBicimi::yedi, Seviye::enIyi, "çay demli", ZipSifre::uyumlu, false, 0, false},
         birlestir({{"a", "-t7z", "-mx=9"}, bas, {"-p", "/o/A.zip"}, liste}),
         fs::path("/k"),
         "çay demli\n",
         {"a\n"}},
        {"7z parola adlar gizli, parçalı",
         {"/k/a"},
         {ArsivBicimi::yedi, Seviye::hizli, "x", ZipSifre::aes, true, 700, false},
         birlestir({{"a", "-t7z", "-mx=1"}, bas, {"-p", "-mhe=on", "-v700m", "/o/A.zip"}, liste}),
         fs::path("/k"),
         "x\n",
         {"a\n"}},
        {"zip uyumlu",
         {"/k/a"},
         {ArsivBicimi::zip, Seviye::normal, " boş luk ", ZipSifre::uyumlu, true, 0, false},
         {},
         std::nullopt,
         std::nullopt,
         {}},  // refused below: "ş"
        {"zip uyumlu ascii",
         {"/k/a"},
         {ArsivBicimi::zip, Seviye::normal, " bos luk ", ZipSifre::uyumlu, true, -5, false},
         birlestir({{"a", "-tzip", "-mx=5"}, bas, {"-mcu=on", "-p", "-mem=ZipCrypto", "/o/A.zip"}, liste}),
         fs::path("/k"),
         " bos luk \n",
         {"a\n"}},
        {"zip aes",
         {"/k/a"},
         {ArsivBicimi::zip, Seviye::normal, "p", ZipSifre::aes, true, 1, false},
         birlestir({{"a", "-tzip", "-mx=5"}, bas, {"-mcu=on", "-p", "-mem=AES256", "-v1m", "/o/A.zip"}, liste}),
         fs::path("/k"),
         "p\n",
         {"a\n"}},
        {"parolasız uyumlu",
         {"/k/a"},
         {ArsivBicimi::zip, Seviye::normal, "", ZipSifre::uyumlu, true, 0, false},
         birlestir({{"a", "-tzip", "-mx=5"}, bas, {"-mcu=on", "/o/A.zip"}, liste}),
         fs::path("/k"),
         std::nullopt,
         {"a\n"}},
        // What a list line cannot carry as it is (7zz trims it, drops its quotes, splits it, or
        // rejects the whole list) goes after "--"; switches and patterns are plain names in both.
        {"listeye sığmayanlar",
         {"/k/-rf", "/k/@x", "/k/*", "/k/ baş", "/k/son ", "/k/\"q\"", "/k/f\xff", "/k/a\nb"},
         {ArsivBicimi::zip, Seviye::normal, "", ZipSifre::aes, true, 0, false},
         birlestir({{"a", "-tzip", "-mx=5"},
                    bas,
                    {"-mcu=on", "/o/A.zip"},
                    liste,
                    {" baş", "son ", "\"q\"", "f\xff", "a\nb"}}),
         fs::path("/k"),
         std::nullopt,
         {"-rf\n@x\n*\n"}},
        {"hepsi dışarıda",
         {"/k/ a"},
         {ArsivBicimi::zip, Seviye::normal, "", ZipSifre::aes, true, 0, false},
         birlestir({{"a", "-tzip", "-mx=5"}, bas, {"-mcu=on", "/o/A.zip", "--", " a"}}),
         fs::path("/k"),
         std::nullopt,
         {}},
    };
    // Refusal is checked first because no command comes back to compare.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.beklenen.empty()) {
            EXPECT_THROW(Motor::sikistirmaKomutu(d.ogeler, "/o/A.zip", d.ayar), MotorHatasi);
            continue;
        }
        auto k = Motor::sikistirmaKomutu(d.ogeler, "/o/A.zip", d.ayar);
        EXPECT_EQ(k.argumanlar, d.beklenen);
        EXPECT_EQ(k.dizin, d.dizin);
        EXPECT_EQ(k.girdi, d.girdi);
        EXPECT_EQ(k.listeler, d.listeler);
    }
}

// Where the sources sit: one folder's at the top under their names, several folders' too unless
// two names meet in NFC, then all under their paths from the folder that holds them all.
TEST(Komut, Yerlesim) {
    // The same letter precomposed and decomposed: different bytes that become equal after NFC.
    const std::string sey = "\u015eey", seyNfd = "S\u0327ey";
    // Relative inputs are resolved against the current folder, and ".." is collapsed, so "a/../b"
    // ends as b here.
    const fs::path burasi = fs::current_path();
    const struct {
        const char* ad;
        std::vector<fs::path> verilen;
        std::optional<fs::path> dizin;
        V ogeler;
        V adlar;
    } durumlar[] = {
        {"tekrarlar bir kez", {"/k/a", "/k/b", "/k/./a", "/k/a/"}, fs::path("/k"), {"/k/a", "/k/b"}, {"a", "b"}},
        {"kökteki dosya", {"/x"}, fs::path("/"), {"/x"}, {"x"}},
        {"göreli yol", {"a/../b"}, burasi, {(burasi / "b").string()}, {"b"}},
        {"bir klasörde NFC'de aynı adlar",
         {"/k/" + sey, "/k/" + seyNfd},
         fs::path("/k"),
         {"/k/" + sey, "/k/" + seyNfd},
         {sey, seyNfd}},
        {"iki klasör ayrı adlar", {"/k/a", "/m/n/b"}, std::nullopt, {"/k/a", "/m/n/b"}, {"/k/a", "/m/n/b"}},
        {"iki klasör NFC'de aynı ad",
         {"/p/a/" + sey, "/p/b/c/" + seyNfd},
         fs::path("/p"),
         {"/p/a/" + sey, "/p/b/c/" + seyNfd},
         {"a/" + sey, "b/c/" + seyNfd}},
        {"ortak klasör kök", {"/a/x", "/b/x"}, fs::path("/"), {"/a/x", "/b/x"}, {"a/x", "b/x"}},
    };
    // "/k/./a" and "/k/a/" collapse onto "/k/a", so the first case keeps two sources; names equal
    // only after NFC stay at the top when they share one folder.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Motor::Yerlesim y = Motor::yerlesim(d.verilen);
        EXPECT_EQ(y.dizin, d.dizin);
        EXPECT_EQ(y.ogeler, d.ogeler);
        EXPECT_EQ(y.adlar, d.adlar);
    }
    // Many, each twice: every one kept once, in the order first given.
    std::vector<fs::path> verilen;
    V adlar;
    // Since 7919 shares no factor with 5000, i*7919 % 5000 visits every value 0..4999 once in a
    // scrambled order (i=1 gives d2919, i=2 gives d838), so sorting instead of keeping the given
    // order would fail.
    for (int i = 0; i < 5000; ++i) adlar.push_back("d" + std::to_string(i * 7919 % 5000));
    // The second pass repeats every path; the expected names hold each only once.
    for (int tur = 0; tur < 2; ++tur)
        for (const auto& ad : adlar) verilen.push_back("/k/" + ad);
    EXPECT_EQ(Motor::yerlesim(verilen).adlar, adlar);
}

// What the walk found shapes the command: special files stay out, and names to rewrite keep the
// archive whole (no volumes) and a 7z header plain and unencrypted until they are rewritten.
TEST(Komut, TaramaylaSikistirma) {
    // The names here are d, fifo and " a" under /k; the last cannot sit in a list line, so it goes
    // after "--".
    const Motor::Yerlesim y = Motor::yerlesim({"/k/d", "/k/fifo", "/k/ a"});
    Motor::Tarama t;
    // Index 1 is fifo in the placement's order, so it is left out of the source list.
    t.atlanan = {1};
    // Names that fit a list line go into an exclusion list on descriptor 3; "d/aygıt " has a
    // trailing space, so it becomes its own -x! switch instead, and the sources move to descriptor
    // 4.
    t.haric = {"d/soket", "d/aygıt ", "d/-x"};
    // With a name to rewrite, the 7z command adds -mhc=off and drops -mhe=on and the -v2m volume
    // switch that these settings otherwise give.
    t.yeniAdlar = {{"d/ö", "ö"}};
    const SikistirmaAyari yedi{ArsivBicimi::yedi, Seviye::normal, "p", ZipSifre::aes, true, 2, false};
    auto k = Motor::sikistirmaKomutu(y, t, "/o/A.7z", yedi);
    EXPECT_EQ(k.argumanlar,
              (V{"a", "-t7z", "-mx=5", "-y", "-bsp1", "-bso0", "-bse2", "-ssp", "-spd", "-scsUTF-8", "-snl", "-p",
                 "-mhc=off", "-x!d/aygıt ", "-x@/proc/self/fd/3", "/o/A.7z", "@/proc/self/fd/4", "--", " a"}));
    EXPECT_EQ(k.listeler, (V{"d/soket\nd/-x\n", "d\n"}));
    EXPECT_EQ(k.dizin, fs::path("/k"));
    SikistirmaAyari zip = yedi;
    zip.bicim = ArsivBicimi::zip;
    auto z = Motor::sikistirmaKomutu(y, t, "/o/A.zip", zip);
    // ZIP gets neither the header switch nor volumes while names are to be rewritten.
    EXPECT_EQ(std::count(z.argumanlar.begin(), z.argumanlar.end(), "-mhc=off"), 0);
    EXPECT_EQ(std::count(z.argumanlar.begin(), z.argumanlar.end(), "-v2m"), 0);
    // Sources left out first, side by side and last.
    Motor::Tarama bes;
    // Of a..f, indices 0, 2, 3 and 5 go, leaving b and e in that order.
    bes.atlanan = {0, 2, 3, 5};
    const auto b = Motor::yerlesim({"/k/a", "/k/b", "/k/c", "/k/d", "/k/e", "/k/f"});
    EXPECT_EQ(Motor::sikistirmaKomutu(b, bes, "/o/A.zip", zip).listeler, V{"b\ne\n"});
    // Without names to rewrite, the settings stand as they are.
    t.yeniAdlar.clear();
    auto d = Motor::sikistirmaKomutu(y, t, "/o/A.7z", yedi);
    // Cleared rewrites bring back header encryption and the 2 MB volumes.
    EXPECT_EQ(std::count(d.argumanlar.begin(), d.argumanlar.end(), "-mhe=on"), 1);
    EXPECT_EQ(std::count(d.argumanlar.begin(), d.argumanlar.end(), "-v2m"), 1);
    // The header command carries the same level and -mhe=on, with the password given on standard
    // input, not on the command line.
    EXPECT_EQ(Motor::baslikKomutu("/o/A.7z", yedi).argumanlar,
              (V{"rn", "-mx=5", "-bsp1", "-bso0", "-bse2", "-spd", "-p", "-mhe=on", "/o/A.7z", "--", "\x01", "\x01"}));
    EXPECT_EQ(Motor::baslikKomutu("/o/A.7z", yedi).girdi, "p\n");
}

TEST(Komut, ZipParolasi) {
    // Empty, printable ASCII and spaces pass; a tab or any non-ASCII letter fails.
    for (auto iyi : {"", "Ornek Parola 47#", "~ !"}) EXPECT_TRUE(Motor::zipParolasiUygunMu(iyi)) << iyi;
    for (auto kotu : {"güneş", "a\tb", "😀", "ı"}) {
        EXPECT_FALSE(Motor::zipParolasiUygunMu(kotu)) << kotu;
        // The same password is refused only for ZIP, and switching the format to 7z below makes it
        // acceptable.
        SikistirmaAyari zip{ArsivBicimi::zip, Seviye::normal, kotu, ZipSifre::aes, true, 0, true};
        try {
            Motor::sikistirmaKomutu({"/k/a"}, "/o/a.zip", zip);
            ADD_FAILURE() << kotu;
        } catch (const MotorHatasi& h) {
            EXPECT_EQ(h.aciklama(),
                      "ZIP parolasında Türkçe karakter (ç ğ ı ö ş ü) kullanılamaz. "
                      "Parolayı değiştirin ya da 7Z biçimini seçin.");
        }
        zip.bicim = ArsivBicimi::yedi;
        EXPECT_NO_THROW(Motor::sikistirmaKomutu({"/k/a"}, "/o/a.7z", zip)) << kotu;
    }
}

// Extraction runs inside the work folder given as dizin and has no -o switch.
TEST(Komut, CikarmaVeDogrulamaParolayiGirdidenVerir) {
    // Into the working directory: 7zz would put the archive's name for a "*" in an -o path.
    const V cikarma{"x", "-y", "-bsp1", "-bso0", "-bse2", "-spd", "-snld20", "-aou", "-xr!__MACOSX", "--", "/a/b.zip"};
    auto k = Motor::cikarmaKomutu("/a/b.zip", "/h/.is", std::nullopt);
    EXPECT_EQ(k.argumanlar, cikarma);
    // No password and an empty password both send bosParola, so standard input always carries a
    // line.
    EXPECT_EQ(k.girdi, Motor::bosParola + "\n");
    EXPECT_EQ(k.dizin, fs::path("/h/.is"));
    EXPECT_EQ(Motor::cikarmaKomutu("/a/b.zip", "/h/.is", "").girdi, Motor::bosParola + "\n");
    // A given password goes through byte for byte, spaces included, with one newline added.
    EXPECT_EQ(Motor::cikarmaKomutu("/a/b.zip", "/h/.is", " s ").girdi, " s \n");
    auto d = Motor::dogrulamaKomutu("/a/b.7z", "");
    EXPECT_EQ(d.argumanlar, (V{"t", "-bsp1", "-bso0", "-bse2", "-spd", "--", "/a/b.7z"}));
    EXPECT_EQ(d.girdi, Motor::bosParola + "\n");
    EXPECT_EQ(Motor::bosParola.size(), 16u);
    EXPECT_EQ(Motor::bosParola.substr(1, 14), "negk-icuwtpwnt");
    // A password is sent as one line, so a line break inside it is refused by both extraction and
    // verification.
    for (const auto* satirli : {"a\nb", "a\r"}) {
        EXPECT_THROW(Motor::cikarmaKomutu("/a/b.zip", "/h", satirli), MotorHatasi);
        EXPECT_THROW(Motor::dogrulamaKomutu("/a/b.zip", satirli), MotorHatasi);
    }
}

TEST(Komut, Listeleme) {
    // The technical listing keeps standard output (-bso1), unlike the other commands, and sends
    // its password as a line.
    auto l = Motor::listeKomutu("/a/b.7z", "gizli");
    EXPECT_EQ(l.argumanlar, (V{"l", "-slt", "-ba", "-bso1", "-bse2", "-spd", "--", "/a/b.7z"}));
    EXPECT_EQ(l.girdi, "gizli\n");
    // The producer decompresses to standard output while the consumer lists the tar it reads from
    // standard input.
    auto a = Motor::akisListeKomutu("/a/b.tar.gz");
    EXPECT_EQ(a.uretici, (V{"x", "-so", "-y", "-bsp2", "-bso0", "-bse2", "-spd", "--", "/a/b.tar.gz"}));
    EXPECT_EQ(a.tuketici, (V{"l", "-si", "-ttar", "-slt", "-ba", "-bso1", "-bse2"}));
}

TEST(Komut, AkisUreticiVeTuketici) {
    auto k = Motor::akisKomutu("/a/b.tar.gz", "/h/.is");
    EXPECT_EQ(k.uretici, (V{"x", "-so", "-y", "-bsp2", "-bso0", "-bse2", "-spd", "--", "/a/b.tar.gz"}));
    // The consumer extracts the tar with the same extraction switches as cikarmaKomutu, but with
    // its own progress turned off; the producer reports progress on stderr.
    EXPECT_EQ(k.tuketici,
              (V{"x", "-si", "-ttar", "-y", "-bsp0", "-bso0", "-bse2", "-spd", "-snld20", "-aou", "-xr!__MACOSX"}));
    EXPECT_EQ(k.tuketiciDizini, fs::path("/h/.is"));
    EXPECT_EQ(k.girdi, Motor::bosParola + "\n");
}

// Nobody types 4 KiB: a longer password is refused before anything runs.
TEST(Komut, CokUzunParolaReddedilir) {
    // 4096 bytes is accepted; one more is refused by extraction, verification and compression
    // alike, with the same message.
    const std::string sinirda(4096, 'p'), uzun(4097, 'p');
    EXPECT_EQ(Motor::cikarmaKomutu("/a/b.zip", "/h", sinirda).girdi, sinirda + "\n");
    for (const auto& islem : std::vector<std::function<void()>>{
             [&] { Motor::cikarmaKomutu("/a/b.zip", "/h", uzun); }, [&] { Motor::dogrulamaKomutu("/a/b.zip", uzun); },
             [&] {
                 Motor::sikistirmaKomutu({"/k/a"}, "/o/a.7z", {ArsivBicimi::yedi, Seviye::normal, uzun});
             }}) {
        try {
            islem();
            ADD_FAILURE() << "kabul edildi";
        } catch (const MotorHatasi& h) {
            EXPECT_EQ(h.aciklama(), "Parola çok uzun.");
        }
    }
}
