// The wiring: after gorunumleriBagla() every window the shell opens holds our view, and the settings
// window's actions reach the window manager.
#include "gorunumler.h"
#include "ana_gorunum.h"
#include "ayarlar_gorunum.h"
#include "freedesktop_sag_tik.h"
#include "geri_bildirim_gorunum.h"
#include "hakkinda_gorunum.h"
#include "ilerleme_gorunum.h"
#include "masaustu_sorucu.h"
#include "pencereler.h"
#include "shell/kabuk_yardimci.h"
#include "ui_yardimci.h"

#include <QFileDialog>

#include <gtest/gtest.h>

TEST(Gorunumler, HerPencereKendiGorunumunuTasir) {
    Ortam o;
    Besleme b;
    FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
    Pencereler p(o.u, sagTik);
    // The five references the views are built from go in one braced list; the returned Sorucu is
    // owned here and stays alive until the test ends.
    const std::unique_ptr<Sorucu> sorucu = gorunumleriBagla({o.u, b.duyuru, b.gorseller, sagTik, o.masaustu, p});
    EXPECT_TRUE(dynamic_cast<MasaustuSorucu*>(sorucu.get())) << "the desktop's dialogs ask the model's questions";
    p.anaGoster();
    p.ilerlemeGoster();
    p.ayarlariAc();
    p.hakkindaAc();
    p.geriBildirimAc();
    // Pending events are handled before any check, so any work the opening calls left queued has
    // run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.pencere(Pencere::ana)->findChild<AnaGorunum*>());
    EXPECT_TRUE(p.pencere(Pencere::ilerleme)->findChild<IlerlemeGorunum*>());
    EXPECT_TRUE(p.pencere(Pencere::ayarlar)->findChild<AyarlarGorunum*>());
    // ASSERT, not EXPECT: without the about view the test stops here, before the size checks and
    // the hiding below.
    ASSERT_TRUE(p.pencere(Pencere::hakkinda)->findChild<HakkindaGorunum*>());
    EXPECT_TRUE(p.pencere(Pencere::geri)->findChild<GeriBildirimGorunum*>());
    // Each window takes its view's size.
    EXPECT_EQ(p.pencere(Pencere::hakkinda)->width(), 460);
    EXPECT_EQ(p.pencere(Pencere::geri)->width(), 440);
    EXPECT_EQ(p.pencere(Pencere::ilerleme)->width(), 440);
    EXPECT_EQ(p.pencere(Pencere::ayarlar)->size(), QSize(540, 470));
    // The five keys are the windows opened above; each is hidden before the test returns.
    for (Pencere anahtar : {Pencere::ana, Pencere::ilerleme, Pencere::ayarlar, Pencere::hakkinda, Pencere::geri})
        p.pencere(anahtar)->hide();
}

// The settings choose a folder through the dialogs' folder panel, "Seç" on its button.
TEST(Gorunumler, AyarKlasoruSecSeçDugmesiyleYalnizKlasor) {
    Kabuk kabuk;
    // Every dialog this asker builds is shown through the shell's window list.
    MasaustuSorucu sorucu([&kabuk](QDialog& d) { return kabuk.pencereler.diyalogGoster(d); });
    yardimci::GeciciKlasor k;
    std::filesystem::create_directories(k / "Arşivler");
    const QString kok = QString::fromStdString(k.yol().string());

    // First answer: the panel is rejected, and choosing a folder gives nothing.
    diyalogaCevap([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_EQ(ayarKlasoruSec(sorucu, kok), std::nullopt);

    QString dugme;
    bool yalnizKlasor = false;
    // Second answer: the accept button's label and the folder-only mode are recorded, the panel is
    // checked to open at the given root, and it is then accepted from inside a subfolder.
    diyalogaCevap([&](QWidget* d) {
        auto* panel = static_cast<QFileDialog*>(d);
        dugme = panel->labelText(QFileDialog::Accept);
        yalnizKlasor = panel->fileMode() == QFileDialog::Directory && panel->testOption(QFileDialog::ShowDirsOnly);
        EXPECT_EQ(panel->directory().absolutePath(), kok);
        panel->setDirectory(kok + "/Arşivler");  // the user went into it
        QMetaObject::invokeMethod(panel, "accept");
    });
    // The chosen folder is where the panel stood when it was accepted, not where it opened.
    EXPECT_EQ(ayarKlasoruSec(sorucu, kok), kok + "/Arşivler");
    EXPECT_EQ(dugme, QStringLiteral("Seç"));
    EXPECT_TRUE(yalnizKlasor);
}
