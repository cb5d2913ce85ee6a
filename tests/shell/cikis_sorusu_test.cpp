// The confirmation asked when quitting while a job runs: its texts and buttons, and a width that
// keeps the explanation on two lines (the message box sized itself by the short headline).
#include "cikis_sorusu.h"
#include "kabuk_yardimci.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

TEST(CikisSorusu, MetinlerDugmelerVeIkiSatirlikAciklama) {
    CikisSorusu soru;
    soru.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(soru.text(), "Bir işlem sürüyor");
    EXPECT_EQ(soru.informativeText(), "Çıkarsanız yarım kalan arşiv silinir. Kaynak dosyalarınıza dokunulmaz.");
    EXPECT_EQ(soru.devam()->text(), "Devam et");
    EXPECT_EQ(soru.cik()->text(), "Çık");
    EXPECT_EQ(soru.defaultButton(), soru.devam());
    EXPECT_EQ(soru.escapeButton(), soru.devam());
    QLabel* aciklama = nullptr;
    for (QLabel* e : soru.findChildren<QLabel*>())
        if (e->text() == soru.informativeText()) aciklama = e;
    ASSERT_TRUE(aciklama);
    // The lines the text takes at the width its label has.
    const QFontMetrics olcu = aciklama->fontMetrics();
    const QRect kutu =
        olcu.boundingRect(QRect(0, 0, aciklama->contentsRect().width(), 10000), Qt::TextWordWrap, aciklama->text());
    EXPECT_LE(kutu.height(), 2 * olcu.lineSpacing()) << "at most two lines; " << soru.width() << " px wide";
}
