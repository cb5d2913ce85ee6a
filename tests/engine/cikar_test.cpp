#include "motor.h"
#include "motor_yardimci.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using yardimci::agac;
using yardimci::GeciciKlasor;
using yardimci::icerik;
using yardimci::yaz;

namespace {

// Runs a Python snippet that builds a crafted archive; `yol` is its only argument.
void python(const std::string& betik, const fs::path& yol) {
    auto dosya = yol.string() + ".py";
    yaz(dosya, betik);
    ASSERT_EQ(yardimci::kabuk("python3 '" + dosya + "' '" + yol.string() + "'"), 0);
    fs::remove(dosya);
}

fs::path yedi(const fs::path& hedef, std::vector<fs::path> ogeler, SikistirmaAyari ayar = {ArsivBicimi::yedi}) {
    Surec s;
    return Motor::sikistir(ogeler, hedef, ayar, s, {}).front();
}

}  // namespace

TEST(Cikar, AdCakismasindaUzerineYazmaz) {
    GeciciKlasor k;
    yaz(k / "kaynak" / "Proje Örgü" / "a.txt", "yeni");
    yaz(k / "kaynak" / "rapor.pdf", "pdf");
    auto klasorlu = yedi(k / "klasor.7z", {k / "kaynak" / "Proje Örgü"});
    auto dosyali = yedi(k / "dosya.7z", {k / "kaynak" / "rapor.pdf"});
    yaz(k / "hedef" / "Proje Örgü" / "a.txt", "eski");
    yaz(k / "hedef" / "rapor.pdf", "eski");
    Surec s;
    EXPECT_EQ(Motor::cikar(klasorlu, k / "hedef", std::nullopt, s, {}), k / "hedef" / "Proje Örgü 2");
    EXPECT_EQ(Motor::cikar(dosyali, k / "hedef", std::nullopt, s, {}), k / "hedef" / "rapor 2.pdf");
    EXPECT_EQ(Motor::cikar(dosyali, k / "hedef", std::nullopt, s, {}), k / "hedef" / "rapor 3.pdf");
    EXPECT_EQ(yardimci::oku(k / "hedef" / "Proje Örgü" / "a.txt"), "eski");
    EXPECT_EQ(yardimci::oku(k / "hedef" / "rapor.pdf"), "eski");
    EXPECT_EQ(agac(k / "hedef"),  // nothing else, no work folder left
              (std::set<std::string>{"Proje Örgü", "Proje Örgü/a.txt", "Proje Örgü 2", "Proje Örgü 2/a.txt",
                                     "rapor.pdf", "rapor 2.pdf", "rapor 3.pdf"}));
}

TEST(Cikar, CokParcaliSetTemelAdliKlasoreIkinciParcadan) {
    GeciciKlasor k;
    yaz(k / "a.txt", yardimci::rastgele(1'500'000, 1));
    yaz(k / "b.txt", "bee");
    Surec s;
    auto parcalar = Motor::sikistir({k / "a.txt", k / "b.txt"}, k / "Tatil.7z",
                                    {ArsivBicimi::yedi, Seviye::paketle, "", ZipSifre::aes, true, 1, true}, s, {});
    ASSERT_EQ(parcalar.size(), 2u);
    auto cikan = Motor::cikar(parcalar[1], k / "hedef", std::nullopt, s, {});
    EXPECT_EQ(cikan, k / "hedef" / "Tatil");
    EXPECT_EQ(icerik(cikan).size(), 2u);
    // Without its first volume (opened from the second) or its last one the set cannot be opened.
    const std::string eksik = "Arşiv eksik görünüyor: çok parçalı arşivlerde bütün parçalar aynı klasörde olmalı.";
    fs::rename(parcalar[0], k / "kenarda");
    EXPECT_EQ(cikarmaHatasi(parcalar[1], k / "eksik"), eksik);
    fs::rename(k / "kenarda", parcalar[0]);
    fs::remove(parcalar[1]);
    EXPECT_EQ(cikarmaHatasi(parcalar[0], k / "eksik"), eksik);
    EXPECT_TRUE(agac(k / "eksik").empty());
}

TEST(Cikar, SikistirilmisTarTekAdimda) {
    GeciciKlasor k;
    yaz(k / "X" / "a.txt", "a");
    yaz(k / "X" / "alt" / "b.txt", "b");
    yaz(k / "iki" / "c.txt", "c");
    yaz(k / "iki" / "d.txt", "d");
    Surec s;
    s.calistir({"a", "-ttar", "-bso0", "-bsp0", (k / "x.tar").string(), "X"}, k.yol());
    s.calistir({"a", "-tgzip", "-bso0", "-bsp0", (k / "x.tar.gz").string(), (k / "x.tar").string()});
    s.calistir({"a", "-ttar", "-bso0", "-bsp0", (k / "iki.tar").string(), "c.txt", "d.txt"}, k / "iki");
    s.calistir({"a", "-tgzip", "-bso0", "-bsp0", (k / "Yedek.tgz").string(), (k / "iki.tar").string()});

    std::vector<double> ilerleme;
    auto cikan = Motor::cikar(k / "x.tar.gz", k / "h", std::nullopt, s, [&](double f) { ilerleme.push_back(f); });
    EXPECT_EQ(cikan, k / "h" / "X");
    EXPECT_EQ(agac(k / "h"), (std::set<std::string>{"X", "X/a.txt", "X/alt", "X/alt/b.txt"}));
    ASSERT_FALSE(ilerleme.empty());
    EXPECT_TRUE(std::is_sorted(ilerleme.begin(), ilerleme.end()));
    EXPECT_GE(ilerleme.front(), 0.0);
    EXPECT_LE(ilerleme.back(), 1.0);

    EXPECT_EQ(Motor::cikar(k / "Yedek.tgz", k / "h", std::nullopt, s, {}), k / "h" / "Yedek");
    EXPECT_EQ(icerik(k / "h" / "Yedek").size(), 2u);
}

TEST(Cikar, YalnizcaMacCopuBosSayilir) {
    GeciciKlasor k;
    python(
        "import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
        "    z.writestr('.DS_Store', 'x')\n"
        "    z.writestr('__MACOSX/._a.txt', 'y')\n",
        k / "cop.zip");
    EXPECT_EQ(cikarmaHatasi(k / "cop.zip", k / "h"), "Arşiv boş.");
    EXPECT_TRUE(agac(k / "h").empty());
}

// A Finder file at the top of the archive never reaches the result, and the work folder is gone
// whether the result is that folder or the one item it held.
TEST(Cikar, UstteMacCopuSonucaGecmez) {
    GeciciKlasor k;
    python(
        "import os, sys, zipfile\n"
        "klasor = os.path.dirname(sys.argv[1])\n"
        "for ad, girdiler in (('iki.zip', ('a.txt', 'b.txt')), ('tek.zip', ('D/c.txt',))):\n"
        "    with zipfile.ZipFile(os.path.join(klasor, ad), 'w') as z:\n"
        "        z.writestr('.DS_Store', 'x')\n"
        "        for g in girdiler: z.writestr(g, g[-5])\n",
        k / "betik");
    Surec s;
    EXPECT_EQ(Motor::cikar(k / "iki.zip", k / "h", std::nullopt, s, {}), k / "h" / "iki");
    EXPECT_EQ(Motor::cikar(k / "tek.zip", k / "h", std::nullopt, s, {}), k / "h" / "D");
    EXPECT_EQ(agac(k / "h"), (std::set<std::string>{"iki", "iki/a.txt", "iki/b.txt", "D", "D/c.txt"}));
}

TEST(Cikar, HedefYoksaYapilirYazilamazsaUyarir) {
    GeciciKlasor k;
    yaz(k / "a.txt", "a");
    auto arsiv = yedi(k / "a.7z", {k / "a.txt"});
    Surec s;
    EXPECT_EQ(Motor::cikar(arsiv, k / "yeni" / "derin", std::nullopt, s, {}), k / "yeni" / "derin" / "a.txt");
    EXPECT_EQ(cikarmaHatasi(arsiv, k / "a.txt" / "alt"),
              "Bu konuma yazma izni yok. Ayarlardan başka bir açma yeri seçin.");
}

TEST(Cikar, BozukArsivHicbirSeyBirakmaz) {
    GeciciKlasor k;
    yaz(k / "bozuk.zip", std::string(5000, '\x07'));
    EXPECT_EQ(cikarmaHatasi(k / "bozuk.zip", k / "h"), "Bu dosya tanınan bir arşiv değil ya da bozuk.");
    // A real archive with its data damaged.
    yaz(k / "a.bin", yardimci::rastgele(200'000));
    auto arsiv = yedi(k / "a.zip", {k / "a.bin"}, {ArsivBicimi::zip, Seviye::paketle});
    auto bayt = yardimci::oku(arsiv);
    for (std::size_t i = 1000; i < 1100; ++i) bayt[i] = static_cast<char>(~bayt[i]);
    yaz(arsiv, bayt);
    EXPECT_EQ(cikarmaHatasi(arsiv, k / "h"),
              "Arşiv bozuk (veri denetimi başarısız). Dosyayı yeniden indirmeyi deneyin.");
    EXPECT_TRUE(agac(k / "h").empty());
}

// Cancelled after 7zz has written into the work folder: nothing of it stays. The stand-in engine
// extracts with the real one, says so, then runs until it is stopped.
TEST(Cikar, IptalHicbirSeyBirakmaz) {
    GeciciKlasor k;
    yaz(k / "a.bin", yardimci::rastgele(200'000));
    auto arsiv = yedi(k / "a.7z", {k / "a.bin"}, {ArsivBicimi::yedi, Seviye::hizli});
    fs::remove(k / "a.bin");
    const auto yazdi = k / "yazdi";
    const auto motor = yardimci::betik(k / "yavas-7zz", "'" + Motor::yol().value().string() +
                                                            "' \"$@\" >/dev/null\n"
                                                            "touch '" +
                                                            yazdi.string() + "'\nexec sleep 600");
    Surec s(motor);
    std::thread iptalci([&] {
        while (!fs::exists(yazdi)) std::this_thread::sleep_for(10ms);
        s.iptal();
    });
    EXPECT_THROW(Motor::cikar(arsiv, k / "h", std::nullopt, s, {}), MotorHatasi);
    iptalci.join();
    EXPECT_TRUE(agac(k / "h").empty());
}

// A file step that fails after 7zz is reported in Turkish: here the free name for a second copy of
// a file whose name is as long as the file system allows.
TEST(Cikar, DosyaAdimiHatasiTurkce) {
    GeciciKlasor k;
    const std::string uzun = std::string(251, 'a') + ".txt";
    yaz(k / "kaynak" / uzun, "uzun");
    auto arsiv = yedi(k / "uzun.7z", {k / "kaynak" / uzun});
    Surec s;
    EXPECT_EQ(Motor::cikar(arsiv, k / "h", std::nullopt, s, {}), k / "h" / uzun);
    EXPECT_EQ(cikarmaHatasi(arsiv, k / "h"), "Dosya adı çok uzun.");
    EXPECT_EQ(agac(k / "h"), std::set<std::string>{uzun});
}

// Entries that try to leave the target folder must never write outside it.
TEST(CikarGuvenlik, HedefDisinaYazilmaz) {
    struct Durum {
        const char* ad;
        const char* uzanti;
        const char* betik;
    } durumlar[] = {
        {"üst klasör", "zip",
         "import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
         "    z.writestr('../disarida.txt', 'kötü')\n    z.writestr('iyi.txt', 'iyi')\n"},
        {"mutlak yol", "tar",
         "import sys, tarfile, io, os\nt = tarfile.open(sys.argv[1], 'w')\n"
         "d = os.path.join(os.path.dirname(os.path.dirname(sys.argv[1])), 'disarida.txt')\n"
         "i = tarfile.TarInfo(d); i.size = 4; t.addfile(i, io.BytesIO(b'kotu'))\n"
         "i = tarfile.TarInfo('iyi.txt'); i.size = 3; t.addfile(i, io.BytesIO(b'iyi'))\nt.close()\n"},
        {"bağ üstünden yazma", "tar",
         "import sys, tarfile, io, os\nt = tarfile.open(sys.argv[1], 'w')\n"
         "l = tarfile.TarInfo('bag'); l.type = tarfile.SYMTYPE\n"
         "l.linkname = os.path.dirname(os.path.dirname(sys.argv[1])); t.addfile(l)\n"
         "i = tarfile.TarInfo('bag/disarida.txt'); i.size = 4; t.addfile(i, io.BytesIO(b'kotu'))\nt.close()\n"},
        {"göreli bağ üstünden yazma", "tar",
         "import sys, tarfile, io\nt = tarfile.open(sys.argv[1], 'w')\n"
         "l = tarfile.TarInfo('bag'); l.type = tarfile.SYMTYPE; l.linkname = '../..'; t.addfile(l)\n"
         "i = tarfile.TarInfo('bag/disarida.txt'); i.size = 4; t.addfile(i, io.BytesIO(b'kotu'))\nt.close()\n"},
        {"sert bağ", "tar",
         "import sys, tarfile, io, os\nt = tarfile.open(sys.argv[1], 'w')\n"
         "h = tarfile.TarInfo('sert'); h.type = tarfile.LNKTYPE\n"
         "h.linkname = os.path.join(os.path.dirname(os.path.dirname(sys.argv[1])), 'korunan.txt'); t.addfile(h)\n"
         "i = tarfile.TarInfo('sert'); i.size = 4; t.addfile(i, io.BytesIO(b'kotu'))\nt.close()\n"},
    };
    for (const auto& d : durumlar) {
        // A tar comes gzipped too, and is then unpacked from a stream.
        for (const std::string sikistirma : {"", ".gz"}) {
            if (!sikistirma.empty() && std::string(d.uzanti) != "tar") continue;
            SCOPED_TRACE(d.ad + sikistirma);
            GeciciKlasor k;
            yaz(k / "korunan.txt", "değerli");
            fs::create_directories(k / "arsivler");
            auto arsiv = k / "arsivler" / (std::string("kotu.") + d.uzanti);
            python(d.betik, arsiv);
            if (!sikistirma.empty()) {
                ASSERT_EQ(yardimci::kabuk("gzip '" + arsiv.string() + "'"), 0);
                arsiv += sikistirma;
            }
            fs::create_directories(k / "hedef");
            auto once = agac(k.yol());
            Surec s;
            try {
                Motor::cikar(arsiv, k / "hedef", std::nullopt, s, {});
            } catch (const MotorHatasi&) {
                // Refusing the archive is as good as extracting it safely.
            }
            auto sonra = agac(k.yol());
            std::erase_if(sonra, [](const std::string& y) { return y.starts_with("hedef/"); });
            EXPECT_EQ(sonra, once);
            EXPECT_EQ(yardimci::oku(k / "korunan.txt"), "değerli");
            EXPECT_FALSE(fs::exists(k / "disarida.txt"));
        }
    }
}

TEST(CikarGuvenlik, DoluDisk) {
    GeciciKlasor k;
    fs::create_directories(k / "disk");
    if (::mount("tmpfs", (k / "disk").c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "tmpfs bağlanamadı (root gerekir); dolu disk denemesi atlandı";
    struct Ayir {
        fs::path y;
        ~Ayir() { ::umount2(y.c_str(), MNT_DETACH); }
    } ayir{k / "disk"};
    yaz(k / "a.bin", yardimci::rastgele(3'000'000));
    auto arsiv = yedi(k / "a.7z", {k / "a.bin"}, {ArsivBicimi::yedi, Seviye::paketle});
    EXPECT_EQ(cikarmaHatasi(arsiv, k / "disk"), "Diskte yeterli boş alan yok.");
    EXPECT_TRUE(agac(k / "disk").empty());
    // Unpacked from a stream, a compressed tar fails the same way.
    ASSERT_EQ(yardimci::kabuk("tar -czf '" + (k / "a.tar.gz").string() + "' -C '" + k.yol().string() + "' a.bin"), 0);
    EXPECT_EQ(cikarmaHatasi(k / "a.tar.gz", k / "disk"), "Diskte yeterli boş alan yok.");
    EXPECT_TRUE(agac(k / "disk").empty());
    Surec s;
    try {
        Motor::sikistir({k / "a.bin"}, k / "disk" / "b.7z", {ArsivBicimi::yedi, Seviye::paketle}, s, {});
        ADD_FAILURE();
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.aciklama(), "Diskte yeterli boş alan yok.");
    }
    EXPECT_TRUE(agac(k / "disk").empty());
}

// Symbolic links come out with the targets the archive stores: absolute ones too (7zz would aim
// them into our work folder), and those that leave the tree or loop back into it. They stay
// inside the target folder; nothing is written through them (CikarGuvenlik).
TEST(Cikar, BaglarSakladigiHedefleGelir) {
    GeciciKlasor k;
    const std::map<std::string, std::string> baglar{{"mutlak", "/etc/hostname"},
                                                    {"mutlak klasör", "/usr/share"},
                                                    {"dongu", "."},
                                                    {"ust", ".."},
                                                    {"disari", "../../disarida.txt"},
                                                    {"yakin", "a.txt"},
                                                    {"alt/yukari", "../a.txt"},
                                                    {"kirik", "yok"}};
    yaz(k / "kaynak" / "d" / "a.txt", "a");
    fs::create_directories(k / "kaynak" / "d" / "alt");
    for (const auto& [ad, hedef] : baglar) fs::create_symlink(hedef, k / "kaynak" / "d" / ad);
    const auto kaynak = (k / "kaynak").string();
    struct Durum {
        const char* ad;
        std::string komut;
    } durumlar[] = {
        {"7z", "cd '" + kaynak + "' && 7zz a -t7z -snl -bso0 -bsp0 ../b.7z d"},
        {"zip", "cd '" + kaynak + "' && 7zz a -tzip -snl -bso0 -bsp0 ../b.zip d"},
        {"tar", "tar -cf '" + (k / "b.tar").string() + "' -C '" + kaynak + "' d"},
        {"tar.gz", "tar -czf '" + (k / "b.tar.gz").string() + "' -C '" + kaynak + "' d"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_EQ(yardimci::kabuk(d.komut), 0);
        GeciciKlasor h;
        Surec s;
        ASSERT_EQ(Motor::cikar(k / (std::string("b.") + d.ad), h.yol(), std::nullopt, s, {}), h / "d");
        for (const auto& [ad, hedef] : baglar) {
            ASSERT_TRUE(fs::is_symlink(h / "d" / ad)) << ad;
            EXPECT_EQ(fs::read_symlink(h / "d" / ad), hedef) << ad;
        }
        EXPECT_EQ(yardimci::oku(h / "d" / "a.txt"), "a");
    }
}

// Entries that repeat a name (or a file where a folder of that name is) never overwrite one
// another: the later one gets the next free name, as the result itself would. A name that only
// looks like 7zz's own renaming ("foto_1.jpg" beside "foto.jpg") is left alone.
TEST(Cikar, AyniAdliGirdilerUzerineYazmaz) {
    GeciciKlasor k;
    python(
        "import sys, zipfile, warnings\n"
        "warnings.simplefilter('ignore')\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
        "    for ad, veri in [('x.txt', 'bir'), ('x.txt', 'iki'), ('alt/y', 'y1'), ('x.txt', 'üç'),\n"
        "                     ('alt/y', 'y2'), ('foto.jpg', 'f'), ('foto_1.jpg', 'f1'), ('.gizli', 'g1'),\n"
        "                     ('.gizli', 'g2'), ('alt', 'dosya')]:\n"
        "        z.writestr(ad, veri)\n",
        k / "tekrar.zip");
    const std::map<std::string, std::string> beklenen{
        {"x.txt", "bir"},  {"x 2.txt", "iki"},   {"x 3.txt", "üç"}, {"alt/y", "y1"},    {"alt/y 2", "y2"},
        {"foto.jpg", "f"}, {"foto_1.jpg", "f1"}, {".gizli", "g1"},  {".gizli 2", "g2"}, {"alt 2", "dosya"}};
    Surec s;
    EXPECT_EQ(icerik(Motor::cikar(k / "tekrar.zip", k / "h", std::nullopt, s, {})), beklenen);
    // A tar holding a file twice (as "tar -r" appends), also streamed from a compressed one.
    yaz(k / "t" / "not.txt", "eski");
    ASSERT_EQ(yardimci::kabuk("cd '" + (k / "t").string() +
                              "' && tar -cf ../tekrar.tar not.txt && echo yeni > not.txt && "
                              "echo b > b.txt && tar -rf ../tekrar.tar not.txt b.txt && gzip -k ../tekrar.tar"),
              0);
    for (const char* ad : {"tekrar.tar", "tekrar.tar.gz"}) {
        SCOPED_TRACE(ad);
        GeciciKlasor h;
        EXPECT_EQ(icerik(Motor::cikar(k / ad, h.yol(), std::nullopt, s, {})),
                  (std::map<std::string, std::string>{{"not.txt", "eski"}, {"not 2.txt", "yeni\n"}, {"b.txt", "b\n"}}));
    }
}

// Only the selected entries come out, named as a listing gives them (folders with their contents,
// names with Turkish letters, spaces and "*" taken literally), always in one new folder named
// after the archive that never takes an existing name; from a 7z, a zip and a streamed tar.gz.
TEST(CikarSecili, YalnizSecilenlerTekYeniKlasoreCikar) {
    GeciciKlasor k;
    yaz(k / "kaynak" / "Proje" / "Klasör Ğ" / "şu *.txt", "a");
    yaz(k / "kaynak" / "Proje" / "Klasör Ğ" / "alt" / "b.txt", "b");
    yaz(k / "kaynak" / "Proje" / "c.txt", "c");
    yaz(k / "kaynak" / "Proje" / "*", "yıldız");
    Surec s;
    Motor::sikistir({k / "kaynak" / "Proje"}, k / "Proje.7z", {ArsivBicimi::yedi}, s, {});
    Motor::sikistir({k / "kaynak" / "Proje"}, k / "Proje.zip", {ArsivBicimi::zip}, s, {});
    ASSERT_EQ(
        yardimci::kabuk("tar -czf '" + (k / "Proje.tar.gz").string() + "' -C '" + (k / "kaynak").string() + "' Proje"),
        0);
    ASSERT_EQ(yardimci::kabuk("tar -czf '" + (k / "Nokta.tgz").string() + "' -C '" + (k / "kaynak").string() + "' ."),
              0);
    yaz(k / "hedef" / "Proje" / "eski.txt", "eski");  // the archive's name is taken already

    struct Durum {
        const char* arsiv;
        std::vector<std::string> secilenler;
        const char* sonuc;
        std::map<std::string, std::string> cikan;
    } durumlar[] = {
        {"Proje.7z", {"Proje/c.txt"}, "Proje 2", {{"Proje/c.txt", "c"}}},
        {"Proje.zip",
         {"Proje/Klasör Ğ"},
         "Proje 3",
         {{"Proje/Klasör Ğ/şu *.txt", "a"}, {"Proje/Klasör Ğ/alt/b.txt", "b"}}},
        {"Proje.7z",
         {"Proje/*", "Proje/Klasör Ğ/alt"},
         "Proje 4",
         {{"Proje/*", "yıldız"}, {"Proje/Klasör Ğ/alt/b.txt", "b"}}},
        {"Proje.tar.gz",
         {"Proje/Klasör Ğ/şu *.txt", "Proje/c.txt"},
         "Proje 5",
         {{"Proje/Klasör Ğ/şu *.txt", "a"}, {"Proje/c.txt", "c"}}},
        {"Nokta.tgz", {"./Proje/c.txt"}, "Nokta", {{"Proje/c.txt", "c"}}},
        {"Nokta.tgz", {"./Proje/c.txt"}, "Nokta 2", {{"Proje/c.txt", "c"}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.arsiv);
        EXPECT_EQ(Motor::cikar(k / d.arsiv, k / "hedef", std::nullopt, s, {}, d.secilenler), k / "hedef" / d.sonuc);
        EXPECT_EQ(icerik(k / "hedef" / d.sonuc), d.cikan);
    }
    EXPECT_EQ(yardimci::oku(k / "hedef" / "Proje" / "eski.txt"), "eski");
    EXPECT_EQ(agac(k / "hedef").count("Proje/c.txt"), 0u);
}

// A selection found nowhere in the archive says so and leaves nothing behind; a password is asked
// for as for the whole archive.
TEST(CikarSecili, BulunamayanVeParolali) {
    GeciciKlasor k;
    yaz(k / "kaynak" / "a.txt", "a");
    yaz(k / "kaynak" / "b.txt", "b");
    Surec s;
    Motor::sikistir({k / "kaynak" / "a.txt", k / "kaynak" / "b.txt"}, k / "g.7z",
                    {ArsivBicimi::yedi, Seviye::normal, "parola", ZipSifre::aes, true}, s, {});
    try {
        Motor::cikar(k / "g.7z", k / "h", "parola", s, {}, {"yok.txt"});
        ADD_FAILURE() << "açıldı";
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.aciklama(), "Seçilen öğeler arşivde bulunamadı.");
    }
    try {
        Motor::cikar(k / "g.7z", k / "h", std::nullopt, s, {}, {"a.txt"});
        ADD_FAILURE() << "açıldı";
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.tur(), MotorHatasi::Tur::parolaGerekli);
    }
    EXPECT_TRUE(agac(k / "h").empty());
    EXPECT_EQ(Motor::cikar(k / "g.7z", k / "h", "parola", s, {}, {"b.txt"}), k / "h" / "g");
    EXPECT_EQ(icerik(k / "h" / "g"), (std::map<std::string, std::string>{{"b.txt", "b"}}));
}
