// The progress window: each row state, the middle-shortened title, the list's height bounds,
// rows following the queue, the footer rule and the row buttons.
#include "ilerleme_cubugu.h"
#include "ilerleme_gorunum.h"
#include "is_satiri.h"
#include "kisalan_etiket.h"
#include "platform_metinleri.h"
#include "simge_dugme.h"
#include "tema.h"
#include "ui_yardimci.h"
#include "zerdo_dugme.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace fs = std::filesystem;

namespace {

struct Ilerleme : ::testing::Test {
    DuranOrtam o;
    Besleme b;
    // Counts the calls of the close callback handed to the window; tests expect 1 after Return and
    // 2 after a click, and it must stay at 2 once the footer hides.
    int kapat = 0;
    std::unique_ptr<IlerlemeGorunum> g;
    void SetUp() override {
        g = std::make_unique<IlerlemeGorunum>(o.u, b.duyuru, b.gorseller, o.masaustu, [this] { ++kapat; });
        // Shown before any test runs, because Qt's isVisible() is false for every widget of a
        // window that was never shown, and the visibility checks would then all fail.
        g->show();
    }
    // QList::value gives nullptr for an index past the end instead of reading out of range.
    IsSatiri* satir(int i) { return g->satirlar().value(i); }
    // Lets the layouts settle, as they do before the next frame is drawn.
    void yerles() { QCoreApplication::processEvents(); }
};

}  // namespace

// Table-driven: each case adds a fresh job, puts it in one state and checks the newest row's icon,
// colour, title, bar, message and button.
TEST_F(Ilerleme, HerDurumunSimgesiRengiSonekiCubuguVeDugmesi) {
    struct Durum {
        IsTuru tur;
        IsDurumu durum;
        QString mesaj, sonuc;
        QString simge;
        QColor renk;
        QString baslik;
        bool cubuk;
        QString dugme;  // the icon of the one button, empty when none
        // The text the message label must show, which here is always the job's own message.
        QString gosterilenMesaj;
    };
    // The result path; the case with an empty result shows that a finished extraction without one
    // gets no magnifier button.
    const QString s = "/tmp/sonuc";
    const Durum durumlar[] = {
        {IsTuru::sikistir, IsDurumu::sirada, "", "", "clock", Tema::soluk, "“rapor.pdf”", false, "xmark.circle.fill",
         "Sırada"},
        {IsTuru::sikistir, IsDurumu::calisiyor, "Sıkıştırılıyor…", "", "archivebox", Tema::soluk,
         "“rapor.pdf” sıkıştırılıyor", true, "xmark.circle.fill", "Sıkıştırılıyor…"},
        {IsTuru::cikar, IsDurumu::calisiyor, "Açılıyor…", "", "shippingbox", Tema::soluk, "“rapor.pdf” çıkarılıyor",
         true, "xmark.circle.fill", "Açılıyor…"},
        {IsTuru::sikistir, IsDurumu::dogrulaniyor, "Doğrulanıyor…", "", "archivebox", Tema::soluk,
         "“rapor.pdf” doğrulanıyor", true, "xmark.circle.fill", "Doğrulanıyor…"},
        {IsTuru::sikistir, IsDurumu::bitti, "10 MB → 4 MB", s, "checkmark.circle.fill", Tema::yesil,
         "“rapor.pdf” sıkıştırıldı", false, "magnifyingglass", "10 MB → 4 MB"},
        {IsTuru::cikar, IsDurumu::bitti, "Açıldı: rapor", s, "checkmark.circle.fill", Tema::yesil,
         "“rapor.pdf” çıkarıldı", false, "magnifyingglass", "Açıldı: rapor"},
        {IsTuru::cikar, IsDurumu::bitti, "Açıldı: rapor", "", "checkmark.circle.fill", Tema::yesil,
         "“rapor.pdf” çıkarıldı", false, "", "Açıldı: rapor"},
        {IsTuru::sikistir, IsDurumu::hata, "Disk dolu.", "", "exclamationmark.triangle.fill", Tema::kirmizi,
         "“rapor.pdf” — işlem tamamlanamadı", false, "", "Disk dolu."},
        {IsTuru::cikar, IsDurumu::iptal, "İptal edildi.", "", "xmark.circle", Tema::soluk, "“rapor.pdf” — durduruldu",
         false, "", "İptal edildi."},
    };
    // Rows accumulate across iterations, so `back()` is always the row of the job added in this
    // iteration.
    for (const Durum& d : durumlar) {
        // Puts the case's title and button into any failure message, so a failing case can be told
        // apart.
        SCOPED_TRACE(d.baslik.toStdString() + " / " + d.dugme.toStdString());
        Is* is = o.ekle(d.tur, {"/tmp/rapor.pdf"});
        is->setMesaj(d.mesaj);
        is->setSonuc(d.sonuc.toStdString());
        is->setDurum(d.durum);
        // Lets the layout give the title label its width, because the shortened title is measured
        // against that width.
        yerles();
        IsSatiri* r = g->satirlar().back();
        EXPECT_EQ(r->simge(), d.simge);
        EXPECT_EQ(r->renk(), d.renk);
        EXPECT_EQ(r->baslik(), d.baslik);
        EXPECT_EQ(r->baslikEtiketi()->gosterilen(), d.baslik);
        EXPECT_EQ(r->cubuk()->isVisible(), d.cubuk);
        EXPECT_EQ(r->mesajEtiketi()->text(), d.gosterilenMesaj);
        // The message is red only for a failed job; every other state, a finished one included,
        // keeps the faded colour.
        EXPECT_EQ(r->mesajEtiketi()->palette().color(QPalette::WindowText),
                  d.durum == IsDurumu::hata ? Tema::kirmizi : Tema::soluk);
        // ASSERT so that a missing button stops the test instead of being dereferenced below.
        ASSERT_EQ(r->dugme() != nullptr, !d.dugme.isEmpty());
        if (r->dugme()) {
            EXPECT_EQ(r->dugme()->ad(), d.dugme);
            // The magnifier's tooltip is the platform's "show in file manager" text; any other
            // button is "Durdur".
            EXPECT_EQ(r->dugme()->toolTip(),
                      d.dugme == "magnifyingglass" ? platformMetni::dosyaYoneticisindeGoster() : QString("Durdur"));
        }
    }
}

// Progress, icon and note reach the row at once, without yerles(); only the title, which is
// re-measured when the job finishes, is read after it.
TEST_F(Ilerleme, SatirIsinDegisikliginiHemenIzler) {
    Is* is = o.ekle(IsTuru::sikistir, {"/tmp/Fotoğraflar"});
    IsSatiri* r = satir(0);
    EXPECT_FALSE(r->notEtiketi()->isVisible());
    is->setDurum(IsDurumu::calisiyor);
    is->setIlerleme(0.4);
    // The job's progress of 0.4 reaches the bar unchanged.
    EXPECT_DOUBLE_EQ(r->cubuk()->deger(), 0.4);
    EXPECT_EQ(r->simge(), "archivebox");
    is->setNot("Bu dosyaların çoğu zaten sıkıştırılmış.");
    EXPECT_TRUE(r->notEtiketi()->isVisible());
    EXPECT_EQ(r->notEtiketi()->palette().color(QPalette::WindowText), Tema::turuncu);
    is->setDurum(IsDurumu::bitti);
    yerles();
    EXPECT_FALSE(r->cubuk()->isVisible());
    EXPECT_EQ(r->baslikEtiketi()->gosterilen(), "“Fotoğraflar” sıkıştırıldı");
}

// A title too long for its label loses its middle: the opening quote and name start, the closing
// quote and verb suffix stay, and "…" marks the cut.
TEST_F(Ilerleme, UzunAdOrtadanKisalirSonekOkunur) {
    const std::string ad = "Yaz tatili fotoğrafları ve videoları, Ege kıyısında geçen iki haftanın tamamı.zip";
    Is* is = o.ekle(IsTuru::cikar, {fs::path("/tmp") / ad});
    is->setDurum(IsDurumu::calisiyor);
    yerles();
    KisalanEtiket* baslik = satir(0)->baslikEtiketi();
    const QString gosterilen = baslik->gosterilen();
    EXPECT_TRUE(gosterilen.startsWith("“Yaz tatili")) << gosterilen.toStdString();
    EXPECT_TRUE(gosterilen.endsWith("” çıkarılıyor")) << gosterilen.toStdString();
    EXPECT_TRUE(gosterilen.contains("…"));
    // The drawn text's pixel width must fit inside the label.
    EXPECT_LE(QFontMetrics(baslik->font()).horizontalAdvance(gosterilen), baslik->width());
    // The row stays inside the window.
    EXPECT_LE(satir(0)->geometry().right(), 440);
}

// The list is 64 px tall with no jobs, grows with its rows and stops at 360 px.
TEST_F(Ilerleme, ListeYuksekligiAltmisDortIleUcYuzAltmisArasinda) {
    EXPECT_EQ(g->width(), 440);
    EXPECT_EQ(g->liste()->height(), 64);  // empty queue
    o.ekle(IsTuru::sikistir, {"/tmp/a"});
    yerles();
    const int bir = g->liste()->height();
    EXPECT_GE(bir, 64);
    EXPECT_LT(bir, 360);
    // With the first job this makes 13 rows, more than 360 px of content, so the list height is
    // clamped.
    for (int i = 0; i < 12; ++i) o.ekle(IsTuru::sikistir, {"/tmp/b" + std::to_string(i)});
    yerles();
    EXPECT_EQ(g->liste()->height(), 360);
    EXPECT_GT(g->liste()->widget()->height(), 360);  // the rest scrolls
    // The window always takes its size hint's height, so it shrinks and grows with the list.
    EXPECT_EQ(g->height(), g->sizeHint().height());
}

// Three rows give two hairlines; after the finished middle job is cleared, the first and third
// rows remain with a single hairline between them.
TEST_F(Ilerleme, KaldirilanIsSatiriniKaybederSonSatirdaCizgiYok) {
    Is* a = o.ekle(IsTuru::sikistir, {"/tmp/a"});
    o.ekle(IsTuru::sikistir, {"/tmp/b"}, IsDurumu::bitti);
    Is* c = o.ekle(IsTuru::sikistir, {"/tmp/c"});
    ASSERT_EQ(g->satirlar().size(), 3);
    // Hairlines: between rows only.
    auto cizgiler = [&] {
        int n = 0;
        // A hairline is a direct child of the list's column that is 1 px tall and not hidden; the
        // bool adds 0 or 1 to the count.
        for (QWidget* w : g->liste()->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            n += w->height() == 1 && !w->isHidden();
        return n;
    };
    EXPECT_EQ(cizgiler(), 2);
    // Only the finished job "b" goes; the asserts below show "a" and "c" keep their order.
    o.u.temizle();
    yerles();
    ASSERT_EQ(g->satirlar().size(), 2);
    EXPECT_EQ(&g->satirlar()[0]->is(), a);
    EXPECT_EQ(&g->satirlar()[1]->is(), c);
    EXPECT_EQ(cizgiler(), 1);
    // The last row ends at the column's bottom: no hairline below it.
    const QRect son = g->satirlar()[1]->geometry();
    for (QWidget* w : g->liste()->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->height() == 1 && !w->isHidden()) {
            // Every hairline left lies above the last row, so none is drawn below it.
            EXPECT_LT(w->geometry().top(), son.top());
        }
    }
}

// The footer shows only once no job waits or runs and at least one has failed or was stopped.
TEST_F(Ilerleme, AltBilgiYalnizKuyrukDurduktanSonraBasarisizIsVarken) {
    EXPECT_FALSE(g->altBilgi()->isVisible());
    Is* ilk = o.ekle(IsTuru::sikistir, {"/tmp/a"}, IsDurumu::bitti);
    EXPECT_FALSE(g->altBilgi()->isVisible());  // every job succeeded
    Is* ikinci = o.ekle(IsTuru::cikar, {"/tmp/b.zip"}, IsDurumu::calisiyor);
    // The first job fails while the second still runs, so the footer stays hidden.
    ilk->setDurum(IsDurumu::hata);
    EXPECT_FALSE(g->altBilgi()->isVisible());  // another still runs
    ikinci->setDurum(IsDurumu::bitti);
    ASSERT_TRUE(g->altBilgi()->isVisible());
    EXPECT_FALSE(g->kapatDugmesi()->birincil());
    EXPECT_TRUE(g->kapatDugmesi()->kucuk());
    // 10 px padding, hairline on top, button at the right.
    EXPECT_EQ(g->altBilgi()->width(), 440);
    // QRect::right() is left + width - 1, so in a 440 px footer with 10 px padding the button's
    // last column is 440 - 10 - 1 = 429.
    EXPECT_EQ(g->kapatDugmesi()->geometry().right(), 440 - 10 - 1);
    // The 1 px hairline comes first, then 10 px of padding, so the button's top is 11.
    EXPECT_EQ(g->kapatDugmesi()->geometry().top(), 1 + 10);

    g->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.get()));
    // Return presses "Kapat" while the footer is visible, even though the button itself does not
    // have focus.
    QTest::keyClick(g.get(), Qt::Key_Return);
    EXPECT_EQ(kapat, 1);
    QTest::mouseClick(g->kapatDugmesi(), Qt::LeftButton);
    EXPECT_EQ(kapat, 2);

    // A stopped job counts like a failed one; a new waiting job hides the footer again.
    ilk->setDurum(IsDurumu::bitti);
    EXPECT_FALSE(g->altBilgi()->isVisible());
    ikinci->setDurum(IsDurumu::iptal);
    EXPECT_TRUE(g->altBilgi()->isVisible());
    // A new waiting job hides the footer, and Return then runs nothing, so `kapat` stays at 2.
    o.ekle(IsTuru::sikistir, {"/tmp/c"});
    EXPECT_FALSE(g->altBilgi()->isVisible());
    QTest::keyClick(g.get(), Qt::Key_Return);
    EXPECT_EQ(kapat, 2);
}

// "Durdur" on a waiting job cancels it with the message "İptal edildi.", and after the layout
// settles the row has no button left.
TEST_F(Ilerleme, DurdurVeGosterDugmeleri) {
    Is* bekleyen = o.ekle(IsTuru::sikistir, {"/tmp/a"});
    Is* ikinci = o.ekle(IsTuru::sikistir, {"/tmp/b"});
    QTest::mouseClick(satir(1)->dugme(), Qt::LeftButton);
    EXPECT_EQ(ikinci->durum(), IsDurumu::iptal);
    EXPECT_EQ(ikinci->mesaj(), "İptal edildi.");
    yerles();
    EXPECT_EQ(satir(1)->dugme(), nullptr);
    EXPECT_EQ(satir(1)->baslikEtiketi()->gosterilen(), "“b” — durduruldu");

    // A finished job with a result gets the magnifier, which hands exactly that one path to the
    // desktop.
    bekleyen->setSonuc(o / "a.zip");
    bekleyen->setDurum(IsDurumu::bitti);
    QTest::mouseClick(satir(0)->dugme(), Qt::LeftButton);
    ASSERT_EQ(o.masaustu.gosterilenler.size(), 1u);
    EXPECT_EQ(o.masaustu.gosterilenler[0], std::vector<fs::path>{o / "a.zip"});
}

// The list scrolls to a row when its job starts running or begins waiting for a password, but not
// for other changes.
TEST_F(Ilerleme, ListeCalisanVeParolaBekleyenSatiriGosterir) {
    std::vector<Is*> isler;
    for (int i = 0; i < 12; ++i) isler.push_back(o.ekle(IsTuru::cikar, {"/tmp/arsiv" + std::to_string(i) + ".zip"}));
    yerles();
    ASSERT_EQ(g->liste()->height(), 360);
    QWidget* gorunen = g->liste()->viewport();
    auto gorunur = [&](int i) {
        const IsSatiri* s = satir(i);
        // A row counts as visible only if its whole rectangle, mapped into the viewport's
        // coordinates, lies inside the viewport.
        return gorunen->rect().contains(QRect(s->mapTo(gorunen, QPoint()), s->size()));
    };
    // With 12 rows filling more than the 360 px list, the eleventh row starts out of view.
    ASSERT_FALSE(gorunur(10));
    // The tenth job starts: the list scrolls to it.
    isler[10]->setDurum(IsDurumu::calisiyor);
    // Polled with bekle(), since the scroll may land only after queued events have run.
    EXPECT_TRUE(bekle([&] { return gorunur(10); }));
    // The user scrolls back up; the job comes to ask for a password: shown again.
    g->liste()->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(gorunur(10));
    // Only the message changes here, not the state, yet the password wait brings the row back into
    // view.
    isler[10]->setMesaj("Parola bekleniyor…");
    EXPECT_TRUE(bekle([&] { return gorunur(10); }));
    // Rows that finish, or wait, leave the list where it is.
    g->liste()->verticalScrollBar()->setValue(0);
    isler[11]->setMesaj("Sırada");
    isler[10]->setDurum(IsDurumu::bitti);
    // Processed twice so that any scroll queued by these changes would have happened before the
    // scroll value is checked.
    yerles();
    yerles();
    EXPECT_EQ(g->liste()->verticalScrollBar()->value(), 0);
}
