// The menu commands: each one's effect, and their shortcuts from any window.
#include "duyuru.h"
#include "kabuk_yardimci.h"
#include "menuler.h"
#include "pencereler.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDesktopServices>
#include <QtTest/QTest>
#include <tuple>

namespace {

// Catches the addresses the application would open in a browser.
class Tarayici : public QObject {
    Q_OBJECT
public:
    // Every address handed to `ac`, in order; the web page command is expected to add exactly one.
    QList<QUrl> acilan;
public slots:
    // QDesktopServices calls this by the name given in setUrlHandler, so it must stay a slot that
    // takes a QUrl.
    void ac(const QUrl& adres) { acilan << adres; }
};

// False when the window has not been built yet, so it is safe to call before any window is shown.
bool gorunur(const Pencereler& p, Pencere anahtar) { return p.pencere(anahtar) && p.pencere(anahtar)->isVisible(); }

}  // namespace

TEST(Menuler, KisayollarHerPenceredeCalisir) {
    Kabuk k;
    Pencereler& p = k.pencereler;
    SahteSorucu sorucu;
    // The fake asker records each file question instead of showing a picker; it is unset at the
    // end because `sorucu` is destroyed before `k`.
    k.model.setSorucu(&sorucu);
    p.ilerlemeGoster();  // a window other than the main one
    QWidget* ilerleme = p.pencere(Pencere::ilerleme);
    using Soru = std::tuple<QString, QString, bool>;
    struct Durum {
        const char* ad;
        QKeySequence kisayol;
        std::function<bool()> oldu;
    };
    const Durum durumlar[] = {
        {"Ayarlar…", QKeySequence("Ctrl+,"), [&] { return gorunur(p, Pencere::ayarlar); }},
        {"Sıkıştır…", QKeySequence("Ctrl+N"),
         [&] {
             // Each tuple holds the question's title, its button text and a flag.
             return sorucu.dosyaSorulari.back() == Soru{"Sıkıştırılacak dosya ve klasörleri seçin", "Sıkıştır", true};
         }},
        {"Parolayla Sıkıştır…", QKeySequence("Ctrl+Shift+N"),
         [&] {
             return sorucu.dosyaSorulari.back() == Soru{"Parolayla sıkıştırılacak dosyaları seçin", "Sıkıştır", true};
         }},
        {"Çıkar…", QKeySequence("Ctrl+O"),
         [&] {
             return sorucu.dosyaSorulari.back() == Soru{"Açılacak arşivi seçin", "Aç", false};
         }},
        {"İçine Bak…", QKeySequence("Ctrl+I"),
         [&] {
             return sorucu.dosyaSorulari.back() == Soru{"İçine bakılacak arşivi seçin", "İçine Bak", false};
         }},
        {"Zerdo Arşiv Penceresi", QKeySequence("Ctrl+1"), [&] { return gorunur(p, Pencere::ana) && p.anaAcildi(); }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The window is made active again on each pass, because a command such as the settings one
        // opens a window that takes the focus.
        ilerleme->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ilerleme));
        QTest::keySequence(ilerleme, d.kisayol);
        EXPECT_TRUE(bekle(d.oldu, 5000));
    }
    // Only four of the six commands ask for files; the settings and main window commands ask
    // nothing.
    EXPECT_EQ(sorucu.dosyaSorulari.size(), 4u);
    k.model.setSorucu(nullptr);
}

TEST(Menuler, UygulamaVeYardimKomutlari) {
    Kabuk k;
    Pencereler& p = k.pencereler;
    Tarayici tarayici;
    QDesktopServices::setUrlHandler("http", &tarayici, "ac");
    QDesktopServices::setUrlHandler("https", &tarayici, "ac");
    // Finds the command by its visible text and triggers the first match; it fails the test only
    // when no command has that text.
    auto tetikle = [&](const char* baslik) {
        for (QAction* a : p.menuler().eylemler())
            if (a->text() == QString::fromUtf8(baslik)) return a->trigger();
        ADD_FAILURE() << "no command " << baslik;
    };
    tetikle("Zerdo Arşiv Hakkında");
    EXPECT_TRUE(gorunur(p, Pencere::hakkinda));
    tetikle("Geri Bildirim Gönder…");
    EXPECT_TRUE(gorunur(p, Pencere::geri));
    tetikle("Zerdo Arşiv web sayfası");
    EXPECT_EQ(tarayici.acilan, QList<QUrl>{QUrl(Duyuru::sayfa())});
    // None of these commands opens the main window.
    EXPECT_FALSE(p.anaAcildi());
}

#include "menu_test.moc"
