// The application's look: light whatever the desktop's theme, and the bundled typeface.
#include "gorunus.h"
#include "kabuk_yardimci.h"
#include "masaustu_temsilcisi.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPalette>
#include <QProxyStyle>
#include <QToolButton>
#include <fstream>

TEST(Gorunus, MasaustuKoyuOlsaDaAcik) {
    QPalette koyu;
    koyu.setColor(QPalette::Window, QColor(30, 30, 30));
    koyu.setColor(QPalette::WindowText, Qt::white);
    koyu.setColor(QPalette::Base, Qt::black);
    QApplication::setPalette(koyu);
    Kabuk kabuk;
    MasaustuTemsilcisi t(kabuk.model, kabuk.pencereler, kabuk.duyuru);
    t.baslatiliyor();
    auto* stil = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_TRUE(stil);
    EXPECT_EQ(stil->baseStyle()->name(), "fusion");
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

TEST(Gorunus, MenuCubuguGorselEklentisiYuklemez) {
    Gorunus::acikGorunum();
    QWidget pencere;
    auto* cubuk = new QMenuBar(&pencere);
    for (const char* ad : {"Zerdo Arşiv", "Dosya", "Yardım"}) cubuk->addMenu(ad);
    cubuk->setFixedWidth(60);  // too narrow: the overflow button shows
    pencere.show();
    QToolButton* tasma = nullptr;
    for (auto* d : cubuk->findChildren<QToolButton*>())
        if (d->isVisible()) tasma = d;
    ASSERT_TRUE(tasma);
    const QImage resim = tasma->icon().pixmap(16, 16).toImage();
    bool cizili = false;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) cizili = cizili || qAlpha(resim.pixel(x, y)) > 0;
    EXPECT_TRUE(cizili) << "the chevron is drawn";
    std::ifstream haritalar("/proc/self/maps");
    const std::string hepsi((std::istreambuf_iterator<char>(haritalar)), {});
    EXPECT_EQ(hepsi.find("imageformats"), std::string::npos);
}
