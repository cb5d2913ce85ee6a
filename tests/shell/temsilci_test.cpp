// The delegate: launch order, request handling, reopening and quitting. Each test runs in a
// fresh process with its own model; the jobs run on the real 7zz unless the test holds them.
#include "kabuk_yardimci.h"
#include "masaustu_temsilcisi.h"
#include "pencereler.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest/QTest>
#include <csignal>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;
using yardimci::yaz;

namespace {

QUrl adres(const fs::path& p) { return QUrl::fromLocalFile(QString::fromStdString(p.string())); }

fs::path arsivYap(const fs::path& hedef) {
    yaz(hedef.parent_path() / "kaynak" / "icindeki.txt", "arşivin içi");
    Surec s;
    Motor::sikistir({hedef.parent_path() / "kaynak"}, hedef, SikistirmaAyari{}, s, {});
    fs::remove_all(hedef.parent_path() / "kaynak");
    return hedef;
}

// What the queue holds: each job's kind and items, in order.
QStringList isler(const Uygulama& model) {
    QStringList s;
    for (Is* is : model.isler()) {
        QStringList ogeler;
        for (const auto& o : is->ogeler) ogeler << QString::fromStdString(o.filename().string());
        s << QString(is->tur == IsTuru::cikar ? "çıkar " : "sıkıştır ") + ogeler.join('+');
    }
    return s;
}

bool anaGorunur(const Pencereler& p) { return p.pencere(Pencere::ana) && p.pencere(Pencere::ana)->isVisible(); }

QUrl islemAdresi(const QString& tur, const std::vector<fs::path>& yollar, const QString& anahtar) {
    QString a = "zerdodervel://islem?tur=" + tur + "&k=" + anahtar;
    for (const auto& y : yollar) a += "&p=" + QUrl::toPercentEncoding(QString::fromStdString(y.string()));
    return QUrl(a);
}

// The desktop asks to open files and URLs, zerdodervel: and file URLs mixed.
void ac(Temsilci& t, const QList<QUrl>& adresler) { t.istek(adreslerden(Istek::Tur::ac, adresler)); }

}  // namespace

TEST(Temsilci, BaslamadanGelenIstekBekletilirVeSonraBirKezSirayla) {
    Kabuk kabuk;
    GeciciKlasor k;
    const auto a = arsivYap(k / "a.zip"), b = arsivYap(k / "b.zip");
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    ac(t, {adres(a)});
    ac(t, {adres(b)});
    EXPECT_EQ(t.bekleyen().yollar, std::vector<fs::path>({a, b}));
    EXPECT_TRUE(t.bekleyen().adresler.isEmpty());
    EXPECT_FALSE(t.hazir());
    EXPECT_TRUE(t.isGeldi());

    // The extension key is in the shared suite before the first request becomes a job.
    QString ilkIsteAnahtar;
    QObject::connect(&kabuk.model, &Uygulama::islerDegisti, [&] {
        if (ilkIsteAnahtar.isEmpty())
            ilkIsteAnahtar = QSettings(kabuk.model.grupDosyasi(), QSettings::IniFormat).value("anahtar").toString();
    });
    t.baslatildi();
    EXPECT_TRUE(t.hazir());
    EXPECT_TRUE(t.bekleyen().yollar.empty() && t.bekleyen().adresler.isEmpty());
    ASSERT_TRUE(bekle([&] { return kabuk.model.isler().size() == 2 && !kabuk.model.calisanVar(); }, 60000));
    EXPECT_EQ(isler(kabuk.model), QStringList({"çıkar a.zip", "çıkar b.zip"}));
    EXPECT_EQ(ilkIsteAnahtar.size(), 128);
    EXPECT_TRUE(fs::exists(k / "kaynak" / "icindeki.txt") && fs::exists(k / "kaynak 2" / "icindeki.txt"));
    // A request that made jobs shows their progress, never the main window.
    EXPECT_TRUE(kabuk.pencereler.pencere(Pencere::ilerleme)->isVisible());
    EXPECT_FALSE(kabuk.pencereler.pencere(Pencere::ana));
    EXPECT_FALSE(kabuk.pencereler.anaAcildi());
}

TEST(Temsilci, DuzBaslatmaAnaPencereyiHemenAcar) {
    Kabuk kabuk;
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    t.baslatildi();
    EXPECT_TRUE(anaGorunur(kabuk.pencereler));  // no event loop turn needed
    EXPECT_FALSE(t.isGeldi());

    // A request after that leaves the main window open.
    ElleAkislar akislar{kabuk.model};
    GeciciKlasor k;
    yaz(k / "a.txt", "a");
    ac(t, {adres(k / "a.txt")});
    ASSERT_TRUE(bekle([&] { return kabuk.model.isler().size() == 1; }));
    EXPECT_TRUE(anaGorunur(kabuk.pencereler));
}

TEST(Temsilci, IsCikmayanIstekAnaPencereyiAcar) {
    Kabuk kabuk;
    GeciciKlasor k;
    yaz(k / "a.txt", "a");
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    // A forged key, a foreign scheme, a file that is gone.
    ac(t,
       {islemAdresi("sikistir", {k / "a.txt"}, "YANLIS"), QUrl("https://ornek.example/a.zip"), adres(k / "yok.txt")});
    t.baslatildi();
    EXPECT_FALSE(kabuk.pencereler.pencere(Pencere::ana)) << "not before the request has been looked at";
    EXPECT_TRUE(bekle([&] { return anaGorunur(kabuk.pencereler); }));
    EXPECT_TRUE(kabuk.model.isler().isEmpty());
    EXPECT_EQ(yardimci::agac(k.yol()), std::set<std::string>{"a.txt"});
}

TEST(Temsilci, AltBasiliykenAcilanArsivSikistirilir) {
    Kabuk kabuk;
    ElleAkislar akislar{kabuk.model};
    GeciciKlasor k;
    yaz(k / "yedek.zip", "arşiv adı yeter");
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    t.baslatildi();
    QWindow* pencere = kabuk.pencereler.pencere(Pencere::ana)->windowHandle();
    for (const bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "Alt basılı" : "Alt basılı değil");
        if (alt) QTest::keyPress(pencere, Qt::Key_Alt, Qt::AltModifier);
        ac(t, {adres(k / "yedek.zip")});
        if (alt) QTest::keyRelease(pencere, Qt::Key_Alt, Qt::AltModifier);  // read when the request came
        ASSERT_TRUE(bekle([&] { return kabuk.model.isler().size() == (alt ? 2 : 1); }));
    }
    EXPECT_EQ(isler(kabuk.model), QStringList({"çıkar yedek.zip", "sıkıştır yedek.zip"}));
}

TEST(Temsilci, KarisikListeSirasiniKorur) {
    Kabuk kabuk;
    ElleAkislar akislar{kabuk.model};
    GeciciKlasor k;
    for (const char* ad : {"a.txt", "c.txt", "d.txt", "b.zip", "x.zip"}) yaz(k / ad, "x");
    const QString anahtar = kabuk.model.eklentiAnahtari();
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    t.baslatildi();
    ac(t, {adres(k / "c.txt"), islemAdresi("cikar", {k / "x.zip"}, anahtar), adres(k / "b.zip"),
           QUrl("mailto:zerdo@ornek.example"), islemAdresi("sikistir", {k / "d.txt"}, anahtar), adres(k / "a.txt")});
    ASSERT_TRUE(bekle([&] { return kabuk.model.isler().size() == 4; }));
    // The URLs in their order, then the files: their archives, then the rest in one job.
    EXPECT_EQ(isler(kabuk.model),
              QStringList({"çıkar x.zip", "sıkıştır d.txt", "çıkar b.zip", "sıkıştır c.txt+a.txt"}));
}

TEST(Temsilci, ServislerDosyalariAlir) {
    Kabuk kabuk;
    ElleAkislar akislar{kabuk.model};
    GeciciKlasor k;
    for (const char* ad : {"a.txt", "b.zip", "c.7z.001"}) yaz(k / ad, "x");
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    t.istek(adreslerden(Istek::Tur::sikistirServisi,
                        {adres(k / "b.zip"), QUrl("https://ornek.example/"), adres(k / "a.txt")}));
    t.baslatildi();
    EXPECT_TRUE(t.isGeldi());
    t.istek(adreslerden(Istek::Tur::cikarServisi, {adres(k / "a.txt"), adres(k / "c.7z.001"), adres(k / "b.zip")}));
    ASSERT_TRUE(bekle([&] { return kabuk.model.isler().size() == 3; }));
    EXPECT_EQ(isler(kabuk.model), QStringList({"sıkıştır b.zip+a.txt", "çıkar c.7z.001", "çıkar b.zip"}));
    EXPECT_FALSE(kabuk.pencereler.anaAcildi());
}

TEST(Temsilci, IsCikmayanServisAnaPencereyiAcar) {
    Kabuk kabuk;
    GeciciKlasor k;
    yaz(k / "a.txt", "düz metin, arşiv değil");
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    t.istek(adreslerden(Istek::Tur::cikarServisi, {adres(k / "a.txt")}));
    t.baslatildi();
    EXPECT_TRUE(bekle([&] { return anaGorunur(kabuk.pencereler); }));
    EXPECT_TRUE(kabuk.model.isler().isEmpty());
}

TEST(Temsilci, YenidenAcilis) {
    Kabuk kabuk;
    ElleAkislar akislar{kabuk.model};
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    t.baslatildi();
    kabuk.pencereler.pencere(Pencere::ana)->close();
    akislar.ekle();  // the progress window is up
    t.yenidenAcildi();
    EXPECT_FALSE(anaGorunur(kabuk.pencereler)) << "a visible window is enough";

    kabuk.pencereler.pencere(Pencere::ilerleme)->hide();
    t.yenidenAcildi();
    EXPECT_TRUE(anaGorunur(kabuk.pencereler));
}

TEST(Temsilci, SonPencereIsSurerkenKapanincaUygulamaKalir) {
    Kabuk kabuk;
    ElleAkislar akislar{kabuk.model};
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    t.baslatildi();
    akislar.ekle();
    bool dogrulandi = false;
    sonra([&] {
        kabuk.pencereler.pencere(Pencere::ana)->close();
        kabuk.pencereler.pencere(Pencere::ilerleme)->close();
        sonra([&] { sonra([&] { dogrulandi = true; }); });  // after the delegate's own check
    });
    EXPECT_EQ(dongu([&] { return dogrulandi; }, 7), 7);
}

TEST(Temsilci, SonPencereIsYokkenKapanincaCikilir) {
    Kabuk kabuk;
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    t.baslatildi();
    sonra([&] { kabuk.pencereler.pencere(Pencere::ana)->close(); });
    EXPECT_EQ(dongu(), 0);
}

// Quitting while a real 7zz compresses a large file slowly.
struct Cikis : ::testing::Test {
    GeciciKlasor k;
    Kabuk kabuk;
    MasaustuTemsilcisi t{kabuk.model, kabuk.pencereler, kabuk.duyuru};
    QString metin, bilgi, varsayilan;
    QStringList dugmeler;

    void SetUp() override {
        yaz(k / "buyuk.bin", yardimci::rastgele(48 << 20));
        kabuk.model.setBicim(ArsivBicimi::yedi);
        kabuk.model.setSeviye(Seviye::enIyi);
        t.baslatiliyor();
        ac(t, {adres(k / "buyuk.bin")});
        t.baslatildi();
    }
    // Asks to quit from the menu's shortcut, and answers the confirmation with `dugme`.
    void cikmayiIste(const QString& dugme) {
        diyalogaCevap([this, dugme](QWidget* d) {
            auto* soru = qobject_cast<QMessageBox*>(d);
            ASSERT_TRUE(soru);
            metin = soru->text();
            bilgi = soru->informativeText();
            varsayilan = soru->defaultButton()->text();
            for (QAbstractButton* b : soru->buttons()) dugmeler << b->text();
            for (QAbstractButton* b : soru->buttons())
                if (b->text() == dugme) return b->click();
        });
        QWidget* ilerleme = kabuk.pencereler.pencere(Pencere::ilerleme);
        ilerleme->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ilerleme));
        QTest::keySequence(ilerleme, QKeySequence("Ctrl+Q"));  // returns once answered
    }
    void soruDogru() {
        EXPECT_EQ(metin, "Bir işlem sürüyor");
        EXPECT_EQ(bilgi, "Çıkarsanız yarım kalan arşiv silinir. Kaynak dosyalarınıza dokunulmaz.");
        EXPECT_EQ(varsayilan, "Devam et");
        dugmeler.sort();
        EXPECT_EQ(dugmeler, QStringList({"Devam et", "Çık"}));
    }
};

TEST_F(Cikis, DevamEtIsiSurdurur) {
    bool istendi = false, suruyordu = false;
    const int durum = dongu(
        [&] {
            if (!istendi && !yardimci::cocuklar(::getpid()).empty()) {
                istendi = true;
                cikmayiIste("Devam et");
                Is* is = kabuk.model.isler().front();
                suruyordu = is->durum() == IsDurumu::calisiyor && !yardimci::cocuklar(::getpid()).empty();
                kabuk.model.iptal(is);
            }
            // The cancelled flow ends before the test does: one left waiting for its 7zz would be a
            // coroutine never freed.
            return istendi && !kabuk.model.calisiyor();
        },
        7);
    EXPECT_EQ(durum, 7) << "the application kept running";
    EXPECT_TRUE(suruyordu);
    soruDogru();
}

TEST_F(Cikis, CikHerIsinMotorunuDurdururVeCikar) {
    std::vector<int> motorlar;
    const int durum = dongu([&] {
        if (motorlar.empty() && !(motorlar = yardimci::cocuklar(::getpid())).empty()) cikmayiIste("Çık");
        return false;
    });
    EXPECT_EQ(durum, 0);
    soruDogru();
    gorev::akisIscisi().waitForDone();  // as the application does on its way out
    EXPECT_TRUE(yardimci::cocuklar(::getpid()).empty());
    for (int pid : motorlar) EXPECT_NE(::kill(pid, 0), 0) << "7zz " << pid << " still runs";
    EXPECT_EQ(yardimci::agac(k.yol()), std::set<std::string>{"buyuk.bin"}) << "no partial archive";
}

// Quitting while the new archive is tested: it goes too, as the confirmation promises, and the
// sources stay. The engine compresses with the real 7zz and tests for as long as it is let.
struct CikisDogrulamada : Cikis {
    void SetUp() override {
        yaz(k / "kaynak" / "a.txt", "a");
        const fs::path motor = yardimci::betik(k / "motor" / "7zz",
                                               "if [ \"$1\" = t ]; then exec sleep 600; fi\nexec /usr/bin/7zz \"$@\"");
        ::setenv("ZERDO_7ZZ", motor.c_str(), 1);
        t.baslatiliyor();
        ac(t, {adres(k / "kaynak" / "a.txt")});
        t.baslatildi();
    }
};

TEST_F(CikisDogrulamada, CikDogrulanmaktakiArsiviSiler) {
    bool istendi = false;
    const int durum = dongu([&] {
        const auto is = kabuk.model.isler();
        if (!istendi && !is.isEmpty() && is.front()->durum() == IsDurumu::dogrulaniyor &&
            !yardimci::cocuklar(::getpid()).empty()) {
            istendi = true;
            cikmayiIste("Çık");
        }
        return false;
    });
    EXPECT_EQ(durum, 0);
    EXPECT_TRUE(istendi);
    soruDogru();
    gorev::akisIscisi().waitForDone();  // as the application does on its way out
    EXPECT_EQ(yardimci::agac(k / "kaynak"), std::set<std::string>{"a.txt"}) << "the archive under test is gone";
}

// "--icine-bak" and the file manager's "Zerdo ile İçine Bak" open one contents window per archive
// (asked again, the same one comes forward), make no job and show no main window; the process
// stays while such a window is open.
TEST(Temsilci, IcineBakPencereAcarIsYapmaz) {
    Kabuk kabuk;
    GeciciKlasor k;
    const auto a = arsivYap(k / "a.zip"), b = arsivYap(k / "b.zip");
    std::vector<fs::path> yapilan;
    kabuk.pencereler.icineBakKaydet([&](const fs::path& arsiv) {
        yapilan.push_back(arsiv);
        return new QWidget;
    });
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    t.istek(adreslerden(Istek::Tur::icineBak, {adres(a), adres(b), QUrl("https://ornek.example/")}));
    t.baslatildi();
    EXPECT_TRUE(t.isGeldi());
    t.istek(adreslerden(Istek::Tur::icineBak, {adres(a)}));
    EXPECT_EQ(yapilan, (std::vector<fs::path>{a, b}));
    QUrl url = islemAdresi("icinebak", {b}, kabuk.model.eklentiAnahtari());
    ac(t, {url});
    bool islendi = false;  // posted after the request's own task
    QMetaObject::invokeMethod(
        qApp, [&] { islendi = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(bekle([&] { return islendi; }));
    EXPECT_EQ(yapilan.size(), 2u);
    EXPECT_TRUE(kabuk.pencereler.gorunenVar());
    EXPECT_TRUE(kabuk.model.isler().isEmpty());
    EXPECT_FALSE(kabuk.pencereler.anaAcildi());
}
