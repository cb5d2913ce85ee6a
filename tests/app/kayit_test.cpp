// The wiring: after ui::kaydet() every window the shell opens holds our view, and the settings
// window's actions reach the window manager.
#include "ana_gorunum.h"
#include "ayarlar_gorunum.h"
#include "geri_bildirim_gorunum.h"
#include "hakkinda_gorunum.h"
#include "ilerleme_gorunum.h"
#include "kayit.h"
#include "pencereler.h"
#include "ui_yardimci.h"

#include <gtest/gtest.h>

// These are the same checks as the Gorunumler test, made through Pencereler's static calls:
// ui::kaydet() takes no model or environment, so nothing is built before it.
TEST(Kayit, HerPencereKendiGorunumunuTasir) {
    ui::kaydet();
    Pencereler::anaGoster();
    Pencereler::ilerlemeGoster();
    Pencereler::ayarlariAc();
    Pencereler::hakkindaAc();
    Pencereler::geriBildirimAc();
    // Pending events are handled before any check is made.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Pencereler::pencere(Pencere::ana)->findChild<AnaGorunum*>());
    EXPECT_TRUE(Pencereler::pencere(Pencere::ilerleme)->findChild<IlerlemeGorunum*>());
    EXPECT_TRUE(Pencereler::pencere(Pencere::ayarlar)->findChild<AyarlarGorunum*>());
    // A missing about view stops the test here, skipping the size checks and the hiding.
    ASSERT_TRUE(Pencereler::pencere(Pencere::hakkinda)->findChild<HakkindaGorunum*>());
    EXPECT_TRUE(Pencereler::pencere(Pencere::geri)->findChild<GeriBildirimGorunum*>());
    // Each window takes its view's size.
    EXPECT_EQ(Pencereler::pencere(Pencere::hakkinda)->width(), 460);
    EXPECT_EQ(Pencereler::pencere(Pencere::geri)->width(), 440);
    EXPECT_EQ(Pencereler::pencere(Pencere::ilerleme)->width(), 440);
    EXPECT_EQ(Pencereler::pencere(Pencere::ayarlar)->size(), QSize(540, 470));
    // All five windows opened above are hidden again before the test ends.
    for (Pencere anahtar : {Pencere::ana, Pencere::ilerleme, Pencere::ayarlar, Pencere::hakkinda, Pencere::geri})
        Pencereler::pencere(anahtar)->hide();
}
