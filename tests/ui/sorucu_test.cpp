// The desktop dialogs, driven through the model with real widgets: typing into the password
// fields and pressing the buttons, while the model refuses and asks again as it decides.
#include "freedesktop_sag_tik.h"
#include "masaustu_sorucu.h"
#include "parola_penceresi.h"
#include "pencereler.h"
#include "ui_yardimci.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>

namespace fs = std::filesystem;

namespace {

// Plays one step for every modal window of type P that comes up, in order, and records what
// each showed.
template <typename P>
class Oyuncu {
public:
    // Steps waiting to be played, front first; each modal window of type P that comes up takes the
    // next one, and once the queue is empty further windows are left untouched.
    std::deque<std::function<void(P&)>> adimlar;
    // How many windows have taken a step so far; the file-panel test expects 4 after its four
    // panels.
    int oynanan = 0;

    // The dialogs run their own modal event loops, so a timer is the way to act from inside them:
    // it keeps firing while the code under test is blocked waiting for the answer.
    Oyuncu() {
        QObject::connect(&saat_, &QTimer::timeout, [this] {
            // Only the window currently modal is looked at, and the cast yields null for any other
            // type, so a password player ignores file panels and the reverse.
            auto* p = qobject_cast<P*>(QApplication::activeModalWidget());
            // The property marks a window object as played, so a window still up on the next tick
            // after its step ran is not given a second step; a window shown again for a new
            // question takes the next step.
            if (!p || p->property("oynandi").toBool() || adimlar.empty()) return;
            p->setProperty("oynandi", true);
            ++oynanan;
            // The step is taken off the queue before it runs, so anything the step triggers sees
            // the queue already advanced.
            auto adim = std::move(adimlar.front());
            adimlar.pop_front();
            adim(*p);
        });
        // Every 10 ms; a window waits at most about that long before its step runs.
        saat_.start(10);
    }

private:
    // Declared after the queue and the counter, so it is destroyed before them and its slot, which
    // captures this, stops firing first.
    QTimer saat_;
};

// The password alerts, with what each asked and the fields as it came up.
struct ParolaOyuncusu : Oyuncu<ParolaPenceresi> {
    // The texts of the question, the explanation and both fields as the window came up, before its
    // step changed them; `tekrar` is empty where the window has no second field.
    struct Soru {
        QString soru, bilgi, parola, tekrar;
    };
    std::vector<Soru> sorular;
    // Wraps the step so the window's texts are recorded first, giving one entry in `sorular` per
    // window played, in order.
    void ekle(std::function<void(ParolaPenceresi&)> adim) {
        adimlar.push_back([this, adim](ParolaPenceresi& p) {
            sorular.push_back(
                {p.soru()->text(), p.bilgi()->text(), p.parola()->text(), p.tekrar() ? p.tekrar()->text() : QString()});
            adim(p);
        });
    }
};

// Types any text, Turkish letters included, as key presses.
void tuslarla(QWidget* alan, const QString& metin) {
    // Each character goes in as its text with no key code, so letters such as ş or ğ reach the
    // field as typed without a keyboard mapping.
    for (const QChar c : metin) QTest::sendKeyEvent(QTest::Click, alan, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Both fields are cleared first because a window asked again can come back holding the earlier
// entry, as "abc" does after a mismatch.
void yazVeBas(ParolaPenceresi& p, const QString& parola, const QString& tekrar, bool returnIle = false) {
    p.parola()->clear();
    tuslarla(p.parola(), parola);
    if (p.tekrar()) {
        p.tekrar()->clear();
        tuslarla(p.tekrar(), tekrar);
    }
    // Return is sent to the lower field when there is one, the field the user ends in, so the
    // default button is what answers.
    if (returnIle)
        QTest::keyClick(p.tekrar() ? p.tekrar() : p.parola(), Qt::Key_Return);
    else
        QTest::mouseClick(p.onay(), Qt::LeftButton);
}

}  // namespace

// Four asks in a row for a ZIP: empty, mismatched, Turkish letters, then "sifre1", which the model
// takes.
TEST(MasaustuSorucu, SikistirmaParolasiModelinKararinaGoreYenidenSorulur) {
    // The job this makes stays queued, so its settings can be read after the dialogs close.
    DuranOrtam o;
    FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
    Pencereler pencereler(o.u, sagTik);
    MasaustuSorucu sorucu([&pencereler](QDialog& d) { return pencereler.diyalogGoster(d); });
    o.u.setSorucu(&sorucu);
    yardimci::yaz(o / "rapor.txt", "rapor");
    ParolaOyuncusu oyuncu;
    for (auto adim : std::vector<std::function<void(ParolaPenceresi&)>>{
             [](ParolaPenceresi& p) {
                 // The alert's look: two password fields of 260 × 24, the upper one focused.
                 EXPECT_EQ(p.parola()->placeholderText(), "Parola");
                 EXPECT_EQ(p.tekrar()->placeholderText(), "Parola (tekrar)");
                 for (QLineEdit* alan : {p.parola(), p.tekrar()}) {
                     EXPECT_EQ(alan->size(), QSize(260, 24));
                     EXPECT_EQ(alan->echoMode(), QLineEdit::Password);
                 }
                 EXPECT_EQ(p.focusWidget(), p.parola());
                 EXPECT_EQ(p.onay()->text(), "Sıkıştır");
                 EXPECT_TRUE(p.onay()->isDefault());
                 EXPECT_EQ(p.vazgec()->text(), "Vazgeç");
                 QTest::mouseClick(p.onay(), Qt::LeftButton);  // empty
             },
             [](ParolaPenceresi& p) { yazVeBas(p, "abc", "abd", true); },
             [](ParolaPenceresi& p) { yazVeBas(p, "şifre", "şifre"); },
             [](ParolaPenceresi& p) { yazVeBas(p, "sifre1", "sifre1"); },
         })
        oyuncu.ekle(adim);
    // Returns only once the model stops asking; the trace is initial notice, then "empty" after
    // the blank click, "not the same" after abc/abd, and the Turkish-letter notice after "şifre".
    o.u.sikistir({o / "rapor.txt"}, ArsivBicimi::zip, true);

    ASSERT_EQ(oyuncu.sorular.size(), 4u);
    for (const auto& s : oyuncu.sorular) EXPECT_EQ(s.soru, "Arşiv için parola belirleyin");
    EXPECT_EQ(oyuncu.sorular[0].bilgi,
              "Parolayı unutursanız arşiv açılamaz. ZIP parolasında Türkçe karakter (ç ğ ı ö ş ü) kullanılamaz.");
    EXPECT_EQ(oyuncu.sorular[1].bilgi, "Parola boş olamaz.");
    EXPECT_EQ(oyuncu.sorular[2].bilgi, "Parolalar aynı değil, tekrar yazın.");
    // The fields come back as they were, the lower one emptied after a mismatch.
    EXPECT_EQ(oyuncu.sorular[2].parola, "abc");
    EXPECT_EQ(oyuncu.sorular[2].tekrar, "");
    EXPECT_EQ(oyuncu.sorular[3].bilgi,
              "ZIP parolasında Türkçe karakter kullanılamaz. Parolayı değiştirin ya da 7Z ile sıkıştırın.");
    // The refused answers made no job; only the accepted one did.
    ASSERT_EQ(o.u.isler().size(), 1);
    EXPECT_EQ(o.u.isler().front()->ayar.parola, "sifre1");

    // "Vazgeç" (and Escape) decline: no job.
    for (auto vazgec : std::vector<std::function<void(ParolaPenceresi&)>>{
             [](ParolaPenceresi& p) { QTest::mouseClick(p.vazgec(), Qt::LeftButton); },
             [](ParolaPenceresi& p) { QTest::keyClick(p.parola(), Qt::Key_Escape); }}) {
        oyuncu.ekle(vazgec);
        // A 7Z this time, whose first notice has no Turkish-letter warning; each decline leaves
        // the job count at 1.
        o.u.sikistir({o / "rapor.txt"}, ArsivBicimi::yedi, true);
        EXPECT_EQ(oyuncu.sorular.back().bilgi, "Parolayı unutursanız arşiv açılamaz; Zerdo dahil kimse kurtaramaz.");
        EXPECT_EQ(o.u.isler().size(), 1);
    }
}

TEST(MasaustuSorucu, CikarmaParolasiYanlisOldukcaYenidenSorulur) {
    // A model whose jobs really run, so the extraction can reach the wrong-password answer.
    Ortam o;
    FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
    Pencereler pencereler(o.u, sagTik);
    MasaustuSorucu sorucu([&pencereler](QDialog& d) { return pencereler.diyalogGoster(d); });
    o.u.setSorucu(&sorucu);
    o.u.setCikarincaGoster(false);
    // The source sits in a hidden folder, so the extraction into the folder's root is expected to
    // give gizli.txt there.
    yardimci::yaz(o / ".kaynak" / "gizli.txt", "gizli");
    Surec s;
    // A 7Z protected with "doğru"; the first path the engine reports is the archive.
    const fs::path arsiv = Motor::sikistir({o / ".kaynak" / "gizli.txt"}, o / "yedek.7z",
                                           {ArsivBicimi::yedi, Seviye::hizli, "doğru"}, s, {})
                               .front();

    ParolaOyuncusu oyuncu;
    for (auto adim : std::vector<std::function<void(ParolaPenceresi&)>>{
             [](ParolaPenceresi& p) {
                 // An extraction asks for the password once, without a second field.
                 EXPECT_EQ(p.tekrar(), nullptr);
                 EXPECT_EQ(p.parola()->size(), QSize(260, 24));
                 EXPECT_EQ(p.onay()->text(), "Aç");
                 EXPECT_EQ(p.focusWidget(), p.parola());
                 yazVeBas(p, "yanlış", {});
             },
             [](ParolaPenceresi& p) { yazVeBas(p, "doğru", {}, true); },
         })
        oyuncu.ekle(adim);
    // The first answer, "yanlış", fails and the model asks again under the title "Parola yanlış";
    // the second answer opens the archive.
    o.u.arsivCikar(arsiv, false, std::nullopt);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(yardimci::oku(o / "gizli.txt"), "gizli");
    ASSERT_EQ(oyuncu.sorular.size(), 2u);
    EXPECT_EQ(oyuncu.sorular[0].soru, "“yedek.7z” parolalı");
    EXPECT_EQ(oyuncu.sorular[0].bilgi, "Arşivi açmak için parolayı girin.");
    EXPECT_EQ(oyuncu.sorular[1].soru, "Parola yanlış");
    EXPECT_EQ(oyuncu.sorular[1].bilgi, "Tekrar deneyin. Büyük/küçük harf ve Türkçe karakterlere dikkat edin.");

    // "Aç" with an empty field ends the job without a password.
    oyuncu.ekle([](ParolaPenceresi& p) { QTest::mouseClick(p.onay(), Qt::LeftButton); });
    // This time an empty answer ends the job, cancelled with "Parola girilmedi."
    o.u.arsivCikar(arsiv, false, std::nullopt);
    is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::iptal);
    EXPECT_EQ(is->mesaj(), "Parola girilmedi.");
}

TEST(MasaustuSorucu, PanellerModelinBasliklariVeDugmeleriyle) {
    DuranOrtam o;
    FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
    Pencereler pencereler(o.u, sagTik);
    MasaustuSorucu sorucu([&pencereler](QDialog& d) { return pencereler.diyalogGoster(d); });
    o.u.setSorucu(&sorucu);
    yardimci::yaz(o / "a.txt", "a");
    fs::create_directories(o / "Klasör");
    const QString kok = QString::fromStdString(o.k.yol().string());
    // The same player drives Qt's file panels, one step per panel.
    Oyuncu<QFileDialog> oyuncu;

    // Files and folders together, for compression.
    oyuncu.adimlar.push_back([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Sıkıştırılacak dosya ve klasörleri seçin");
        EXPECT_EQ(d.labelText(QFileDialog::Accept), "Sıkıştır");
        d.setDirectory(kok);
        // `fileNameEdit` is the name field of Qt's own file dialog; quoted, space-separated names
        // select several entries at once.
        d.findChild<QLineEdit*>("fileNameEdit")->setText("\"Klasör\" \"a.txt\"");
        QMetaObject::invokeMethod(&d, "accept");  // as the dialog's own button does
    });
    o.u.panelleSikistir(false);
    ASSERT_EQ(o.u.isler().size(), 1);
    // The job keeps the entries in the order they were typed.
    EXPECT_EQ(o.u.isler().back()->ogeler, (std::vector<fs::path>{o / "Klasör", o / "a.txt"}));

    // The save panel proposes the name; the chosen path becomes the archive.
    o.u.setKayitYeri(KayitYeri::sor);
    oyuncu.adimlar.push_back([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Arşivi kaydet");
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        // The proposed name is the single item's stem with the format's extension: a.txt gives
        // a.zip.
        EXPECT_EQ(d.findChild<QLineEdit*>("fileNameEdit")->text(), "a.zip");
        d.findChild<QLineEdit*>("fileNameEdit")->setText("yedek");
        QMetaObject::invokeMethod(&d, "accept");  // as the dialog's own button does
    });
    o.u.sikistir({o / "a.txt"}, std::nullopt, false);
    ASSERT_EQ(o.u.isler().size(), 2);
    // The extension is added to a bare name: "yedek" becomes yedek.zip in the folder the panel
    // showed.
    EXPECT_EQ(o.u.isler().back()->hedef, o / "yedek.zip");

    // The folder panel of an extraction, with the model's title and button; cancelling adds nothing.
    o.u.setCikarmaYeri(KayitYeri::sor);
    // The job is only queued under this model, never run, so a two-byte file is enough here.
    yardimci::yaz(o / "x.zip", "PK");
    oyuncu.adimlar.push_back([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "“x.zip” nereye açılsın?");
        EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(d.testOption(QFileDialog::ShowDirsOnly));
        // Rejecting the panel must not queue anything; the count stays at 2.
        d.reject();
    });
    o.u.arsivCikar(o / "x.zip", false, std::nullopt);
    EXPECT_EQ(o.u.isler().size(), 2);
    oyuncu.adimlar.push_back([&](QFileDialog& d) {
        d.setDirectory(QString::fromStdString((o / "Klasör").string()));
        QMetaObject::invokeMethod(&d, "accept");  // as the dialog's own button does
    });
    o.u.arsivCikar(o / "x.zip", false, std::nullopt);
    ASSERT_EQ(o.u.isler().size(), 3);
    // The chosen folder itself becomes the target.
    EXPECT_EQ(o.u.isler().back()->hedef, o / "Klasör");
    // Four panels: the compression pick, the save panel and the two extraction folder panels.
    EXPECT_EQ(oyuncu.oynanan, 4);
}

TEST(MasaustuSorucu, ParolaSorusuDoluIlerlemePenceresininUstundeVeOdakta) {
    // Eight extractions from one request, the last one encrypted: by the time it asks, the
    // floating progress window is full of rows.
    Ortam o;
    FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
    Pencereler pencereler(o.u, sagTik);
    MasaustuSorucu sorucu([&pencereler](QDialog& d) { return pencereler.diyalogGoster(d); });
    o.u.setSorucu(&sorucu);
    o.u.setCikarincaGoster(false);
    // Each added job shows the progress window, as the application would.
    QObject::connect(&o.u, &Uygulama::isEklendi, [&pencereler] { pencereler.ilerlemeGoster(); });
    std::vector<fs::path> arsivler;
    Surec s;
    // Seven plain ZIPs arsiv1–7 and, last, gizli.7z protected with "doğru", each holding one text
    // file.
    for (int i = 1; i <= 8; ++i) {
        const fs::path kaynak = o / ".kaynak" / ("dosya" + std::to_string(i) + ".txt");
        yardimci::yaz(kaynak, "içerik " + std::to_string(i));
        const bool gizli = i == 8;
        const fs::path arsiv = o / (gizli ? "gizli.7z" : "arsiv" + std::to_string(i) + ".zip");
        Motor::sikistir({kaynak}, arsiv,
                        {gizli ? ArsivBicimi::yedi : ArsivBicimi::zip, Seviye::hizli, gizli ? "doğru" : ""}, s, {});
        arsivler.push_back(arsiv);
    }

    ParolaOyuncusu oyuncu;
    QWidget* ilerleme = nullptr;
    bool ilerlemeGorunurdu = false, aktifti = false;
    // A single step: only the encrypted archive should ask, which `oynanan == 1` checks
    // afterwards.
    oyuncu.ekle([&](ParolaPenceresi& p) {
        // Read while the alert is up, when the progress window already holds its rows.
        ilerleme = pencereler.pencere(Pencere::ilerleme);
        ilerlemeGorunurdu = ilerleme && ilerleme->isVisible();
        // Waits for the alert to become the active window and records whether it did, for the
        // check after the run.
        aktifti = bekle([&] { return QApplication::activeWindow() == &p; });
        // Above the floating window, whatever the window manager does with the flag.
        EXPECT_TRUE(p.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        ASSERT_TRUE(p.windowHandle() && ilerleme);
        // The alert is attached to the progress window, so the window system stacks it over that
        // window.
        EXPECT_EQ(p.windowHandle()->transientParent(), ilerleme->windowHandle());
        EXPECT_EQ(QApplication::focusWidget(), p.parola()) << "typed text goes into the field";
        yazVeBas(p, "doğru", {}, true);
    });
    o.u.ekle(arsivler, false);
    ASSERT_TRUE(o.bitir());
    EXPECT_EQ(oyuncu.oynanan, 1);
    EXPECT_TRUE(ilerlemeGorunurdu);
    EXPECT_TRUE(aktifti) << "the alert has the keyboard";
    ASSERT_EQ(o.u.isler().size(), 8);
    for (Is* is : o.u.isler()) EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    // The encrypted archive's file comes out under the folder's root once the right password is
    // given.
    EXPECT_EQ(yardimci::oku(o / "dosya8.txt"), "içerik 8");
    if (ilerleme) ilerleme->hide();
}
