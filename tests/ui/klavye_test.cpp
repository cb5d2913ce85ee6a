// Every window from the keyboard alone: the Tab chain stops only at visible controls, in reading
// order; a control that has the keyboard shows the focus ring; Return presses a focused button;
// the feedback window starts in its text field.
#include "ana_gorunum.h"
#include "ayarlar_gorunum.h"
#include "freedesktop_sag_tik.h"
#include "geri_bildirim_gorunum.h"
#include "hakkinda_gorunum.h"
#include "ilerleme_gorunum.h"
#include "is_satiri.h"
#include "odakli_dugme.h"
#include "parcali_secici.h"
#include "platform_metinleri.h"
#include "sekme_cubugu.h"
#include "simge_dugme.h"
#include "sponsor_satiri.h"
#include "ui_yardimci.h"
#include "zerdo_dugme.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>

namespace {

QJsonObject reklamli() {
    return {{"surum", "2.1.0"},
            {"reklam", QJsonObject{{"aktif", true},
                                   {"adres", "https://sponsor.example/"},
                                   {"etiket", "sponsor"},
                                   {"metin", "Şifreli bulut alanı"}}}};
}

// What a focus stop is to a screen reader: "role name" (the name as a screen reader reads it).
QString durak(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return QString::number(a->role(), 16) + " " + a->text(QAccessible::Name);
}

// Roles of the things a keyboard user can act on.
bool denetimMi(QWidget* w) {
    static const QList<QAccessible::Role> roller = {
        QAccessible::Button,   QAccessible::CheckBox,     QAccessible::RadioButton, QAccessible::PageTab,
        QAccessible::ComboBox, QAccessible::EditableText, QAccessible::Link};
    const auto* etiket = qobject_cast<QLabel*>(w);
    return roller.contains(QAccessible::queryAccessibleInterface(w)->role()) ||
           (etiket && etiket->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
}

// Walks the window's Tab chain round once; each stop is recorded as durak() gives it, starting from
// the first of them in the window's focus chain, and must be a visible control.
QStringList sekmeZinciri(QWidget& pencere) {
    pencere.show();
    pencere.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&pencere));
    QTest::keyClick(&pencere, Qt::Key_Tab);
    QWidget* ilk = QApplication::focusWidget();
    QList<QWidget*> duraklar;
    for (QWidget* w = ilk; w && duraklar.size() < 40;) {
        EXPECT_TRUE(w->isVisible()) << durak(w).toStdString() << " is a stop but not on screen";
        EXPECT_TRUE(denetimMi(w)) << durak(w).toStdString() << " (" << w->metaObject()->className()
                                  << ") is a stop but no control";
        duraklar << w;
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == ilk) break;
    }
    QList<QWidget*> sira;
    for (QWidget* w = pencere.nextInFocusChain(); w != &pencere; w = w->nextInFocusChain()) sira << w;
    const auto bas = std::min_element(duraklar.begin(), duraklar.end(),
                                      [&](QWidget* a, QWidget* b) { return sira.indexOf(a) < sira.indexOf(b); });
    std::rotate(duraklar.begin(), bas, duraklar.end());
    QStringList zincir;
    for (QWidget* w : std::as_const(duraklar)) zincir << durak(w);
    return zincir;
}

QString rol(QAccessible::Role r) { return QString::number(r, 16) + " "; }

}  // namespace

TEST(Klavye, SekmeZinciriYalnizGorunenDenetimlerdenGecer) {
    const QString dugme = rol(QAccessible::Button), sekme = rol(QAccessible::PageTab),
                  radyo = rol(QAccessible::RadioButton), yazi = rol(QAccessible::EditableText),
                  kutu = rol(QAccessible::CheckBox), secici = rol(QAccessible::ComboBox);
    DuranOrtam o;
    Besleme b(reklamli());
    {
        SCOPED_TRACE("main window");
        AnaGorunum ana(o.u, b.duyuru, b.gorseller, [] {});
        EXPECT_EQ(sekmeZinciri(ana), QStringList({dugme + "İndir", dugme + "Sıkıştır…", dugme + "Çıkar…",
                                                  dugme + "sponsor Şifreli bulut alanı", dugme + "Ayarlar",
                                                  dugme + QUrl(Duyuru::sayfa()).host()}));
    }
    {
        SCOPED_TRACE("progress window");
        IlerlemeGorunum ilerleme(o.u, b.duyuru, b.gorseller, o.masaustu, [] {});
        Is* biten = o.ekle(IsTuru::sikistir, {"/tmp/Rapor"}, IsDurumu::bitti);
        biten->setSonuc("/tmp/Rapor.zip");
        o.ekle(IsTuru::sikistir, {"/tmp/Buyuk"}, IsDurumu::calisiyor);
        o.ekle(IsTuru::cikar, {"/tmp/bozuk.rar"}, IsDurumu::hata);
        EXPECT_EQ(sekmeZinciri(ilerleme),
                  QStringList({dugme + platformMetni::dosyaYoneticisindeGoster() + ": “Rapor”",
                               dugme + "Durdur: “Buyuk”", dugme + "sponsor Şifreli bulut alanı"}));
        o.u.isler()[1]->setDurum(IsDurumu::iptal);  // nothing runs now: the footer's "Kapat" joins
        EXPECT_EQ(sekmeZinciri(ilerleme).last(), dugme + "Kapat");
    }
    {
        SCOPED_TRACE("about window");
        HakkindaGorunum hakkinda(QCoreApplication::applicationDirPath());
        const QStringList zincir = sekmeZinciri(hakkinda);
        EXPECT_EQ(zincir.last(), dugme + "Ürün sayfası");
    }
    {
        SCOPED_TRACE("feedback window");
        GeriBildirimGorunum geri(b.duyuru);
        geri.mesajAlani()->setPlainText("Beş harften uzun");
        // The kinds are one stop, as radio buttons are: the arrows choose among them.
        EXPECT_EQ(sekmeZinciri(geri), QStringList({radyo + "Öneri", yazi + "Mesaj",
                                                   yazi + "E-posta (isteğe bağlı, yanıt için)", dugme + "Gönder"}));
    }
    {
        SCOPED_TRACE("settings window");
        FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
        AyarlarGorunum ayarlar(o.u, b.duyuru, sagTik, {});
        ayarlar.setFixedSize(540, 470);
        // The tabs are one stop before the page, as a tab bar is: the arrows choose among them.
        for (const char* sekmeAdi : {"Çıkarma", "Sıkıştırma", "Genel"}) {
            const QStringList zincir = sekmeZinciri(ayarlar);
            SCOPED_TRACE(zincir.join(" | ").toStdString());
            ASSERT_GE(zincir.size(), 2);
            EXPECT_EQ(zincir.front(), sekme + sekmeAdi);
            for (const QString& d : zincir.mid(1))
                EXPECT_TRUE(d.startsWith(dugme) || d.startsWith(kutu) || d.startsWith(secici)) << d.toStdString();
            QWidget* secili = ayarlar.sekmeler()->findChildren<QAbstractButton*>()[ayarlar.sekmeler()->secili()];
            secili->setFocus(Qt::TabFocusReason);
            QTest::keyClick(secili, Qt::Key_Right);
        }
        // The arrows chose each tab and its page in turn, and stop at the last.
        EXPECT_EQ(ayarlar.sekmeler()->secili(), 2);
        EXPECT_EQ(ayarlar.sayfalar()->currentIndex(), 2);
    }
}

TEST(Klavye, OklarSecenekleriSecer) {
    Besleme b;
    GeriBildirimGorunum geri(b.duyuru);
    geri.show();
    geri.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&geri));
    auto* oneri = geri.turSecici()->findChildren<QAbstractButton*>().front();
    oneri->setFocus(Qt::TabFocusReason);
    QTest::keyClick(oneri, Qt::Key_Right);
    EXPECT_EQ(geri.tur(), "hata");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(geri.tur(), "tesekkur");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(geri.tur(), "hata");
}

TEST(Klavye, KlavyeOdagiTemaninHalkasiylaGorunur) {
    DuranOrtam o;
    Besleme b(reklamli());
    AnaGorunum ana(o.u, b.duyuru, b.gorseller, [] {});
    IlerlemeGorunum ilerleme(o.u, b.duyuru, b.gorseller, o.masaustu, [] {});
    o.ekle(IsTuru::sikistir, {"/tmp/Buyuk"}, IsDurumu::calisiyor);
    FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
    AyarlarGorunum ayarlar(o.u, b.duyuru, sagTik, {});
    GeriBildirimGorunum geri(b.duyuru);
    QSet<QString> siniflar;
    for (QWidget* pencere : std::initializer_list<QWidget*>{&ana, &ilerleme, &ayarlar, &geri}) {
        pencere->show();
        pencere->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pencere));
        for (OdakliDugme* d : pencere->findChildren<OdakliDugme*>()) {
            if (!d->isVisible() || !d->isEnabled()) continue;
            SCOPED_TRACE(durak(d).toStdString());
            d->clearFocus();  // the window's first button has it since the window opened
            d->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(d->odakHalkasiVar());
            const QImage halkali = d->grab().toImage();
            d->clearFocus();
            EXPECT_FALSE(d->odakHalkasiVar());
            EXPECT_NE(halkali, d->grab().toImage()) << "the ring is drawn";
            // Focus that is no keyboard user's (a click) draws nothing.
            d->setFocus(Qt::MouseFocusReason);
            EXPECT_FALSE(d->odakHalkasiVar());
            d->clearFocus();
            siniflar << d->metaObject()->className();
        }
    }
    // A window that opens gives its first button the keys unasked: it looks as drawn until a key
    // is pressed, which shows where the keys go.
    AnaGorunum yeni(o.u, b.duyuru, b.gorseller, [] {});
    yeni.show();
    yeni.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&yeni));
    auto* ilk = qobject_cast<OdakliDugme*>(QApplication::focusWidget());
    ASSERT_TRUE(ilk);
    EXPECT_FALSE(ilk->odakHalkasiVar()) << durak(ilk).toStdString();
    QTest::keyClick(ilk, Qt::Key_Shift);
    EXPECT_TRUE(ilk->odakHalkasiVar()) << durak(ilk).toStdString();
    // Every kind of button of ours was looked at (the tab and segment buttons are OdakliDugme itself).
    EXPECT_EQ(siniflar, QSet<QString>({"ZerdoDugme", "DuzDugme", "SponsorSatiri", "SimgeDugme", "OdakliDugme"}));
}

TEST(Klavye, BitenIsinDugmesiOdagiGorunusuyleDevralir) {
    // The row's "Durdur" has the keys when its job ends with a result: the magnifier that comes
    // in its place takes them, and shows the ring only if a keyboard user had put them there;
    // so too while the user works in another window.
    for (const auto& [klavyeyle, arkada] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::string(klavyeyle ? "moved there by Tab" : "given by the opening window") +
                     (arkada ? ", in the background" : ""));
        DuranOrtam o;
        Besleme b;
        IlerlemeGorunum g(o.u, b.duyuru, b.gorseller, o.masaustu, [] {});
        Is* is = o.ekle(IsTuru::cikar, {"/tmp/yedek.7z"}, IsDurumu::calisiyor);
        o.ekle(IsTuru::sikistir, {"/tmp/Buyuk"}, IsDurumu::sirada);
        g.show();
        g.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
        SimgeDugme* durdur = g.satirlar()[0]->dugme();
        ASSERT_EQ(QApplication::focusWidget(), durdur);
        if (klavyeyle) {
            QTest::keyClick(durdur, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            ASSERT_EQ(QApplication::focusWidget(), durdur);
        }
        ASSERT_EQ(durdur->odakHalkasiVar(), klavyeyle);
        QWidget baska;
        if (arkada) {
            baska.show();
            baska.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&baska));
        }
        is->setSonuc("/tmp/yedek");
        is->setDurum(IsDurumu::bitti);
        if (arkada) {
            g.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
        }
        SimgeDugme* goster = g.satirlar()[0]->dugme();
        ASSERT_NE(goster, durdur);
        EXPECT_EQ(QApplication::focusWidget(), goster);
        EXPECT_EQ(goster->odakHalkasiVar(), klavyeyle);
        EXPECT_FALSE(g.satirlar()[1]->dugme()->odakHalkasiVar());
    }
}

TEST(Klavye, GirisTusuOdaktakiDugmeyeBasar) {
    DuranOrtam o;
    Besleme b;
    int kapat = 0;
    IlerlemeGorunum g(o.u, b.duyuru, b.gorseller, o.masaustu, [&] { ++kapat; });
    Is* biten = o.ekle(IsTuru::sikistir, {"/tmp/Rapor"}, IsDurumu::bitti);
    biten->setSonuc("/tmp/Rapor.zip");
    o.ekle(IsTuru::cikar, {"/tmp/bozuk.rar"}, IsDurumu::hata);  // the footer, with "Kapat" the default
    g.show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    SimgeDugme* goster = g.satirlar()[0]->dugme();
    ASSERT_TRUE(goster);
    for (Qt::Key tus : {Qt::Key_Return, Qt::Key_Enter}) {
        goster->setFocus(Qt::TabFocusReason);
        QTest::keyClick(goster, tus);
    }
    EXPECT_EQ(o.masaustu.gosterilenler.size(), 2u) << "the focused button, not the window's default";
    EXPECT_EQ(kapat, 0);
    g.kapatDugmesi()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(g.kapatDugmesi(), Qt::Key_Return);
    EXPECT_EQ(kapat, 1);
}

TEST(Klavye, GeriBildirimYaziAlanindaAcilir) {
    Besleme b;
    QWidget pencere;  // as the window manager wraps the view
    auto* geri = new GeriBildirimGorunum(b.duyuru, &pencere);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    EXPECT_EQ(QApplication::focusWidget(), geri->mesajAlani());
    QTest::keyClicks(QApplication::focusWidget(), "Merhaba");
    EXPECT_EQ(geri->mesaj(), "Merhaba") << "typed text is not lost";
}
