#include "model_yardimci.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QUrlQuery>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
using yardimci::yaz;

namespace {

// What the queue holds: kind and item names per job, without running anything.
std::vector<std::string> kuyruk(Uygulama& u) {
    std::vector<std::string> s;
    for (Is* is : u.isler()) {
        std::string satir = is->tur == IsTuru::cikar ? "cikar:" : "sikistir:";
        for (std::size_t i = 0; i < is->ogeler.size(); ++i) satir += (i ? "," : "") + is->ogeler[i].filename().string();
        s.push_back(satir);
    }
    return s;
}

// A model whose jobs wait forever, so the queue can be inspected.
struct Girisler : ::testing::Test, Ortam {
    void SetUp() override {
        u.setAkis([](Is* is) -> Gorev {
            is->setDurum(IsDurumu::bitti);
            co_return;
        });
    }
    QUrl adres(const QString& tur, const QString& anahtar, const std::vector<fs::path>& yollar) {
        QUrlQuery q;
        q.addQueryItem("tur", tur);
        q.addQueryItem("k", anahtar);
        for (const auto& y : yollar) q.addQueryItem("p", QByteArray(y.c_str()).toPercentEncoding("/"));
        QUrl url("zerdodervel://islem");
        url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
        return url;
    }
};

}  // namespace

TEST_F(Girisler, BirakmaKurallari) {
    fs::create_directories(*this / "Klasör");
    yaz(*this / "not.txt", "n");
    yaz(*this / "a.zip", "z");
    yaz(*this / "foto.7z.001", "1");
    yaz(*this / "foto.7z.002", "2");
    u.ekle({*this / "Klasör", *this / "not.txt", *this / "a.zip", *this / "yok.txt"}, false);
    EXPECT_EQ(kuyruk(u), (std::vector<std::string>{"cikar:a.zip", "sikistir:Klasör,not.txt"}));
    u.temizle();
    u.ekle({*this / "Klasör", *this / "not.txt", *this / "a.zip"}, true);
    EXPECT_EQ(kuyruk(u), std::vector<std::string>{"sikistir:Klasör,not.txt,a.zip"});
    u.temizle();
    u.ekle({*this / "foto.7z.002", *this / "foto.7z.001"}, false);
    EXPECT_EQ(kuyruk(u), std::vector<std::string>{"cikar:foto.7z.002"});
    u.temizle();
    // The file managers' "extract" service: the archives only, never a compression of the rest.
    u.yalnizArsivleriCikar({*this / "Klasör", *this / "not.txt", *this / "a.zip", *this / "yok.zip",
                            *this / "foto.7z.002", *this / "foto.7z.001"});
    EXPECT_EQ(kuyruk(u), (std::vector<std::string>{"cikar:a.zip", "cikar:foto.7z.002"}));
    u.temizle();
    u.ekle({*this / "yok1", *this / "yok2"}, false);
    EXPECT_TRUE(kuyruk(u).empty());
}

// Only what exists now takes part, from however many folders, in the order given; a link counts
// when what it points at exists.
TEST_F(Girisler, YalnizcaVarOlanlarSirasiyla) {
    yaz(*this / "a" / "1.txt", "1");
    yaz(*this / "b" / "2.txt", "2");
    yaz(*this / "a" / "3.txt", "3");
    fs::create_symlink(*this / "a" / "1.txt", *this / "b" / "bag");
    fs::create_symlink(*this / "a" / "yok", *this / "b" / "kopuk");
    u.ekle({*this / "a" / "1.txt", *this / "b" / "2.txt", *this / "yokKlasor" / "x", *this / "a" / "3.txt",
            *this / "b" / "kopuk", *this / "b" / "bag", *this / "a" / "yok", *this / "b" / ".." / "a"},
           true);
    EXPECT_EQ(kuyruk(u), std::vector<std::string>{"sikistir:1.txt,2.txt,3.txt,bag,a"});
}

// A large selection from one folder is checked against the folder's listing, read once; what
// takes part must be exactly what a lookup of each item finds: missing names, broken links, links
// to files, folders and missing folders, a loop, a FIFO and a folder among them, with items of
// other folders before, among and after them, and a folder whose listing is far longer than
// the items asked about.
TEST_F(Girisler, BuyukSecimdeYalnizcaVarOlanlarSirasiyla) {
    fs::create_directories(*this / "cok" / "alt");
    fs::create_directories(*this / "kalabalik");
    fs::create_directories(*this / "baska");
    for (int i = 0; i < 400; ++i) yaz(*this / "cok" / ("f" + std::to_string(i) + ".txt"), "x");
    for (int i = 0; i < 3000; ++i) yaz(*this / "kalabalik" / ("k" + std::to_string(i)), "");
    yaz(*this / "baska" / "b.txt", "b");
    fs::create_symlink(*this / "cok" / "f1.txt", *this / "cok" / "bag");
    fs::create_symlink(*this / "cok" / "yok", *this / "cok" / "kopuk");
    fs::create_symlink(*this / "cok" / "alt", *this / "cok" / "klasoreBag");
    fs::create_symlink(*this / "yokKlasor", *this / "cok" / "yokKlasoreBag");
    fs::create_symlink("dongu", *this / "cok" / "dongu");
    ASSERT_EQ(::mkfifo((*this / "cok" / "fifo").c_str(), 0600), 0);
    struct Durum {
        const char* ad;
        std::vector<fs::path> ogeler;
    };
    std::vector<fs::path> cok, kalabalik;
    for (int i = 0; i < 300; ++i) {
        cok.push_back(*this / "cok" / ("f" + std::to_string(i % 2 ? i : 400 + i) + ".txt"));
        kalabalik.push_back(*this / "kalabalik" / ("k" + std::to_string(i % 3 ? i * 7 : 5000 + i)));
    }
    for (const char* ad : {"bag", "kopuk", "klasoreBag", "yokKlasoreBag", "dongu", "fifo", "alt", "f0.txt/"})
        cok.push_back(*this / "cok" / ad);
    std::vector<fs::path> karisik{*this / "baska" / "b.txt"};
    karisik.insert(karisik.end(), cok.begin(), cok.begin() + 150);
    karisik.push_back(*this / "baska" / "yok.txt");
    karisik.insert(karisik.end(), cok.begin() + 150, cok.end());
    karisik.push_back(*this / "baska" / ".." / "baska" / "b.txt");
    const std::vector<Durum> durumlar = {
        {"tek klasör", cok},
        {"başka klasörlerin öğeleri arada", karisik},
        {"öğelerden çok daha uzun bir klasör", kalabalik},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        std::vector<fs::path> beklenen;
        for (const auto& oge : d.ogeler) {
            std::error_code hata;
            if (fs::exists(mutlakYol(oge), hata)) beklenen.push_back(mutlakYol(oge));
        }
        ASSERT_LT(beklenen.size(), d.ogeler.size());
        u.ekle(d.ogeler, true);
        ASSERT_EQ(u.isler().size(), 1);
        EXPECT_EQ(u.isler()[0]->ogeler, beklenen);
        u.temizle();
    }
}

// A folder that may be read but not searched: its listing shows names that no lookup finds, so
// none of them exists for the request, however many are asked about. Root searches everything:
// this runs as an ordinary user (the model_tests_yetkisiz entry).
TEST(Yetkisiz, AranamayanKlasordekilerYok) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root her klasörde arar; bu deneme model_tests_yetkisiz girdisinde yetkisiz kullanıcıyla koşar";
    Ortam o;
    o.u.setAkis([](Is* is) -> Gorev {
        is->setDurum(IsDurumu::bitti);
        co_return;
    });
    std::vector<fs::path> ogeler;
    for (int i = 0; i < 300; ++i) {
        yaz(o / "gizli" / ("g" + std::to_string(i)), "g");
        ogeler.push_back(o / "gizli" / ("g" + std::to_string(i)));
    }
    fs::permissions(o / "gizli", fs::perms::owner_read);
    o.u.ekle(ogeler, true);
    EXPECT_TRUE(o.u.isler().isEmpty());
    fs::permissions(o / "gizli", fs::perms::owner_all);  // so that the folder can be removed
}

TEST_F(Girisler, Paneller) {
    yaz(*this / "a.txt", "a");
    yaz(*this / "b.zip", "b");
    sorucu.dosyalar = {*this / "a.txt", *this / "b.zip"};
    u.panelleSikistir(false);
    EXPECT_EQ(kuyruk(u), std::vector<std::string>{"sikistir:a.txt,b.zip"});
    u.temizle();
    sorucu.parolaCevaplari = {Sorucu::ParolaCevabi{"p", "p"}};
    u.panelleSikistir(true);
    ASSERT_EQ(u.isler().size(), 1);
    EXPECT_EQ(u.isler()[0]->ayar.parola, "p");
    u.temizle();
    u.panelleCikar();
    EXPECT_EQ(kuyruk(u), (std::vector<std::string>{"cikar:a.txt", "cikar:b.zip"}));
    using S = std::tuple<QString, QString, bool>;
    EXPECT_EQ(sorucu.dosyaSorulari, (std::vector<S>{{"Sıkıştırılacak dosya ve klasörleri seçin", "Sıkıştır", true},
                                                    {"Parolayla sıkıştırılacak dosyaları seçin", "Sıkıştır", true},
                                                    {"Açılacak arşivi seçin", "Aç", false}}));
    u.temizle();
    sorucu.dosyalar.clear();  // a cancelled panel does nothing
    u.panelleCikar();
    u.panelleSikistir(false);
    EXPECT_TRUE(u.isler().isEmpty());
}

TEST_F(Girisler, IslemAdresiDenetimleri) {
    yaz(*this / "not.txt", "n");
    yaz(*this / "a.zip", "z");
    const QString anahtar = u.eklentiAnahtari();
    ASSERT_EQ(anahtar.size(), 128);
    struct Durum {
        const char* ad;
        QUrl url;
        std::vector<std::string> beklenen;
    };
    const std::vector<fs::path> ikisi{*this / "not.txt", *this / "a.zip"};
    QUrl anahtarsiz("zerdodervel://islem?tur=sikistir&p=" + QString::fromStdString((*this / "not.txt").string()));
    QUrl bosDegerli("zerdodervel://islem?tur=sikistir&k&p=" + QString::fromStdString((*this / "not.txt").string()));
    QUrl baskaSema = adres("sikistir", anahtar, ikisi);
    baskaSema.setScheme("zerdo");
    Durum durumlar[] = {
        {"sıkıştır", adres("sikistir", anahtar, ikisi), {"sikistir:not.txt,a.zip"}},
        {"çıkar yalnızca arşivleri", adres("cikar", anahtar, ikisi), {"cikar:a.zip"}},
        {"çıkar metin dosyasıyla", adres("cikar", anahtar, {*this / "not.txt"}), {}},
        {"anahtar yok", anahtarsiz, {}},
        {"anahtar değersiz", bosDegerli, {}},
        {"anahtar boş", adres("sikistir", "", ikisi), {}},
        {"anahtar yanlış", adres("sikistir", anahtar.toLower(), ikisi), {}},
        {"bilinmeyen tür", adres("sil", anahtar, ikisi), {}},
        {"tür yok",
         QUrl("zerdodervel://islem?k=" + anahtar + "&p=" + QString::fromStdString((*this / "a.zip").string())),
         {}},
        {"yol yok", adres("sikistir", anahtar, {*this / "yok"}), {}},
        {"başka şema", baskaSema, {}},
        // Only absolute paths come from the extension; a NUL would cut the path short.
        {"göreli yol", adres("sikistir", anahtar, {"not.txt"}), {}},
        {"göreli yol mutlakla birlikte", adres("sikistir", anahtar, {*this / "a.zip", "not.txt"}), {}},
        {"NUL karakteri",
         QUrl("zerdodervel://islem?tur=sikistir&k=" + anahtar +
              "&p=" + QString::fromStdString((*this / "not.txt").string()) + "%00.zip"),
         {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        u.islemAdresi(d.url);
        EXPECT_EQ(kuyruk(u), d.beklenen);
        u.temizle();
    }
}

// A relative path means the folder it was checked in (the working folder); the model keeps it
// absolute so 7zz, which runs elsewhere, sees the same item.
TEST_F(Girisler, GoreliYollarMutlaklasir) {
    yaz(*this / "alt" / "not.txt", "n");
    const fs::path once = fs::current_path();
    fs::current_path(*this / "alt");
    u.ekle({"not.txt", "./../alt//not.txt"}, true);
    fs::current_path(once);
    ASSERT_EQ(u.isler().size(), 1);
    EXPECT_EQ(u.isler()[0]->ogeler, (std::vector<fs::path>{*this / "alt" / "not.txt", *this / "alt" / "not.txt"}));
    EXPECT_EQ(u.isler()[0]->hedef, *this / "alt" / "Arşiv.zip");
}

TEST_F(Girisler, IslemAdresiOzelKarakterlerVeBesYuzSiniri) {
    const QString anahtar = u.eklentiAnahtari();
    // "%FF" is the byte 0xFF of a name that is not UTF-8, not U+FFFD.
    for (const fs::path& garip : {*this / "a+b %41 & c#d=é ğüşİ.txt", *this / "eski\xfd\xfe" / "f\xff.txt"}) {
        SCOPED_TRACE(garip.string());
        yaz(garip, "g");
        u.islemAdresi(adres("sikistir", anahtar, {garip}));
        ASSERT_EQ(u.isler().size(), 1);
        EXPECT_EQ(u.isler()[0]->ogeler, std::vector<fs::path>{garip});
        EXPECT_EQ(u.isler()[0]->notMetni(), "");
        u.temizle();
    }

    // Past 500 paths the first 500 are taken, and the request's last job says so.
    std::vector<fs::path> yollar, arsivler;
    for (int i = 0; i < 600; ++i) {
        yollar.push_back(*this / "cok" / ("d" + std::to_string(i)));
        arsivler.push_back(*this / "arsivler" / ("a" + std::to_string(i) + ".zip"));
        yaz(yollar.back(), "x");
        yaz(arsivler.back(), "x");
    }
    const QString not600 = "İstekteki 600 öğeden yalnızca ilk 500 tanesi alındı.";
    u.islemAdresi(adres("sikistir", anahtar, yollar));
    ASSERT_EQ(u.isler().size(), 1);
    EXPECT_EQ(u.isler()[0]->ogeler, std::vector<fs::path>(yollar.begin(), yollar.begin() + 500));
    EXPECT_EQ(u.isler()[0]->notMetni(), not600);
    EXPECT_TRUE(u.isler()[0]->eksik);
    u.temizle();
    u.islemAdresi(adres("cikar", anahtar, arsivler));
    ASSERT_EQ(u.isler().size(), 500);
    EXPECT_EQ(u.isler().back()->ogeler, std::vector<fs::path>{arsivler[499]});
    EXPECT_EQ(u.isler().back()->notMetni(), not600);
    EXPECT_EQ(u.isler().front()->notMetni(), "");
    u.temizle();
    // Exactly 500 is the whole request.
    u.islemAdresi(adres("sikistir", anahtar, std::vector<fs::path>(yollar.begin(), yollar.begin() + 500)));
    ASSERT_EQ(u.isler().size(), 1);
    EXPECT_EQ(u.isler()[0]->notMetni(), "");
    EXPECT_FALSE(u.isler()[0]->eksik);
}

TEST(EklentiAnahtari, BirKezYapilirSaklanirKisaysaYenilenir) {
    yardimci::GeciciKlasor k;
    const QString dosya = QString::fromStdString((k / "grup.ini").string());
    const QString ilk = Uygulama::eklentiAnahtari(dosya);
    EXPECT_EQ(ilk.size(), 128);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{128}$").match(ilk).hasMatch());
    EXPECT_EQ(Uygulama::eklentiAnahtari(dosya), ilk);
    EXPECT_EQ(fs::status(k / "grup.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    QSettings(dosya, QSettings::IniFormat).setValue("anahtar", QString(31, 'A'));
    const QString yeni = Uygulama::eklentiAnahtari(dosya);
    EXPECT_EQ(yeni.size(), 128);
    EXPECT_NE(yeni, ilk);
    QSettings(dosya, QSettings::IniFormat).setValue("anahtar", QString(32, 'B'));
    EXPECT_EQ(Uygulama::eklentiAnahtari(dosya), QString(32, 'B'));  // long enough: kept
    yaz(k / "dosya", "klasör değil");                               // a suite that cannot be written gives no key
    EXPECT_EQ(Uygulama::eklentiAnahtari(QString::fromStdString((k / "dosya" / "grup.ini").string())), "");
}

// "Zerdo ile İçine Bak" from the file manager and the "İçine Bak…" panel: archives only, and no
// job: the contents windows are asked for instead.
TEST_F(Girisler, IcineBakIsYapmaz) {
    yaz(*this / "not.txt", "n");
    yaz(*this / "a.zip", "z");
    yaz(*this / "b.7z", "y");
    std::vector<QString> istenen;
    QObject::connect(&u, &Uygulama::icineBakIstendi, [&](const QString& a) { istenen.push_back(a); });
    u.islemAdresi(adres("icinebak", u.eklentiAnahtari(), {*this / "a.zip", *this / "not.txt", *this / "b.7z"}));
    u.islemAdresi(adres("icinebak", "yanlis", {*this / "a.zip"}));
    EXPECT_EQ(istenen, (std::vector<QString>{QString::fromStdString((*this / "a.zip").string()),
                                             QString::fromStdString((*this / "b.7z").string())}));
    sorucu.dosyalar = {*this / "not.txt", *this / "b.7z"};
    EXPECT_EQ(u.icineBakilacaklar(), std::vector<fs::path>{*this / "b.7z"});
    EXPECT_EQ(std::get<0>(sorucu.dosyaSorulari.back()), "İçine bakılacak arşivi seçin");
    EXPECT_TRUE(u.isler().isEmpty());
}
