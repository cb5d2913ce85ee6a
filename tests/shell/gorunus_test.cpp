// The application's look: light whatever the desktop's theme, and the bundled typeface.
#include "gorunus.h"
#include "temsilci.h"
#include "yardimci.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <gtest/gtest.h>

TEST(Gorunus, MasaustuKoyuOlsaDaAcik) {
    QPalette koyu;
    koyu.setColor(QPalette::Window, QColor(30, 30, 30));
    koyu.setColor(QPalette::WindowText, Qt::white);
    koyu.setColor(QPalette::Base, Qt::black);
    QApplication::setPalette(koyu);
    Temsilci t;
    t.baslatiliyor();
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    const QPalette p = QApplication::palette();
    EXPECT_GT(p.color(QPalette::Window).lightness(), 200);
    EXPECT_GT(p.color(QPalette::Base).lightness(), 200);
    EXPECT_LT(p.color(QPalette::WindowText).lightness(), 60);
    // Qt's own dialog texts in Turkish.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "İptal");
}

TEST(Gorunus, ManropeKendiKaynagindan) {
    EXPECT_EQ(Gorunus::yaziTipiniKaydet(), 5);
    const QStringList bicemler = QFontDatabase::styles("Manrope");
    for (const char* bicem : {"Regular", "Medium", "SemiBold", "Bold", "ExtraBold"})
        EXPECT_TRUE(bicemler.contains(bicem)) << bicem;
}

TEST(Gorunus, EksikYaDaBozukYaziTipiYokSayilir) {
    yardimci::GeciciKlasor k;
    yardimci::yaz(k / "Bozuk.ttf", "bir yazı tipi değil");
    EXPECT_EQ(Gorunus::yaziTipiniKaydet(QString::fromStdString(k.yol().string())), 0);
    EXPECT_EQ(Gorunus::yaziTipiniKaydet(":/yok"), 0);
}
