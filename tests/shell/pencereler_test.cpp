// The window manager: the five windows, their reuse and placement, the end-of-queue rules and
// the folder picker. Each test builds its own window manager (so anaAcildi starts false).
#include "pencereler.h"
#include "kabuk_yardimci.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest/QTest>

namespace {

QRect ekranAlani() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Where a window centred on the screen has its frame's top-left corner.
QPoint ortasi(const QWidget* w) {
    const QRect alan = ekranAlani();
    const QSize cerceve = w->frameGeometry().size();
    return {alan.x() + (alan.width() - cerceve.width()) / 2, alan.y() + (alan.height() - cerceve.height()) / 2};
}

// A view whose preferred size the test sets.
QWidget* gorunum(QSize boyut) {
    auto* g = new QLabel(QStringLiteral("görünüm"));
    g->setFixedSize(boyut);
    return g;
}

}  // namespace

TEST(Pencereler, HerPencereKendiBasligiBoyutuVeBicimiyle) {
    Kabuk kabuk;
    Pencereler& pencereler = kabuk.pencereler;
    struct Durum {
        const char* ad;
        Pencere anahtar;
        void (Pencereler::*ac)();
        const char* baslik;
        QSize icerik;  // the placeholder's size
    };
    const Durum durumlar[] = {
        {"ana", Pencere::ana, &Pencereler::anaGoster, "Zerdo Arşiv", {360, 330}},
        {"ilerleme", Pencere::ilerleme, &Pencereler::ilerlemeGoster, "Zerdo Arşiv", {440, 64}},
        {"ayarlar", Pencere::ayarlar, &Pencereler::ayarlariAc, "Zerdo Arşiv Ayarları", {540, 470}},
        {"hakkinda", Pencere::hakkinda, &Pencereler::hakkindaAc, "Hakkında", {460, 250}},
        {"geri", Pencere::geri, &Pencereler::geriBildirimAc, "Geri Bildirim", {440, 380}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        (pencereler.*d.ac)();
        QWidget* p = pencereler.pencere(d.anahtar);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->windowTitle(), QString::fromUtf8(d.baslik));
        // A screen reader takes it for a window and reads its title.
        QAccessibleInterface* erisim = QAccessible::queryAccessibleInterface(p);
        EXPECT_EQ(erisim->role(), QAccessible::Window);
        EXPECT_EQ(erisim->text(QAccessible::Name), QString::fromUtf8(d.baslik));
        const Qt::WindowFlags f = p->windowFlags();
        EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint) && f.testFlag(Qt::WindowCloseButtonHint) &&
                    f.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(p->minimumSize(), p->maximumSize());  // the user cannot resize it
        const int menu = d.anahtar == Pencere::ana ? p->findChild<QMenuBar*>()->height() : 0;
        EXPECT_EQ(p->size(), d.icerik + QSize(0, menu));
        EXPECT_EQ(p->actions().size(), 10) << "every menu command, so its shortcut works here";
    }
    EXPECT_TRUE(pencereler.anaAcildi());
}

TEST(Pencereler, AyarlarHepAyniPencere540e470) {
    Kabuk kabuk;
    Pencereler& pencereler = kabuk.pencereler;
    pencereler.icerikKaydet(Pencere::ayarlar, [] { return gorunum({200, 100}); });  // its wish is ignored
    EXPECT_FALSE(pencereler.pencere(Pencere::ayarlar));
    pencereler.ayarlariAc();
    QWidget* ilk = pencereler.pencere(Pencere::ayarlar);
    ASSERT_TRUE(ilk);
    EXPECT_EQ(ilk->size(), QSize(540, 470));
    EXPECT_EQ(ilk->pos(), ortasi(ilk));
    pencereler.ayarlariAc();
    EXPECT_EQ(pencereler.pencere(Pencere::ayarlar), ilk);

    // Closed, moved by the user before, shown again: the same window where it was left.
    ilk->move(30, 40);
    ilk->close();
    EXPECT_FALSE(ilk->isVisible());
    pencereler.ayarlariAc();
    EXPECT_EQ(pencereler.pencere(Pencere::ayarlar), ilk);
    EXPECT_TRUE(ilk->isVisible());
    EXPECT_EQ(ilk->pos(), QPoint(30, 40));
    EXPECT_EQ(ilk->size(), QSize(540, 470));
    EXPECT_FALSE(pencereler.anaAcildi());
}

TEST(Pencereler, PencereGorununTercihEttigiBoyutuIzler) {
    Kabuk kabuk;
    Pencereler& pencereler = kabuk.pencereler;
    QPointer<QWidget> icerik;
    pencereler.icerikKaydet(Pencere::hakkinda, [&] { return icerik = gorunum({300, 200}); });
    pencereler.hakkindaAc();
    QWidget* p = pencereler.pencere(Pencere::hakkinda);
    EXPECT_EQ(p->size(), QSize(300, 200));
    EXPECT_EQ(p->pos(), ortasi(p));
    icerik->setFixedSize(320, 260);
    EXPECT_TRUE(bekle([&] { return p->size() == QSize(320, 260); }));
}

TEST(Pencereler, GeriBildirimHerSeferindeYeniPencere) {
    Kabuk kabuk;
    Pencereler& pencereler = kabuk.pencereler;
    int yapilan = 0;
    pencereler.icerikKaydet(Pencere::geri, [&] {
        ++yapilan;
        return gorunum({440, 300});
    });
    pencereler.geriBildirimAc();
    QPointer<QWidget> ilk = pencereler.pencere(Pencere::geri);
    pencereler.geriBildirimAc();
    QWidget* ikinci = pencereler.pencere(Pencere::geri);
    EXPECT_NE(ikinci, ilk.data());
    EXPECT_EQ(yapilan, 2);
    EXPECT_TRUE(ikinci->isVisible());
    ASSERT_TRUE(ilk);
    EXPECT_FALSE(ilk->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ilk.isNull()) << "and gone";
}

TEST(Pencereler, EscapeVeCtrlWAnaPencereDisindakileriKapatir) {
    Kabuk kabuk;
    Pencereler& pencereler = kabuk.pencereler;
    struct Durum {
        const char* ad;
        Pencere anahtar;
        void (Pencereler::*ac)();
    };
    const Durum durumlar[] = {{"ilerleme", Pencere::ilerleme, &Pencereler::ilerlemeGoster},
                              {"ayarlar", Pencere::ayarlar, &Pencereler::ayarlariAc},
                              {"hakkinda", Pencere::hakkinda, &Pencereler::hakkindaAc},
                              {"geri", Pencere::geri, &Pencereler::geriBildirimAc}};
    for (const Durum& d : durumlar) {
        for (const QKeySequence& tus : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
            SCOPED_TRACE(std::string(d.ad) + " " + tus.toString().toStdString());
            (pencereler.*d.ac)();
            QWidget* p = pencereler.pencere(d.anahtar);
            ASSERT_TRUE(QTest::qWaitForWindowActive(p));
            QTest::keySequence(p, tus);
            EXPECT_FALSE(p->isVisible());
        }
    }
    // The main window stays: closing it may end the application.
    pencereler.anaGoster();
    QWidget* ana = pencereler.pencere(Pencere::ana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ana));
    QTest::keyClick(ana, Qt::Key_Escape);
    QTest::keySequence(ana, QKeySequence("Ctrl+W"));
    EXPECT_TRUE(ana->isVisible());
}

TEST(Pencereler, IlerlemeIlkGosterilisteUsttenYuzAltmisAltta) {
    Kabuk kabuk;
    Pencereler& pencereler = kabuk.pencereler;
    pencereler.ilerlemeGoster();
    QWidget* p = pencereler.pencere(Pencere::ilerleme);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect alan = ekranAlani();
    EXPECT_EQ(p->frameGeometry().top(), alan.top() + 160);
    // Centred as well as a frame not yet known allows.
    EXPECT_NEAR(p->frameGeometry().center().x(), alan.center().x(), p->frameGeometry().width() - p->width());

    // Already visible: left where the user put it.
    p->move(25, 35);
    pencereler.ilerlemeGoster();
    EXPECT_EQ(p->pos(), QPoint(25, 35));
    EXPECT_FALSE(pencereler.anaAcildi());
}

TEST(Pencereler, MenulerAnaPencereninIcerigininUstunde) {
    Kabuk kabuk;
    Pencereler& pencereler = kabuk.pencereler;
    pencereler.icerikKaydet(Pencere::ana, [] { return gorunum({360, 330}); });
    pencereler.anaGoster();
    QWidget* p = pencereler.pencere(Pencere::ana);
    auto* cubuk = p->findChild<QMenuBar*>();
    auto* icerik = p->findChild<QLabel*>();
    ASSERT_TRUE(cubuk && icerik);
    EXPECT_EQ(cubuk->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(icerik->geometry(), QRect(0, cubuk->height(), 360, 330));

    QStringList menuler;
    for (QAction* menu : cubuk->actions()) {
        QStringList satirlar;
        for (QAction* a : menu->menu()->actions())
            satirlar << (a->isSeparator() ? QStringLiteral("—") : a->text() + "|" + a->shortcut().toString());
        menuler << menu->text() + ": " + satirlar.join(", ");
    }
    EXPECT_EQ(menuler,
              QStringList({
                  "Zerdo Arşiv: Zerdo Arşiv Hakkında|, Ayarlar…|Ctrl+,, —, Zerdo Arşiv'den Çık|Ctrl+Q",
                  "Dosya: Sıkıştır…|Ctrl+N, Parolayla Sıkıştır…|Ctrl+Shift+N, Çıkar…|Ctrl+O, İçine Bak…|Ctrl+I, —, "
                  "Zerdo Arşiv Penceresi|Ctrl+1",
                  "Yardım: Zerdo Arşiv web sayfası|, Geri Bildirim Gönder…|",
              }));
}

TEST(Pencereler, DiyalogIlerlemePenceresininUstundeVeOdakta) {
    Kabuk kabuk;
    Pencereler& pencereler = kabuk.pencereler;
    struct Gozlem {
        bool ustte = false, aktif = false;
        QWindow* sahip = nullptr;
    };
    // Answers the next question once it has the keyboard, after `once` ran, and records its place.
    auto gozle = [](Gozlem& g, std::function<void()> once = {}) {
        diyalogaCevap([&g, once](QWidget* d) {
            if (once) once();
            g.aktif = bekle([d] { return QApplication::activeWindow() == d; });
            g.ustte = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            g.sahip = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
            static_cast<QDialog*>(d)->accept();
        });
    };

    // The settings window is where the user works, but the progress window floats over it.
    pencereler.ayarlariAc();
    pencereler.ilerlemeGoster();
    Gozlem ilk;
    gozle(ilk);
    QDialog soru;
    EXPECT_EQ(pencereler.diyalogGoster(soru), QDialog::Accepted);
    EXPECT_TRUE(ilk.aktif);
    EXPECT_TRUE(ilk.ustte);
    EXPECT_EQ(ilk.sahip, pencereler.pencere(Pencere::ilerleme)->windowHandle());

    // Without the progress window the question belongs to the window in use.
    pencereler.pencere(Pencere::ilerleme)->hide();
    QWidget* ayarlar = pencereler.pencere(Pencere::ayarlar);
    ayarlar->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ayarlar));
    Gozlem ikinci;
    gozle(ikinci);
    QDialog ikinciSoru;
    EXPECT_EQ(pencereler.diyalogGoster(ikinciSoru), QDialog::Accepted);
    EXPECT_TRUE(ikinci.aktif);
    EXPECT_EQ(ikinci.sahip, ayarlar->windowHandle());

    // A job that arrives while the question is open brings the progress window up, not over it.
    Gozlem ucuncu;
    gozle(ucuncu, [&] { pencereler.ilerlemeGoster(); });
    QDialog ucuncuSoru;
    EXPECT_EQ(pencereler.diyalogGoster(ucuncuSoru), QDialog::Accepted);
    EXPECT_TRUE(pencereler.pencere(Pencere::ilerleme)->isVisible());
    EXPECT_TRUE(ucuncu.aktif) << "the open question keeps the keyboard";
}

// The end of the queue, with the queue hooked to the windows as at launch.
struct KuyrukSonu : ::testing::Test {
    Kabuk k;
    ElleAkislar akislar{k.model};
    void SetUp() override {
        QObject::connect(&k.model, &Uygulama::isEklendi, [this] { k.pencereler.ilerlemeGoster(); });
        QObject::connect(&k.model, &Uygulama::kuyrukBitti, [this] { k.pencereler.kuyrukBitti(); });
    }
    bool ilerlemeGorunur() const {
        QWidget* p = k.pencereler.pencere(Pencere::ilerleme);
        return p && p->isVisible();
    }
};

TEST_F(KuyrukSonu, HepsiBasariliysaIkiBucukSaniyeSonraGizlenirVeCikilir) {
    Is* is = akislar.ekle();
    EXPECT_TRUE(ilerlemeGorunur());
    QElapsedTimer saat;
    bool bitinceGorunur = false;
    sonra([&] {
        akislar.bitir(is, IsDurumu::bitti);
        saat.start();
    });
    EXPECT_EQ(dongu([&] {
                  if (is->durum() == IsDurumu::bitti && saat.elapsed() < 2000) bitinceGorunur = ilerlemeGorunur();
                  return false;
              }),
              0);
    EXPECT_GE(saat.elapsed(), 2500);
    EXPECT_TRUE(bitinceGorunur);
    EXPECT_TRUE(k.model.isler().isEmpty());  // cleared when hidden
}

TEST_F(KuyrukSonu, AnaPencereAcildiysaGizlenirAmaCikilmaz) {
    k.pencereler.anaGoster();
    Is* is = akislar.ekle();
    akislar.bitir(is, IsDurumu::bitti);
    EXPECT_EQ(dongu([this] { return !ilerlemeGorunur(); }, 7), 7);
    EXPECT_TRUE(k.model.isler().isEmpty());
}

// With no Dock here, a process the user opened the main window in ends once its last window is
// gone and no job runs: the main window closed, then the progress window dismissed after a
// failure, or hidden after a success. One process per case: quitting ends the windows' life.
int anaKapaliykenSonlanir(KuyrukSonu& t, IsDurumu son) {
    Pencereler& p = t.k.pencereler;
    p.anaGoster();
    Is* is = t.akislar.ekle();
    p.pencere(Pencere::ana)->close();
    EXPECT_TRUE(t.ilerlemeGorunur());
    QObject::connect(is, &Is::durumDegisti, [is, &p] {
        // The user dismisses what failed; a success hides by itself.
        if (is->durum() == IsDurumu::hata) sonra([&p] { p.ilerlemeKapat(); });
    });
    t.akislar.bitir(is, son);
    return dongu({}, 1, 15000);
}

TEST_F(KuyrukSonu, AnaPencereKapandiysaHataKapatilincaCikilir) {
    EXPECT_EQ(anaKapaliykenSonlanir(*this, IsDurumu::hata), 0);
}

TEST_F(KuyrukSonu, AnaPencereKapandiysaBasaridanSonraCikilir) {
    EXPECT_EQ(anaKapaliykenSonlanir(*this, IsDurumu::bitti), 0);
}

TEST_F(KuyrukSonu, BasarisizIsPencereKapanincayaKadarKalir) {
    Is* is = akislar.ekle();
    akislar.bitir(is, IsDurumu::hata);
    bool gorunurdu = false;
    QTimer::singleShot(3500, [&] {
        gorunurdu = ilerlemeGorunur() && k.model.isler().size() == 1;
        k.pencereler.ilerlemeKapat();  // the user closes it: the process started by a request ends
    });
    EXPECT_EQ(dongu(), 0);
    EXPECT_TRUE(gorunurdu);
    EXPECT_TRUE(k.model.isler().isEmpty());
}

// Runs `f` once, when the queue first runs dry; the window's rule has seen it by then.
void ilkKuyrukSonunda(Uygulama& model, std::function<void()> f) {
    auto* baglam = new QObject(qApp);
    QObject::connect(&model, &Uygulama::kuyrukBitti, baglam, [baglam, &model, f] {
        baglam->deleteLater();
        QObject::disconnect(&model, nullptr, baglam, nullptr);
        f();
    });
}

// Longer than the window's 2.5 s wait after a success; a timer started after that wait's fires
// after it.
constexpr int beklemedenSonra = 3000;

TEST_F(KuyrukSonu, BeklerkenEklenenIsPencereyiVeUygulamayiTutar) {
    Is* ilk = akislar.ekle();
    Is* ikinci = nullptr;
    bool gorunurdu = false;
    // Within the wait after the first success, a new job arrives; it outlives the wait.
    ilkKuyrukSonunda(k.model, [&] {
        ikinci = akislar.ekle();
        QTimer::singleShot(beklemedenSonra, [&] {
            gorunurdu = ilerlemeGorunur() && k.model.isler().size() == 2;
            akislar.bitir(ikinci, IsDurumu::bitti);
        });
    });
    akislar.bitir(ilk, IsDurumu::bitti);
    EXPECT_EQ(dongu(), 0);  // then the second success ends the process
    EXPECT_TRUE(gorunurdu);
}

TEST_F(KuyrukSonu, BeklerkenGelenHataGizlenmez) {
    Is* ilk = akislar.ekle();
    bool gorunurdu = false;
    ilkKuyrukSonunda(k.model, [&] {
        akislar.bitir(akislar.ekle(), IsDurumu::hata);
        QTimer::singleShot(beklemedenSonra, [&] {
            gorunurdu = ilerlemeGorunur() && k.model.isler().size() == 2;
            k.pencereler.ilerlemeKapat();
        });
    });
    akislar.bitir(ilk, IsDurumu::bitti);
    EXPECT_EQ(dongu(), 0);
    EXPECT_TRUE(gorunurdu);
}
