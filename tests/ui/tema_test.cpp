// The theme's font and the shared controls: the button's look when pressed and its two sizes,
// the logo and its monogram, the icons.
#include "tema.h"
#include "ana_gorunum.h"
#include "simge.h"
#include "ui_yardimci.h"
#include "zerdo_dugme.h"
#include "zerdo_logo.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QTest>
#include <cstdlib>

namespace {

// The colour at the middle of the button's left padding, on a white page.
QColor dolguRengi(ZerdoDugme& d) {
    const QImage resim = d.grab().toImage();
    return resim.pixelColor(4, resim.height() / 2);
}

}  // namespace

TEST(Tema, YaziManropeVeBoyutPikselOlarak) {
    const QFont yazi = Tema::f(12.5, QFont::DemiBold);
    EXPECT_EQ(QFontInfo(yazi).family(), "Manrope");
    EXPECT_EQ(yazi.weight(), QFont::DemiBold);
    // 12.5 device-independent pixels whatever the screen's DPI.
    EXPECT_NEAR(QFontInfo(yazi).pixelSize(), 12.5, 0.6);
    EXPECT_NEAR(QFontInfo(Tema::f(18, Tema::agir)).pixelSize(), 18, 0.6);
}

TEST(ZerdoDugme, BasiliykenYuzdeYetmisBesOpaklik) {
    for (bool birincil : {true, false}) {
        SCOPED_TRACE(birincil ? "birincil" : "ikincil");
        QWidget sayfa;
        QPalette beyaz = sayfa.palette();
        beyaz.setColor(QPalette::Window, Qt::white);
        sayfa.setPalette(beyaz);
        auto* d = new ZerdoDugme("Sıkıştır…", birincil, false, &sayfa);
        (new QHBoxLayout(&sayfa))->addWidget(d);
        sayfa.show();
        const QColor dolgu = birincil ? Tema::metin : Tema::kart;
        EXPECT_NEAR(dolguRengi(*d).redF(), dolgu.redF(), 0.02);

        int tiklama = 0;
        QObject::connect(d, &QAbstractButton::clicked, [&] { ++tiklama; });
        QTest::mousePress(d, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(d->opaklik(), 0.75);
        // Drawn at 75 % over the white page behind it.
        const QColor basili = dolguRengi(*d);
        EXPECT_NEAR(basili.redF(), 0.75 * dolgu.redF() + 0.25, 0.02);
        // Released outside the button: no action, and full opacity again all the same.
        QTest::mouseRelease(d, Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_EQ(tiklama, 0);
        EXPECT_DOUBLE_EQ(d->opaklik(), 1.0);
        EXPECT_NEAR(dolguRengi(*d).redF(), dolgu.redF(), 0.02);
    }
}

TEST(ZerdoDugme, KucukBoyYalnizYaziVeBoslugu) {
    ZerdoDugme normal("İndir", true, false), kucuk("İndir", true, true);
    EXPECT_NEAR(QFontInfo(normal.font()).pixelSize(), 12.5, 0.6);
    EXPECT_NEAR(QFontInfo(kucuk.font()).pixelSize(), 11, 0.6);
    const QFontMetricsF n(normal.font()), k(kucuk.font());
    EXPECT_NEAR(normal.sizeHint().width(), n.horizontalAdvance("İndir") + 32, 1);
    EXPECT_NEAR(normal.sizeHint().height(), n.height() + 14, 1);
    EXPECT_NEAR(kucuk.sizeHint().width(), k.horizontalAdvance("İndir") + 20, 1);
    EXPECT_NEAR(kucuk.sizeHint().height(), k.height() + 8, 1);
    // The small primary button keeps the primary colours.
    kucuk.resize(kucuk.sizeHint());
    EXPECT_NEAR(dolguRengi(kucuk).redF(), Tema::metin.redF(), 0.02);
}

TEST(ZerdoLogo, CizimVarkenGerilir) {
    ZerdoLogo logo;
    EXPECT_FALSE(logo.monogramMi());
    logo.setFixedSize(46, 34);
    const QImage resim = logo.grab().toImage();
    // The artwork reaches the frame's lower corners' row: it is stretched, not letterboxed.
    int koyu = 0;
    for (int x = 0; x < resim.width(); ++x) koyu += qGray(resim.pixel(x, resim.height() - 2)) < 80;
    EXPECT_GT(koyu, resim.width() / 2);
}

TEST(ZerdoLogo, KaynakYokkenMonogramHerYerde) {
    Q_CLEANUP_RESOURCE(logo);
    ZerdoLogo logo;
    EXPECT_TRUE(logo.monogramMi());
    logo.setFixedSize(46, 34);
    const QImage resim = logo.grab().toImage();
    int koyu = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) koyu += qGray(resim.pixel(x, y)) < 80;
    EXPECT_GT(koyu, 20);  // the letters are drawn

    DuranOrtam o;
    Besleme b;
    AnaGorunum ana(o.u, b.duyuru, b.gorseller, [] {});
    for (ZerdoLogo* l : ana.findChildren<ZerdoLogo*>()) EXPECT_TRUE(l->monogramMi());
    Q_INIT_RESOURCE(logo);
    EXPECT_FALSE(ZerdoLogo().monogramMi());
}

TEST(Simge, HerSimgeIstenenRenkVeBoyuttaCizilir) {
    for (const char* ad :
         {"clock", "archivebox", "shippingbox", "checkmark.circle.fill", "exclamationmark.triangle.fill",
          "xmark.circle", "xmark.circle.fill", "magnifyingglass", "arrow.up.right", "gearshape"}) {
        SCOPED_TRACE(ad);
        const QPixmap resim = simge::ciz(ad, Tema::turuncu, 16, 2);
        ASSERT_FALSE(resim.isNull());
        EXPECT_EQ(resim.size(), QSize(32, 32));  // 16 device-independent pixels at ratio 2
        EXPECT_EQ(resim.devicePixelRatio(), 2);
        const QImage tuval = resim.toImage();
        int boyali = 0, yabanci = 0;
        for (int y = 0; y < tuval.height(); ++y)
            for (int x = 0; x < tuval.width(); ++x) {
                const QColor c = tuval.pixelColor(x, y);
                if (c.alpha() < 200) continue;
                ++boyali;
                yabanci += std::abs(c.red() - Tema::turuncu.red()) > 8 || std::abs(c.blue() - Tema::turuncu.blue()) > 8;
            }
        // Drawn, not a filled square, and only in the colour asked for.
        EXPECT_GT(boyali, 20);
        EXPECT_LT(boyali, 32 * 32 * 3 / 4);
        EXPECT_EQ(yabanci, 0);
    }
    EXPECT_TRUE(simge::ciz("yok.boyle", Tema::turuncu, 16, 1).isNull());
}
