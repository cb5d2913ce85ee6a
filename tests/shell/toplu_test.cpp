// Batch mode end to end: the real executable without a display, on the real 7zz.
#include "dosya_adresi.h"
#include "uygulama_yardimci.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QSettings>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using yardimci::yaz;

namespace {

// The files of an archive, extracted by 7zz itself into a fresh folder.
std::map<std::string, std::string> arsivIcerigi(const fs::path& arsiv) {
    yardimci::GeciciKlasor cikarilan;
    Surec s;
    s.calistir({"x", "-o" + cikarilan.yol().string(), arsiv.string()});
    return yardimci::icerik(cikarilan.yol());
}

}  // namespace

struct Toplu : ::testing::Test {
    UygulamaOrtami o;
    yardimci::GeciciKlasor k;

    // A compression that runs long enough to be stopped: 48 MiB of random data into 7z at level 9.
    auto yavasSikistirmaBaslat() {
        QSettings ayar(QString::fromStdString((o.ev / ".config" / "zerdo-arsiv" / "com.zerdo.dervel.ini").string()),
                       QSettings::IniFormat);
        ayar.setValue("bicim", "7z");
        ayar.setValue("seviye", 9);
        ayar.sync();
        yaz(k / "buyuk.bin", yardimci::rastgele(48 << 20));
        return o.baslat({"buyuk.bin"}, k.yol());
    }
};

TEST_F(Toplu, ArsiviCikarir) {
    yaz(k / "kaynak" / "Belgeler" / "rapor.txt", "rapor");
    yaz(k / "kaynak" / "Belgeler" / "not.txt", "not");
    Surec s;
    Motor::sikistir({k / "kaynak" / "Belgeler"}, k / "yedek.zip", SikistirmaAyari{}, s, {});
    fs::remove_all(k / "kaynak");

    const auto c = o.calistir({"yedek.zip"}, k.yol());
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_TRUE(c.cikti.startsWith("yedek.zip: ")) << c.cikti.toStdString();
    EXPECT_EQ(c.cikti.count('\n'), 1);
    EXPECT_EQ(yardimci::icerik(k / "Belgeler"),
              (std::map<std::string, std::string>{{"rapor.txt", "rapor"}, {"not.txt", "not"}}));
}

TEST_F(Toplu, KlasoruSikistirir) {
    yaz(k / "Fotoğraflar" / "a.txt", std::string(10000, 'a'));
    yaz(k / "Fotoğraflar" / "alt" / "b.txt", "b");
    const auto c = o.calistir({"--servis-sikistir", "Fotoğraflar"}, k.yol());
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_TRUE(c.cikti.startsWith("Fotoğraflar: ")) << c.cikti.toStdString();
    EXPECT_TRUE(c.cikti.contains("küçüldü")) << c.cikti.toStdString();
    EXPECT_EQ(arsivIcerigi(k / "Fotoğraflar.zip"),
              (std::map<std::string, std::string>{{"Fotoğraflar/a.txt", std::string(10000, 'a')},
                                                  {"Fotoğraflar/alt/b.txt", "b"}}));
}

// Names are names and bytes are bytes: a file so named is compressed alone (its neighbours
// stay out) and extracted back as the same bytes, named on the command line or in a
// zerdodervel: URL.
TEST_F(Toplu, AdlarOlduguGibiKomutSatirindanVeAdrestenGecer) {
    const QString anahtar = Uygulama::eklentiAnahtari(
        QString::fromStdString((o.ev / ".config" / "zerdo-arsiv" / "4KD7RWZ2MA.com.zerdo.dervel.ini").string()));
    ASSERT_FALSE(anahtar.isEmpty());
    const auto adres = [&](const char* tur, const fs::path& yol) {
        return "zerdodervel://islem?tur=" + std::string(tur) + "&k=" + anahtar.toStdString() +
               "&p=" + QByteArray(yol.c_str()).toPercentEncoding("/").toStdString();
    };
    const std::vector<std::string> adlar = {"*", "?", "[a]", "-rf", "@x", "f\xff.txt"};
    for (const bool adresle : {false, true}) {
        for (std::size_t i = 0; i < adlar.size(); ++i) {
            const std::string& ad = adlar[i];
            SCOPED_TRACE((adresle ? "adres: " : "komut satırı: ") + ad);
            const fs::path klasor = k / ((adresle ? "adres" : "komut") + std::to_string(i));
            const std::string icerik = "içerik " + std::to_string(i);
            yaz(klasor / ad, icerik);
            for (const char* komsu : {"komsu.txt", "k", "a"})
                yaz(klasor / komsu, "komşu");  // what a pattern would take along
            const auto c = o.calistirBaytlarla(
                adresle ? std::vector<std::string>{adres("sikistir", klasor / ad)} : std::vector<std::string>{"--", ad},
                klasor);
            ASSERT_EQ(c.durum, 0) << c.cikti.toStdString() << c.hata.toStdString();
            const fs::path arsiv = klasor / (Motor::uzantisizAd(ad) + ".zip");
            ASSERT_TRUE(fs::exists(arsiv)) << c.cikti.toStdString();
            fs::copy_file(arsiv, klasor / "kopya.zip");
            EXPECT_EQ(arsivIcerigi(klasor / "kopya.zip"), (std::map<std::string, std::string>{{ad, icerik}}));

            // Back out beside a neighbouring archive that a pattern would open too.
            fs::remove(klasor / ad);
            fs::rename(klasor / "kopya.zip", klasor / "komsu.zip");
            const auto a = o.calistirBaytlarla(adresle ? std::vector<std::string>{adres("cikar", arsiv)}
                                                       : std::vector<std::string>{"--", arsiv.filename().string()},
                                               klasor);
            ASSERT_EQ(a.durum, 0) << a.cikti.toStdString() << a.hata.toStdString();
            EXPECT_EQ(yardimci::oku(klasor / ad), icerik);
            EXPECT_EQ(yardimci::agac(klasor),
                      (std::set<std::string>{ad, "komsu.txt", "k", "a", "komsu.zip", arsiv.filename().string()}));
        }
    }
}

// One line per job whatever its name holds: control characters, C1 and line separators written
// out, a backslash doubled.
TEST_F(Toplu, SatirdaDenetimKarakteriYok) {
    const std::string ad = "iki\nsatır\x1b[31mkırmızı\r\t\x7f\xc2\x85\xe2\x80\xa8\\son";
    yaz(k / "adlar" / ad, "x");
    const auto c = o.calistirBaytlarla({"--", ad}, k / "adlar");
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_EQ(c.cikti.count('\n'), 1) << c.cikti.toStdString();
    EXPECT_TRUE(c.cikti.startsWith(QStringLiteral("iki\\nsatır\\x1B[31mkırmızı\\r\\t\\x7F\\u0085\\u2028\\\\son: ")))
        << c.cikti.toStdString();
    for (const QChar ch : c.cikti.chopped(1)) {
        EXPECT_NE(ch.category(), QChar::Other_Control) << int(ch.unicode());
        EXPECT_NE(ch.category(), QChar::Separator_Line) << int(ch.unicode());
    }
    EXPECT_TRUE(fs::exists(k / "adlar" / (ad + ".zip")));
}

// A result that lacks part of what was asked is printed with the job's note and ends with status
// 3, never with a clean success; a job that failed still makes it 1.
TEST_F(Toplu, EksikSonucNotuylaYazilirVeTemizBasariSayilmaz) {
    const QString anahtar = Uygulama::eklentiAnahtari(
        QString::fromStdString((o.ev / ".config" / "zerdo-arsiv" / "4KD7RWZ2MA.com.zerdo.dervel.ini").string()));
    ASSERT_FALSE(anahtar.isEmpty());
    // A folder holding a FIFO, which 7zz leaves out: the archive lacks it.
    const auto fifoluKlasor = [&](const fs::path& klasor) {
        yaz(klasor / "a.txt", "a");
        ASSERT_EQ(::mkfifo((klasor / "boru").c_str(), 0600), 0);
    };
    const QString okunamadi = QStringLiteral(
        " — Bazı dosyalar (okunamayanlar ya da aygıt, FIFO, soket gibi özel dosyalar) "
        "arşive girmedi; kaynaklara dokunulmadı.\n");
    struct Durum {
        const char* ad;
        std::function<QStringList()> hazirla;  // the arguments, run in k/<ad>
        int durum;
        int satir;
        QString son;  // how the output ends; empty: not checked
        const char* arsiv;
    };
    const std::vector<Durum> durumlar = {
        {"fifo",
         [&] {
             fifoluKlasor(k / "fifo" / "kaynak");
             return QStringList{"kaynak"};
         },
         3, 1, okunamadi, "kaynak.zip"},
        {"kesik istek",
         [&] {
             // A zerdodervel: request cut to its first 500 paths.
             QString adres = "zerdodervel://islem?tur=sikistir&k=" + anahtar;
             for (int i = 0; i < 501; ++i) {
                 const fs::path yol = k / "kesik istek" / (std::to_string(i) + ".txt");
                 yaz(yol, "x");
                 adres += "&p=" + QByteArray(yol.c_str()).toPercentEncoding("/");
             }
             return QStringList{adres};
         },
         3, 1, QStringLiteral(" — İstekteki 501 öğeden yalnızca ilk 500 tanesi alındı.\n"), "Arşiv.zip"},
        {"biri bozuk",
         [&] {
             fifoluKlasor(k / "biri bozuk" / "kaynak");
             yaz(k / "biri bozuk" / "bozuk.zip", "PK\x03\x04 bu bir arşiv değil");
             return QStringList{"bozuk.zip", "kaynak"};
         },
         1, 2, okunamadi, "kaynak.zip"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto c = o.calistir(d.hazirla(), k / d.ad);
        EXPECT_EQ(c.durum, d.durum) << c.cikti.toStdString() << c.hata.toStdString();
        EXPECT_EQ(c.cikti.count('\n'), d.satir) << c.cikti.toStdString();
        EXPECT_TRUE(c.cikti.endsWith(d.son)) << c.cikti.toStdString();
        EXPECT_TRUE(fs::exists(k / d.ad / d.arsiv));
    }
}

// A platform that needs a display, named where there is none: batch mode with a one-line notice,
// not an abort. Batch mode loads no platform at all, so one that is not even installed is no
// obstacle either.
TEST_F(Toplu, EkranIsteyenPlatformEkransizTopluKipteCalisir) {
    struct Durum {
        const char* platform;
        bool uyari;
    };
    int i = 0;
    for (const Durum& d : {Durum{"xcb", true}, Durum{"wayland", true}, Durum{"wayland-egl;xcb", true},
                           Durum{"xcb;offscreen", false}, Durum{"kurulu-olmayan", false}}) {
        SCOPED_TRACE(d.platform);
        const fs::path klasor = k / std::to_string(i++);
        yaz(klasor / "a.txt", "a");
        o.ekOrtam["QT_QPA_PLATFORM"] = d.platform;
        const auto c = o.calistir({"a.txt"}, klasor);
        EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
        if (d.uyari)
            EXPECT_EQ(c.hata, QStringLiteral("Zerdo Arşiv: QT_QPA_PLATFORM=%1 bir ekran istiyor, ekran yok; toplu "
                                             "kipte çalışılıyor.\n")
                                  .arg(d.platform));
        else
            EXPECT_FALSE(c.hata.contains("QT_QPA_PLATFORM")) << c.hata.toStdString();
        EXPECT_TRUE(c.cikti.startsWith("a.txt: ")) << c.cikti.toStdString();
        EXPECT_TRUE(fs::exists(klasor / "a.zip"));
    }
}

TEST_F(Toplu, SahteAdresHicbirSeyYazmaz) {
    yaz(k / "gizli" / "a.txt", "a");
    const auto oncesi = yardimci::agac(k.yol());
    const QString adres = "zerdodervel://islem?tur=sikistir&k=" + QString(128, 'A') +
                          "&p=" + QUrl::toPercentEncoding(QString::fromStdString((k / "gizli").string()));
    const auto c = o.calistir({adres}, k.yol());
    EXPECT_EQ(c.durum, 2);
    EXPECT_EQ(c.cikti, "");
    EXPECT_EQ(yardimci::agac(k.yol()), oncesi);
}

TEST_F(Toplu, BasarisizIsMesajiylaBirDoner) {
    yaz(k / "bozuk.zip", std::string(5000, '\x07'));
    yaz(k / "saglam.txt", "metin");
    const auto c = o.calistir({"--", "bozuk.zip", "saglam.txt"}, k.yol());
    EXPECT_EQ(c.durum, 1);
    const QStringList satirlar = c.cikti.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 2) << c.cikti.toStdString();
    // The extraction comes first in the queue, its engine message on its line.
    EXPECT_EQ(satirlar[0], "bozuk.zip: Bu dosya tanınan bir arşiv değil ya da bozuk.");
    EXPECT_TRUE(satirlar[1].startsWith("saglam.txt: ")) << satirlar[1].toStdString();
    EXPECT_TRUE(fs::exists(k / "saglam.zip"));
}

TEST_F(Toplu, SorularGeriCevrilir) {
    // Asked for a password before every compression: nobody answers, so no job.
    QSettings(QString::fromStdString((o.ev / ".config" / "zerdo-arsiv" / "com.zerdo.dervel.ini").string()),
              QSettings::IniFormat)
        .setValue("parolaSor", true);
    yaz(k / "a.txt", "a");
    const auto c = o.calistir({"a.txt"}, k.yol());
    EXPECT_EQ(c.durum, 2);
    EXPECT_EQ(yardimci::agac(k.yol()), std::set<std::string>{"a.txt"});
}

TEST_F(Toplu, Durdurulunca7zzKalmazYarimArsivKalmaz) {
    auto p = yavasSikistirmaBaslat();
    std::vector<int> motor;
    ASSERT_TRUE(bekle([&] { return !(motor = yardimci::cocuklar(p->processId())).empty(); }, 60000));
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    const auto c = UygulamaOrtami::bitir(*p);
    EXPECT_EQ(c.durum, 128 + SIGTERM);
    for (int pid : motor) EXPECT_NE(::kill(pid, 0), 0) << "7zz " << pid << " still runs";
    EXPECT_EQ(yardimci::agac(k.yol()), std::set<std::string>{"buyuk.bin"});
}

// "--icine-bak" lists without extracting: one line per entry (size, time, path), names that could
// drive a terminal or are no UTF-8 escaped, folders marked; nothing written anywhere.
TEST_F(Toplu, IcineBakHerOgeyiBirSatiraYazar) {
    yaz(k / "kaynak" / "Klasör Ğ" / "şu *.txt", "a");
    yaz(k / "kaynak" / "renk\x1B[31m.txt", "bb");
    yaz(k / "kaynak" / "bad\xFF.bin", std::string(1234, 'c'));
    ASSERT_EQ(
        yardimci::kabuk("cd '" + (k / "kaynak").string() + "' && find . -exec touch -d '2021-03-04 05:06:08' {} +"), 0);
    Surec s;
    Motor::sikistir({k / "kaynak" / "Klasör Ğ", k / "kaynak" / "renk\x1B[31m.txt", k / "kaynak" / "bad\xFF.bin"},
                    k / "Arşiv.7z", {ArsivBicimi::yedi}, s, {});
    fs::remove_all(k / "kaynak");
    fs::copy_file(k / "Arşiv.7z", k / "ad\xFF.7z");
    const auto oncesi = yardimci::agac(k.yol());

    const auto c = o.calistir({"--icine-bak", "Arşiv.7z"}, k.yol());
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_EQ(c.hata, "");
    QStringList satirlar = c.cikti.split('\n', Qt::SkipEmptyParts);
    satirlar.sort();
    EXPECT_EQ(satirlar, (QStringList{"           -  2021-03-04 05:06:08  Klasör Ğ/",
                                     "           1  2021-03-04 05:06:08  Klasör Ğ/şu *.txt",
                                     "           2  2021-03-04 05:06:08  renk\\x1B[31m.txt",
                                     "        1234  2021-03-04 05:06:08  bad\\xFF.bin"}));
    // The same archive named on standard input, as the file manager's menu hands it over.
    const auto g = o.calistirBaytlarla({"--icine-bak", "--girdiden"}, k.yol(), std::string("Arşiv.7z") + '\0');
    EXPECT_EQ(g.durum, 0) << g.hata.toStdString();
    EXPECT_EQ(g.cikti, c.cikti);
    // A name that is no UTF-8, given as a file URL, as desktops write them.
    const auto u = o.calistirBaytlarla({"--icine-bak", dosyaAdresi(k / "ad\xFF.7z").toEncoded().toStdString()}, k.yol(), "");
    EXPECT_EQ(u.durum, 0) << u.hata.toStdString();
    EXPECT_EQ(u.cikti, c.cikti);
    EXPECT_EQ(yardimci::agac(k.yol()), oncesi);
}

// The exit status tells how the listings went: 1 for a damaged archive or one whose names need a
// password nobody can give here, 2 for a file that is no archive or is missing, the highest of
// several; each archive under its own heading, each failure on standard error in Turkish.
TEST_F(Toplu, IcineBakCikisDurumlari) {
    yaz(k / "kaynak" / "a.bin", yardimci::rastgele(100'000));
    yaz(k / "kaynak" / "b.bin", yardimci::rastgele(100'000, 8));
    Surec s;
    Motor::sikistir({k / "kaynak" / "a.bin", k / "kaynak" / "b.bin"}, k / "tam.7z", {ArsivBicimi::yedi}, s, {});
    Motor::sikistir({k / "kaynak" / "a.bin"}, k / "gizli.7z",
                    {ArsivBicimi::yedi, Seviye::normal, "parola", ZipSifre::aes, true}, s, {});
    const std::string tam = yardimci::oku(k / "tam.7z");
    yaz(k / "kesik.7z", tam.substr(0, tam.size() - 100));
    yaz(k / "metin.zip", "düz metin\n");
    struct Durum {
        QStringList arsivler;
        int durum;
    } durumlar[] = {
        {{"tam.7z"}, 0},
        {{"kesik.7z"}, 1},
        {{"gizli.7z"}, 1},
        {{"metin.zip"}, 2},
        {{"yok.7z"}, 2},
        {{"tam.7z", "kesik.7z"}, 1},
        {{"metin.zip", "tam.7z", "kesik.7z"}, 2},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.arsivler.join(' ').toStdString());
        const auto c = o.calistir(QStringList{"--icine-bak"} + d.arsivler, k.yol());
        EXPECT_EQ(c.durum, d.durum) << c.hata.toStdString();
        EXPECT_EQ(c.hata.count('\n'), d.arsivler.size() - d.arsivler.count("tam.7z")) << c.hata.toStdString();
        if (d.arsivler.contains("tam.7z")) {
            EXPECT_TRUE(c.cikti.contains("  a.bin\n")) << c.cikti.toStdString();
        }
        for (const QString& a : d.arsivler) {
            EXPECT_EQ(c.cikti.contains(a + ":\n"), d.arsivler.size() > 1) << c.cikti.toStdString();
        }
    }
    EXPECT_TRUE(o.calistir({"--icine-bak", "gizli.7z"}, k.yol()).hata.contains("gizli.7z: Bu arşiv parolalı."));
    EXPECT_TRUE(o.calistir({"--icine-bak", "metin.zip"}, k.yol())
                    .hata.contains("metin.zip: Bu dosya tanınan bir arşiv değil ya da bozuk."));
}

// Killed mid-compression with no chance to tidy up (SIGKILL, its 7zz too): nothing is left under
// the archive's name, and the next start removes what the job left under its temporary name.
TEST_F(Toplu, OldurulenIsinYarimArsiviSonrakiBaslangictaSilinir) {
    auto p = yavasSikistirmaBaslat();
    std::vector<int> motor;
    const auto yarimVar = [&] {
        for (const auto& ad : yardimci::agac(k.yol()))
            if (ad.starts_with(".zerdo-dervel-")) return true;
        return false;
    };
    ASSERT_TRUE(bekle([&] { return !(motor = yardimci::cocuklar(p->processId())).empty() && yarimVar(); }, 60000));
    ::kill(static_cast<pid_t>(p->processId()), SIGKILL);
    for (int pid : motor) ::kill(pid, SIGKILL);
    UygulamaOrtami::bitir(*p);
    // A dead process has let go of its files, reaped or not; but a zombie leader whose other
    // threads are still exiting (7zz compresses on several) still holds them, and its locks.
    const auto bitti = [](int pid) {
        const std::string yer = "/proc/" + std::to_string(pid);
        std::ifstream f(yer + "/stat");
        std::string satir;
        if (!std::getline(f, satir)) return true;
        std::error_code yok;
        const auto iplikler = std::distance(fs::directory_iterator(yer + "/task", yok), fs::directory_iterator());
        return satir.substr(satir.rfind(')') + 2, 1) == "Z" && iplikler <= 1;
    };
    for (int pid : motor) ASSERT_TRUE(bekle([&] { return bitti(pid); }, 60000)) << "7zz " << pid;
    EXPECT_FALSE(fs::exists(k / "buyuk.7z"));
    EXPECT_TRUE(yarimVar());

    yaz(k / "kucuk.txt", "küçük");
    const auto c = o.calistir({"kucuk.txt"}, k.yol());
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_EQ(yardimci::agac(k.yol()), (std::set<std::string>{"buyuk.bin", "kucuk.txt", "kucuk.7z"}));
    EXPECT_TRUE(yardimci::agac(o.ev / ".local" / "state" / "zerdo-arsiv" / "yarim").empty());
}
