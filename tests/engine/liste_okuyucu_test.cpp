// The reader of 7zz's technical listing, on listings as 7zz prints them: chunks cut anywhere, the
// archive's own section, comments that forge listing lines, and the bounds that keep a hostile
// listing from taking unbounded memory; and the form in which names are shown. The real 7zz's
// listings are in listele_test.cpp.
#include "liste_okuyucu.h"
#include "metin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 7z listing as 7zz 26 prints it, with the preamble and the closing counts.
const std::string yediListesi =
    "\n7-Zip (z) 26.02 (x64) : Copyright (c) 1999-2026 Igor Pavlov : 2026-06-25\n"
    " 64-bit locale=C.UTF-8 Threads:2 OPEN_MAX:20000\n\n"
    "Scanning the drive for archives:\n1 file, 310 bytes (1 KiB)\n\n"
    "Listing archive: /tmp/t.7z\n\n--\n"
    "Path = /tmp/t.7z\nType = 7z\nPhysical Size = 310\nHeaders Size = 282\nMethod = LZMA2:12\nSolid = +\n"
    "Blocks = 1\n\n----------\n"
    "Path = klas\xC3\xB6r\nSize = 0\nPacked Size = 0\nModified = 2026-12-13 11:49:36.4600633\n"
    "Attributes = D drwxr-xr-x\nCRC = \nEncrypted = -\nMethod = \nBlock = \n\n"
    "Path = bad\xFF\xFE\nSize = 1\nPacked Size = 28\nModified = 2021-03-04 05:06:07.0000000\n"
    "Attributes = A -rw-r--r--\nCRC = 62D277AF\nEncrypted = +\nMethod = LZMA2:12 7zAES\nBlock = 0\n\n"
    "Path = bag\nSize = 10\nPacked Size = \nModified = \nAttributes = A lrwxrwxrwx\nCRC = 6C59C558\n"
    "Encrypted = -\nMethod = LZMA2:12\nBlock = 0\n\n"
    "Path = sat\xC4\xB1r\r\nSize = 3\nPacked Size = \nModified = 2021-03-04 05:06:07.0000000\n"
    "Attributes =  -rw-r--r--\n\n";

struct Ozet {
    std::string ad;
    std::int64_t boyut, sikismis, degistirilme;
    bool klasor, bag, parolali;
    bool operator==(const Ozet&) const = default;
};

std::vector<Ozet> ozet(const ArsivListesi& l) {
    std::vector<Ozet> s;
    for (const auto& g : l.girdiler)
        s.push_back({std::string(l.ad(g)), g.boyut, g.sikismis, g.degistirilme, g.klasor, g.bag, g.parolali});
    return s;
}

void PrintTo(const Ozet& o, std::ostream* os) {
    *os << "{" << testing::PrintToString(o.ad) << " " << o.boyut << " " << o.sikismis << " " << o.degistirilme
        << (o.klasor ? " klasör" : "") << (o.bag ? " bağ" : "") << (o.parolali ? " parolalı" : "") << "}";
}

ArsivListesi oku(const std::string& metin, std::size_t parcaBoyu, ListeSinirlari sinirlar = {},
                 bool basliksiz = false) {
    ListeOkuyucu o(sinirlar, basliksiz);
    for (std::size_t i = 0; i < metin.size(); i += parcaBoyu) o.ekle(std::string_view(metin).substr(i, parcaBoyu));
    return o.bitir();
}

}  // namespace

// However the output is cut into chunks, the same entries come out, names byte for byte (a
// carriage return at a name's end included), with folder, link and encryption read from each
// format's fields.
TEST(ListeOkuyucu, ParcalarNeredeKesilirseKesilsinAyniGirdiler) {
    const std::vector<Ozet> beklenen{
        {"klas\xC3\xB6r", 0, 0, 20261213114936, true, false, false},
        {"bad\xFF\xFE", 1, 28, 20210304050607, false, false, true},
        {"bag", 10, -1, 0, false, true, false},
        {"sat\xC4\xB1r\r", 3, -1, 20210304050607, false, false, false},
    };
    for (std::size_t parca : {std::size_t{1}, std::size_t{7}, std::size_t{64}, yediListesi.size()}) {
        SCOPED_TRACE(parca);
        const auto l = oku(yediListesi, parca);
        EXPECT_EQ(ozet(l), beklenen);
        EXPECT_EQ(l.bicim, "7z");
        EXPECT_TRUE(l.kati);
        EXPECT_FALSE(l.adlarGizli);
        EXPECT_TRUE(l.parolali);
        EXPECT_EQ(l.toplamGirdi, 4u);
        EXPECT_EQ(l.toplamBoyut, 14);
        EXPECT_FALSE(l.kesik());
    }
}

// Each format says "folder" and "link" its own way: a Folder field, Windows letters, a Unix mode
// in Attributes or in Mode, a link target.
TEST(ListeOkuyucu, KlasorVeBagHerBicimdenOkunur) {
    struct Durum {
        const char* alanlar;
        bool klasor, bag;
    } durumlar[] = {
        {"Folder = +\nAttributes = D drwxr-xr-x\n", true, false},            // zip, rar
        {"Folder = -\nAttributes =  lrwxrwxrwx\n", false, true},             // zip, rar4
        {"Folder = +\nMode = drwxr-xr-x\nSymbolic Link = \n", true, false},  // tar
        {"Folder = -\nMode = lrwxrwxrwx\nSymbolic Link = ../k\n", false, true},
        {"Attributes =  -rw-r--r--\nSymbolic Link = file.txt\n", false, true},  // rar5
        {"Attributes = D\n", true, false},                                      // made on Windows
        {"Attributes = RHS\n", false, false},
        {"Attributes = V 01800000 0rw-------\n", false, false},
        {"Attributes = A -rw-r--r--\nHard Link = x\n", false, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.alanlar);
        const auto l = oku(std::string("Path = x\nSize = 1\n") + d.alanlar + "\n", 1 << 16, {}, true);
        ASSERT_EQ(l.girdiler.size(), 1u);
        EXPECT_EQ(l.girdiler[0].klasor, d.klasor);
        EXPECT_EQ(l.girdiler[0].bag, d.bag);
    }
}

// An archive comment keeps its line breaks and may forge anything: a separator, entries, facts.
// The entries are those after the last separator, the facts those before the comment.
TEST(ListeOkuyucu, YorumSahteGirdiVeBilgiUyduramaz) {
    const std::string metin =
        "Listing archive: y.zip\n\n--\nPath = y.zip\nType = zip\nPhysical Size = 288\nComment = \n{\n"
        "arsiv\nSolid = +\nERRORS:\nUydurma hata\n}\n\n----------\nPath = sahte\nSize = 99\n\nType = 7z\n}\n"
        "Characteristics = Local\n\n----------\n"
        "Path = gercek.txt\nFolder = -\nSize = 3\nComment = dosya__Path = sahte2_Size = 7\n\n";
    for (std::size_t parca : {std::size_t{1}, metin.size()}) {
        SCOPED_TRACE(parca);
        ListeOkuyucu o;
        for (std::size_t i = 0; i < metin.size(); i += parca) o.ekle(std::string_view(metin).substr(i, parca));
        const auto l = o.bitir();
        EXPECT_EQ(ozet(l), (std::vector<Ozet>{{"gercek.txt", 3, -1, 0, false, false, false}}));
        EXPECT_EQ(l.toplamGirdi, 1u);
        EXPECT_EQ(l.toplamBoyut, 3);
        EXPECT_EQ(l.bicim, "zip");
        EXPECT_FALSE(l.kati);
        EXPECT_EQ(o.hatalar(), "");
    }
}

// The prompt before the archive's section means the names were encrypted; damage 7zz found while
// opening is gathered from under "ERRORS:" and nothing else (warnings are not damage).
TEST(ListeOkuyucu, ParolaSorusuVeAcilisHatalari) {
    ListeOkuyucu o;
    o.ekle(
        "Listing archive: e.rar\n\n\nEnter password:\n--\nPath = e.rar\nType = Rar5\nERRORS:\nHeaders Error\n"
        "Unexpected end of archive\nWARNINGS:\nThere are data after the end of archive\nPhysical Size = 718\n"
        "Solid = -\n\n----------\nPath = a.txt\nFolder = -\nSize = 18\nEncrypted = +\nSolid = +\n\n"
        "Errors: 1\n");
    const auto l = o.bitir();
    EXPECT_TRUE(l.adlarGizli);
    EXPECT_TRUE(l.parolali);
    EXPECT_TRUE(l.kati);  // RAR tells it per entry
    EXPECT_EQ(l.bicim, "Rar5");
    EXPECT_EQ(o.hatalar(), "Headers Error\nUnexpected end of archive\n");
    EXPECT_EQ(l.toplamGirdi, 1u);
}

// Past a bound, entries are counted but not kept: so many, names so long in all, one line so
// long. Sizes of every entry still add up, and the last line needs no line break.
TEST(ListeOkuyucu, SinirlarTutulaniKisarSayilaniDegil) {
    std::string metin;
    for (int i = 0; i < 10; ++i) metin += "Path = d" + std::to_string(i) + "\nSize = 5\n\n";
    const std::string uzun = std::string(100, 'u');
    metin += "Path = " + uzun + "\nSize = 7\n\nPath = son\nSize = 1";
    struct Durum {
        const char* ad;
        ListeSinirlari sinir;
        std::size_t tutulan;
    } durumlar[] = {
        {"girdi sayısı", {4, 1 << 20, 1 << 16}, 4},
        {"ad baytları", {100, 12, 1 << 16}, 6},  // "d0" … "d5"
        {"satır boyu", {100, 1 << 20, 50}, 11},  // all but the long name
        {"sınırsız", {100, 1 << 20, 1 << 16}, 12},
    };
    for (const auto& d : durumlar) {
        for (std::size_t parca : {std::size_t{1}, std::size_t{9}, metin.size()}) {
            SCOPED_TRACE(std::string(d.ad) + " / " + std::to_string(parca));
            const auto l = oku(metin, parca, d.sinir, true);
            EXPECT_EQ(l.girdiler.size(), d.tutulan);
            EXPECT_EQ(l.toplamGirdi, 12u);
            EXPECT_EQ(l.toplamBoyut, 58);
            EXPECT_EQ(l.kesik(), d.tutulan < 12);
            EXPECT_LE(l.adlar.size(), d.sinir.enCokAdBayti);
            for (const auto& g : l.girdiler) {  // never a name cut short
                const std::string_view ad = l.ad(g);
                EXPECT_FALSE(ad.size() < uzun.size() && std::string_view(uzun).starts_with(ad)) << ad;
            }
            if (d.tutulan == 12) {
                EXPECT_EQ(l.ad(l.girdiler.back()), "son");
            }
        }
    }
}

// Numbers and times that are not what they should be read as unknown, never as something else.
TEST(ListeOkuyucu, BozukSayilarBilinmiyorSayilir) {
    const auto l =
        oku("Path = a\nSize = 99999999999999999999999\nPacked Size = -5\nModified = 2021-13\n\n"
            "Path = b\nSize = 12x\nModified = 2021/03/04 05:06:07\n\n",
            1 << 16, {}, true);
    EXPECT_EQ(ozet(l),
              (std::vector<Ozet>{{"a", -1, -1, 0, false, false, false}, {"b", -1, -1, 0, false, false, false}}));
    EXPECT_EQ(l.toplamBoyut, 0);
}

// A name as it may be printed or shown: what could drive a terminal, reorder the line or is no
// UTF-8 comes out escaped; everything else, Turkish letters included, unchanged.
TEST(Gorunur, DenetimKarakterleriVeBozukBaytlarKacar) {
    struct Durum {
        std::string ad, gorunen;
    } durumlar[] = {
        {"Klasör Ğ/şu *.txt", "Klasör Ğ/şu *.txt"},
        {"sat\nır\t\r", "sat\\nır\\t\\r"},
        {"renk\x1B[31m\x07", "renk\\x1B[31m\\x07"},
        {"ters\xE2\x80\xAEtxt.exe", "ters\\u202Etxt.exe"},               // U+202E RIGHT-TO-LEFT OVERRIDE
        {"c1\xC2\x9B", "c1\\u009B"},                                     // U+009B, a terminal's CSI
        {"iki\xE2\x80\xA8satır\xE2\x80\xA9", "iki\\u2028satır\\u2029"},  // line and paragraph separators
        {"bad\xFF\xFE.bin", "bad\\xFF\\xFE.bin"},
        {"kesik\xC3", "kesik\\xC3"},
        {"ters\\bölü\x7F", "ters\\\\bölü\\x7F"},
        {"", ""},
    };
    for (const auto& d : durumlar) EXPECT_EQ(metin::gorunur(d.ad), d.gorunen) << testing::PrintToString(d.ad);
}
