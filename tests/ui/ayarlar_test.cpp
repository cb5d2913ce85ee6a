// The settings window: every control bound both ways to its setting, the folder pickers with
// "Klasör seç…", the volume picker's own entry, the ZIP ↔ 7Z swap, the warning rule, and the
// general tab's context-menu state and update check.
#include "ayarlar_gorunum.h"
#include "cikarma_ayarlari.h"
#include "genel_ayarlar.h"
#include "platform_metinleri.h"
#include "sag_tik.h"
#include "sekme_cubugu.h"
#include "sikistirma_ayarlari.h"
#include "tema.h"
#include "ui_yardimci.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

// The platform's context-menu state, as a test sets it; "Etkinleştir" answers later, like the
// real one, with what the test prepared.
struct SahteSagTik : SagTik {
    // What etkinMi reports. A finished request sets it to etkinlestirince, and tests also set it
    // directly between reads.
    bool acik = false;
    bool etkinlestirince = true;
    bool etkinlestirilebilir = true;
    // istek counts requests when they are made; tamamlanan counts them once their answer has run.
    int istek = 0, tamamlanan = 0;
    QString ipucuMetni;
    bool etkinMi() override { return acik; }
    bool etkinlestirilebilirMi() override { return etkinlestirilebilir; }
    QString ipucu() override { return ipucuMetni; }
    void etkinlestir(std::function<void(bool)> tamam) override {
        ++istek;
        // The answer runs from the event loop, after the click that asked for it has returned, so
        // tests wait on tamamlanan instead of reading the state at once.
        QTimer::singleShot(0, [this, tamam] {
            acik = etkinlestirince;
            tamam(acik);
            // Counted after the callback, so a wait on it ends only once the view has seen the
            // answer.
            ++tamamlanan;
        });
    }
};

struct Ayarlar : ::testing::Test {
    DuranOrtam o;
    Besleme b;
    SahteSagTik sagTik;
    // One answer per picker call, taken from the front. An empty queue answers nullopt, which the
    // view treats as a cancel.
    std::deque<std::optional<QString>> klasorCevaplari;
    // The folder each picker call starts in, so a test can check that the picker opens at the
    // current setting.
    std::vector<QString> klasorBaslangiclari;
    int geri = 0, hakkinda = 0;
    std::unique_ptr<AyarlarGorunum> g;

    void SetUp() override {
        AyarEylemleri e;
        e.klasorSec = [this](const QString& baslangic) {
            klasorBaslangiclari.push_back(baslangic);
            auto cevap = klasorCevaplari.empty() ? std::nullopt : klasorCevaplari.front();
            if (!klasorCevaplari.empty()) klasorCevaplari.pop_front();
            return cevap;
        };
        e.sagTikEtkinlestir = [this](std::function<void(bool)> tamam) { sagTik.etkinlestir(std::move(tamam)); };
        e.geriBildirimAc = [this] { ++geri; };
        e.hakkindaAc = [this] { ++hakkinda; };
        g = std::make_unique<AyarlarGorunum>(o.u, b.duyuru, sagTik, e);
        // A fixed size, which the first test checks and which the page-fit checks compare against.
        g->resize(540, 470);
        g->show();
    }
    // The control whose form label is `etiket` on a page.
    template <typename T>
    T* alan(QWidget* sayfa, const QString& etiket) {
        // Searches every form on the page, row by row, for the label with exactly this text. Its
        // field is returned if it is a T, otherwise the first T inside it, so fields wrapped in a
        // container are found too; nullptr when no row matches.
        for (QFormLayout* form : sayfa->findChildren<QFormLayout*>())
            for (int i = 0; i < form->rowCount(); ++i)
                if (auto* e = form->itemAt(i, QFormLayout::LabelRole))
                    if (auto* l = qobject_cast<QLabel*>(e->widget()); l && l->text() == etiket)
                        if (auto* f = form->itemAt(i, QFormLayout::FieldRole)) {
                            if (T* t = qobject_cast<T*>(f->widget())) return t;
                            if (f->widget())
                                if (T* t = f->widget()->findChild<T*>()) return t;
                        }
        return nullptr;
    }
    QCheckBox* kutu(QWidget* sayfa, const QString& metin) {
        // The first box on the page with exactly this text, or nullptr.
        for (QCheckBox* k : sayfa->findChildren<QCheckBox*>())
            if (k->text() == metin) return k;
        return nullptr;
    }
    // Picks the option with this label as the user would (the popup's `activated`).
    static void sec(QComboBox* s, const QString& etiket) {
        // findText matches exactly and case-sensitively by default, so a label that differs by one
        // character fails the assertion.
        const int i = s->findText(etiket);
        // A failed ASSERT here returns only from sec; the calling test goes on to its next check.
        ASSERT_GE(i, 0) << etiket.toStdString();
        s->setCurrentIndex(i);
        // setCurrentIndex alone emits no activated. Emitting it by hand makes the change look like
        // a pick from the popup rather than a change made in code.
        emit s->activated(i);
    }
    // A new reader of the file on each call, so a check sees what the model has written by then.
    QSettings kayit() { return QSettings(o.u.ayarDosyasi(), QSettings::IniFormat); }
};

QStringList secenekler(QComboBox* s) {
    // Every item's text in order, including the empty text of separators.
    QStringList l;
    for (int i = 0; i < s->count(); ++i) l << s->itemText(i);
    return l;
}

}  // namespace

TEST_F(Ayarlar, SekmelerVeBoyut) {
    EXPECT_EQ(g->size(), QSize(540, 470));
    EXPECT_EQ(g->sekmeler()->basliklar(), (QStringList{"Çıkarma", "Sıkıştırma", "Genel"}));
    EXPECT_EQ(g->sayfalar()->currentWidget(), g->cikarma());
    // Selecting the third tab, "Genel", brings its page to the front.
    g->sekmeler()->sec(2);
    EXPECT_EQ(g->sayfalar()->currentWidget(), g->genel());
    // Every page keeps 20 px from the edges and fits the window.
    for (QWidget* sayfa : {static_cast<QWidget*>(g->cikarma()), static_cast<QWidget*>(g->sikistirma()),
                           static_cast<QWidget*>(g->genel())}) {
        EXPECT_EQ(sayfa->layout()->contentsMargins(), QMargins(20, 20, 20, 20));
        // A page's minimum height must not exceed the stack's height, or the page would be cut
        // off.
        EXPECT_LE(sayfa->minimumSizeHint().height(), g->sayfalar()->height());
    }
}

TEST_F(Ayarlar, OnayKutulariIkiYonluBagli) {
    struct Durum {
        QWidget* sayfa;
        QString metin;
        bool (Uygulama::*oku)() const;
        void (Uygulama::*yaz)(bool);
        const char* anahtar;
    };
    // The platform's phrase for the file manager, which is part of two box texts.
    const QString fm = platformMetni::dosyaYoneticisinde();
    o.u.setBicim(ArsivBicimi::yedi);  // the hidden-names box is shown for 7Z
    const Durum durumlar[] = {
        {g->cikarma(), "Çıkarılanları " + fm + " göster", &Uygulama::cikarincaGoster, &Uygulama::setCikarincaGoster,
         "acincaGoster"},
        {g->sikistirma(), "Arşivi " + fm + " göster", &Uygulama::sikistirincaGoster, &Uygulama::setSikistirincaGoster,
         "sikistirincaGoster"},
        {g->sikistirma(), "Sıkıştırırken parola sor", &Uygulama::parolaSor, &Uygulama::setParolaSor, "parolaSor"},
        {g->sikistirma(), "Parolalı 7Z'de dosya adlarını da gizle", &Uygulama::adlariGizle, &Uygulama::setAdlariGizle,
         "adlariGizle"},
        {g->sikistirma(), "Mac'e özel gizli dosyaları ekleme (.DS_Store, __MACOSX)", &Uygulama::macCopunuAt,
         &Uygulama::setMacCopunuAt, "macCopunuAt"},
        {g->sikistirma(), "Arşivi sıkıştırdıktan sonra doğrula", &Uygulama::dogrula, &Uygulama::setDogrula, "dogrula"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        QCheckBox* k = kutu(d.sayfa, d.metin);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->isChecked(), (o.u.*d.oku)());
        // Model → control, whoever changed it.
        (o.u.*d.yaz)(!(o.u.*d.oku)());
        EXPECT_EQ(k->isChecked(), (o.u.*d.oku)());
        // Control → model and the settings file.
        const bool once = (o.u.*d.oku)();
        k->click();
        EXPECT_EQ((o.u.*d.oku)(), !once);
        EXPECT_EQ(kayit().value(d.anahtar).toBool(), !once);
    }
}

TEST_F(Ayarlar, SecicilerIkiYonluBagli) {
    auto* bicim = alan<QComboBox>(g->sikistirma(), "Arşiv biçimi:");
    auto* seviye = alan<QComboBox>(g->sikistirma(), "Sıkıştırma:");
    auto* zip = alan<QComboBox>(g->sikistirma(), "ZIP parolası:");
    ASSERT_TRUE(bicim && seviye && zip);
    EXPECT_EQ(secenekler(bicim),
              (QStringList{"ZIP — Mac ve Windows'ta ek programsız açılır", "7Z — daha küçük arşiv"}));
    EXPECT_EQ(secenekler(seviye), (QStringList{"Yalnız paketle", "Hızlı", "Normal", "En küçük"}));
    EXPECT_EQ(secenekler(zip), (QStringList{"Güçlü (AES-256)", "Uyumlu (her açıcıda açılır, koruması zayıf)"}));
    // "Normal" is the level before any change.
    EXPECT_EQ(seviye->currentText(), "Normal");

    o.u.setSeviye(Seviye::enIyi);
    EXPECT_EQ(seviye->currentText(), "En küçük");
    sec(seviye, "Hızlı");
    EXPECT_EQ(o.u.seviye(), Seviye::hizli);
    // "Hızlı", the second of the four options, is stored as 1.
    EXPECT_EQ(kayit().value("seviye").toInt(), 1);

    o.u.setZipSifre(ZipSifre::uyumlu);
    // "uyumlu", set in the model, selects the second option, index 1.
    EXPECT_EQ(zip->currentIndex(), 1);
    sec(zip, "Güçlü (AES-256)");
    // The ZIP cipher is stored as a word, "aes", not as an index; so is the format, "7z".
    EXPECT_EQ(kayit().value("zipSifre").toString(), "aes");

    sec(bicim, "7Z — daha küçük arşiv");
    EXPECT_EQ(o.u.bicim(), ArsivBicimi::yedi);
    EXPECT_EQ(kayit().value("bicim").toString(), "7z");
    o.u.setBicim(ArsivBicimi::zip);
    EXPECT_EQ(bicim->currentIndex(), 0);
}

TEST_F(Ayarlar, ZipIle7zParolaDenetiminiDegistirir) {
    auto* zip = alan<QComboBox>(g->sikistirma(), "ZIP parolası:");
    QCheckBox* gizle = kutu(g->sikistirma(), "Parolalı 7Z'de dosya adlarını da gizle");
    ASSERT_TRUE(zip && gizle);
    // The compression tab is brought to the front first, so isVisible reflects the page's own rule
    // and not a hidden tab.
    g->sekmeler()->sec(1);
    EXPECT_TRUE(zip->isVisible());
    EXPECT_FALSE(gizle->isVisible());
    // Picking 7Z swaps the ZIP cipher picker for the 7Z hidden-names box, and setting ZIP in the
    // model swaps them back.
    sec(alan<QComboBox>(g->sikistirma(), "Arşiv biçimi:"), "7Z — daha küçük arşiv");
    EXPECT_FALSE(zip->isVisible());
    EXPECT_TRUE(gizle->isVisible());
    o.u.setBicim(ArsivBicimi::zip);
    EXPECT_TRUE(zip->isVisible());
    EXPECT_FALSE(gizle->isVisible());
}

TEST_F(Ayarlar, UyariYalnizTasinacakKenDogrulamaKapaliyken) {
    g->sekmeler()->sec(1);
    QLabel* uyari = g->sikistirma()->uyari();
    EXPECT_EQ(uyari->text(), "Doğrulama kapalıyken dosyalarınız yerinde bırakılır.");
    EXPECT_EQ(uyari->palette().color(QPalette::WindowText), Tema::turuncu);
    struct Durum {
        SonraEylem sonra;
        bool dogrula;
        bool gorunur;
    };
    // The warning shows only when the action after compressing moves the files (cop or tasi) and
    // verification is off. birak, or verification on, hides it.
    for (const Durum& d : {Durum{SonraEylem::birak, true, false}, Durum{SonraEylem::birak, false, false},
                           Durum{SonraEylem::cop, false, true}, Durum{SonraEylem::tasi, false, true},
                           Durum{SonraEylem::cop, true, false}}) {
        // One number per case, built from the action and the verify flag, to tell the cases apart
        // in a failure.
        SCOPED_TRACE(int(d.sonra) * 10 + d.dogrula);
        o.u.setSikistirSonra(d.sonra);
        o.u.setDogrula(d.dogrula);
        EXPECT_EQ(uyari->isVisible(), d.gorunur);
    }
}

TEST_F(Ayarlar, BolumListedeYoksaKendiSecenegi) {
    auto* bolum = alan<QComboBox>(g->sikistirma(), "Parçalara böl:");
    ASSERT_TRUE(bolum);
    const QStringList bes{"Bölünmesin", "25 MB (e-posta)", "100 MB", "700 MB", "4 GB (USB bellek)"};
    EXPECT_EQ(secenekler(bolum), bes);
    // 50 MB is not among the five sizes, so the picker adds it as a sixth option and selects it;
    // picking a listed size removes it again.
    o.u.setBolumMB(50);
    EXPECT_EQ(secenekler(bolum), bes + QStringList{"50 MB"});
    EXPECT_EQ(bolum->currentText(), "50 MB");
    sec(bolum, "100 MB");
    EXPECT_EQ(o.u.bolumMB(), 100);
    EXPECT_EQ(secenekler(bolum), bes);
    sec(bolum, "4 GB (USB bellek)");
    // "4 GB" is stored as 4000 MB, not 4096.
    EXPECT_EQ(kayit().value("bolumMB").toLongLong(), 4000);
}

TEST_F(Ayarlar, KlasorSecIptalOncekiniKorurSecilenKlasorOlur) {
    auto* yer = alan<QComboBox>(g->cikarma(), "Çıkarılan dosyaları kaydet:");
    auto* sonra = alan<QComboBox>(g->cikarma(), "Çıkardıktan sonra:");
    ASSERT_TRUE(yer && sonra);
    o.u.setCikarmaKlasoru("/ev/Belgeler/İndirilenler");
    // The folder option is labelled with the last component of the stored folder, "İndirilenler";
    // the empty item separates it from "Klasör seç…".
    EXPECT_EQ(secenekler(yer),
              (QStringList{"Arşivle aynı klasöre", "İndirilenler", "Her seferinde sor", "", "Klasör seç…"}));
    EXPECT_EQ(yer->currentText(), "Arşivle aynı klasöre");

    // Cancelled: nothing changes, the previous choice is shown again.
    sec(yer, "Klasör seç…");
    // The picker starts at the stored folder even while another option is selected.
    EXPECT_EQ(klasorBaslangiclari.back(), "/ev/Belgeler/İndirilenler");
    EXPECT_EQ(o.u.cikarmaYeri(), KayitYeri::yanina);
    EXPECT_EQ(o.u.cikarmaKlasoru(), "/ev/Belgeler/İndirilenler");
    EXPECT_EQ(yer->currentText(), "Arşivle aynı klasöre");

    // Chosen: the folder, then the folder option, labelled with its last component.
    klasorCevaplari = {QString("/ev/Arşivler")};
    sec(yer, "Klasör seç…");
    EXPECT_EQ(o.u.cikarmaKlasoru(), "/ev/Arşivler");
    EXPECT_EQ(o.u.cikarmaYeri(), KayitYeri::klasor);
    EXPECT_EQ(yer->currentText(), "Arşivler");
    // The extraction place is stored under "acmaYeri" as "klasor".
    EXPECT_EQ(kayit().value("acmaYeri").toString(), "klasor");

    sec(yer, "Her seferinde sor");
    EXPECT_EQ(o.u.cikarmaYeri(), KayitYeri::sor);

    // The after-action picker: the object word, the Trash, and the move target.
    o.u.setCikarTasiKlasoru("/ev/Eski");
    // The move option is labelled with the target's last component, "Eski".
    EXPECT_EQ(secenekler(sonra), (QStringList{"Arşivi olduğu gibi bırak", "Arşivi Çöp'e taşı",
                                              "Arşivi şuraya taşı: Eski", "", "Klasör seç…"}));
    sec(sonra, "Arşivi Çöp'e taşı");
    EXPECT_EQ(o.u.cikarSonra(), SonraEylem::cop);
    // The queue is empty again, so this pick is cancelled and the Trash choice stays.
    sec(sonra, "Klasör seç…");  // cancelled
    EXPECT_EQ(o.u.cikarSonra(), SonraEylem::cop);
    EXPECT_EQ(sonra->currentText(), "Arşivi Çöp'e taşı");
    klasorCevaplari = {QString("/ev/Yedek")};
    sec(sonra, "Klasör seç…");
    EXPECT_EQ(o.u.cikarTasiKlasoru(), "/ev/Yedek");
    EXPECT_EQ(o.u.cikarSonra(), SonraEylem::tasi);
    EXPECT_EQ(sonra->currentText(), "Arşivi şuraya taşı: Yedek");

    // The compression tab's pickers are bound to their own settings.
    auto* sYer = alan<QComboBox>(g->sikistirma(), "Arşivi kaydet:");
    auto* sSonra = alan<QComboBox>(g->sikistirma(), "Sıkıştırdıktan sonra:");
    ASSERT_TRUE(sYer && sSonra);
    EXPECT_EQ(sYer->itemText(0), "Dosyalarla aynı klasöre");
    EXPECT_EQ(sSonra->itemText(0), "Dosyaları olduğu gibi bırak");
    // Set in the model, each compression picker follows its own setting; its options say
    // "Dosyalar" where the extraction pickers say "Arşiv".
    o.u.setKayitYeri(KayitYeri::sor);
    EXPECT_EQ(sYer->currentText(), "Her seferinde sor");
    o.u.setSikistirSonra(SonraEylem::cop);
    EXPECT_EQ(sSonra->currentText(), "Dosyaları Çöp'e taşı");
}

TEST_F(Ayarlar, SagTikDurumuAcilistaEtkinlestirdenVeUygulamaOneGelince) {
    GenelAyarlar* genel = g->genel();
    // Starts as "Kapalı", in Tema::turuncu.
    EXPECT_EQ(genel->sagTikDurumu()->text(), "Kapalı");
    EXPECT_EQ(genel->sagTikDurumu()->palette().color(QPalette::WindowText), Tema::turuncu);
    g->sekmeler()->sec(2);
    // The enable button shows while the menu is off and the desktop can enable it.
    EXPECT_TRUE(genel->etkinlestir()->isVisible());

    // A refusal keeps it off; success turns it on and hides the button.
    sagTik.etkinlestirince = false;
    genel->etkinlestir()->click();
    // A refusal changes no text, so the wait is on the completion count.
    ASSERT_TRUE(bekle([&] { return sagTik.tamamlanan == 1; }));
    EXPECT_EQ(genel->sagTikDurumu()->text(), "Kapalı");
    sagTik.etkinlestirince = true;
    genel->etkinlestir()->click();
    ASSERT_TRUE(bekle([&] { return genel->sagTikAcik(); }));
    EXPECT_EQ(genel->sagTikDurumu()->text(), "Açık");
    EXPECT_EQ(genel->sagTikDurumu()->palette().color(QPalette::WindowText), Tema::yesil);
    EXPECT_FALSE(genel->etkinlestir()->isVisible());

    // Switched off in the desktop's settings: seen when the application comes to the front again.
    sagTik.acik = false;
    // Going inactive reads nothing, so the status stays "Açık" although the platform now says off;
    // only becoming active reads the state again.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(genel->sagTikDurumu()->text(), "Açık");
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(genel->sagTikDurumu()->text(), "Kapalı");

    // A tab created while it is on reads it at once.
    sagTik.acik = true;
    // Built with no actions at all; its status comes from the platform when it is constructed.
    GenelAyarlar yeni(o.u, b.duyuru, sagTik, {});
    EXPECT_EQ(yeni.sagTikDurumu()->text(), "Açık");
}

TEST_F(Ayarlar, SagTikIpucuYalnizKapaliykenGorunur) {
    GenelAyarlar* genel = g->genel();
    g->sekmeler()->sec(2);
    EXPECT_FALSE(genel->sagTikIpucu()->isVisible());  // off, but the platform has nothing to say

    // Enabling cannot bring the menu (Nautilus without the package): the note says what can.
    sagTik.ipucuMetni = "Paketi kurun.";
    // Refused with a hint set: after the answer, the note shows the platform's text in
    // Tema::turuncu.
    sagTik.etkinlestirince = false;
    genel->etkinlestir()->click();
    ASSERT_TRUE(bekle([&] { return sagTik.tamamlanan == 1; }));
    EXPECT_TRUE(genel->sagTikIpucu()->isVisible());
    EXPECT_EQ(genel->sagTikIpucu()->text(), "Paketi kurun.");
    EXPECT_EQ(genel->sagTikIpucu()->palette().color(QPalette::WindowText), Tema::turuncu);

    // Installed meanwhile: on again when the application comes to the front, and the note goes.
    sagTik.acik = true;
    // Coming to the front reads both the state and the hint; the menu is on now, so the note
    // hides.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(genel->sagTikDurumu()->text(), "Açık");
    EXPECT_FALSE(genel->sagTikIpucu()->isVisible());
}

// Where "Etkinleştir" cannot help (GNOME without the package), no button promises it: the note
// alone says what to do.
TEST_F(Ayarlar, EtkinlestirilemeyenMasaustundeDugmeYok) {
    // Built directly rather than taken from the fixture's window, so it is created already knowing
    // that enabling cannot work.
    sagTik.etkinlestirilebilir = false;
    sagTik.ipucuMetni = "Paketi kurun.";
    GenelAyarlar genel(o.u, b.duyuru, sagTik, {});
    genel.show();
    EXPECT_EQ(genel.sagTikDurumu()->text(), "Kapalı");
    // Shown, yet the button stays hidden and only the note is visible.
    EXPECT_FALSE(genel.etkinlestir()->isVisible());
    EXPECT_TRUE(genel.sagTikIpucu()->isVisible());
    EXPECT_EQ(genel.sagTikIpucu()->text(), "Paketi kurun.");
}

TEST_F(Ayarlar, GuncellemeDurumuHerBeslemeHalinde) {
    GenelAyarlar* genel = g->genel();
    QLabel* durum = genel->guncellemeDurumu();
    QPushButton* denetle = genel->denetle();
    // Before any check has ended, the status reads "Denetleniyor…" in Tema::soluk, and the button
    // can be pressed.
    EXPECT_EQ(durum->text(), "Denetleniyor…");  // no check has ended yet
    EXPECT_EQ(durum->palette().color(QPalette::WindowText), Tema::soluk);
    EXPECT_EQ(denetle->text(), "Şimdi denetle");
    EXPECT_TRUE(denetle->isEnabled());

    // The server's next body names our own version, so the check ends with "Güncel (" and that
    // version.
    b.sunucu.govde = QJsonDocument(QJsonObject{{"surum", Duyuru::surum()}}).toJson();
    denetle->click();
    // While the check runs, the button says "Denetleniyor…" and is disabled; the button coming
    // back enabled is the sign that the check ended.
    EXPECT_EQ(denetle->text(), "Denetleniyor…");
    EXPECT_FALSE(denetle->isEnabled());
    ASSERT_TRUE(bekle([&] { return denetle->isEnabled(); }));
    EXPECT_EQ(denetle->text(), "Şimdi denetle");
    EXPECT_EQ(durum->text(), "Güncel (" + Duyuru::surum() + ")");

    // A 500 reply ends the check as "Denetlenemedi".
    b.sunucu.durum = 500;
    denetle->click();
    ASSERT_TRUE(bekle([&] { return denetle->isEnabled(); }));
    EXPECT_EQ(durum->text(), "Denetlenemedi");

    b.sunucu.durum = 200;
    // A feed loaded straight in also updates the status, here with the new version's text.
    ASSERT_TRUE(b.yukle({{"surum", "99.2"}}));
    EXPECT_EQ(durum->text(), "Yeni sürüm 99.2 yayında");
}

TEST_F(Ayarlar, SimdiDenetleDurumMetniDegisinceYerindeKalir) {
    g->sekmeler()->sec(2);
    g->show();
    GenelAyarlar* genel = g->genel();
    QPushButton* denetle = genel->denetle();
    // Lets the layout run after each text change, then takes the button's x in the window's
    // coordinates.
    auto yeri = [&] {
        QCoreApplication::processEvents();
        return denetle->mapTo(g.get(), QPoint()).x();
    };
    const int ilk = yeri();  // "Denetleniyor…"
    b.sunucu.govde = QJsonDocument(QJsonObject{{"surum", Duyuru::surum()}}).toJson();
    denetle->click();
    ASSERT_TRUE(bekle([&] { return denetle->isEnabled(); }));
    EXPECT_EQ(yeri(), ilk) << genel->guncellemeDurumu()->text().toStdString();
    b.sunucu.durum = 500;
    denetle->click();
    ASSERT_TRUE(bekle([&] { return denetle->isEnabled(); }));
    EXPECT_EQ(yeri(), ilk) << genel->guncellemeDurumu()->text().toStdString();
    b.sunucu.durum = 200;
    // Each status text has a different length, and the button's x must be the same after every
    // one.
    ASSERT_TRUE(b.yukle({{"surum", "2.10.1"}}));
    EXPECT_EQ(yeri(), ilk) << genel->guncellemeDurumu()->text().toStdString();
}

TEST_F(Ayarlar, NotlarSutunuDolduranaDekSarilmaz) {
    g->sekmeler()->sec(2);
    g->show();
    QCoreApplication::processEvents();
    QLabel* not_ = nullptr;
    // Found by its exact text; if two labels matched, the last one would win.
    for (QLabel* e : g->genel()->findChildren<QLabel*>())
        if (e->text() == "Dosyaya sağ tıklayın: “Zerdo ile Sıkıştır” ve arşivlerde “Zerdo ile Çıkar”.") not_ = e;
    ASSERT_TRUE(not_);
    // It takes the column up to the page's 20 px margin, or its whole text on one line if shorter.
    const int sutun = g->genel()->width() - 20 - not_->mapTo(g->genel(), QPoint()).x();
    EXPECT_EQ(not_->width(), std::min(sutun, not_->fontMetrics().horizontalAdvance(not_->text())));
}

TEST_F(Ayarlar, GenelSekmeDugmeleri) {
    GenelAyarlar* genel = g->genel();
    // The first button with exactly this text, or nullptr.
    auto dugme = [&](const QString& metin) {
        for (QPushButton* d : genel->findChildren<QPushButton*>())
            if (d->text() == metin) return d;
        // The cast gives both returns the same type, so the lambda's return type can be deduced.
        return static_cast<QPushButton*>(nullptr);
    };
    ASSERT_TRUE(dugme("Arşivleri hep Zerdo Arşiv ile aç"));
    // The default-opener button adds exactly one entry to the desktop's aciciIstekleri.
    dugme("Arşivleri hep Zerdo Arşiv ile aç")->click();
    EXPECT_EQ(o.masaustu.aciciIstekleri.size(), 1u);
    dugme("Geri bildirim gönder…")->click();
    dugme("Hakkında")->click();
    EXPECT_EQ(geri, 1);
    EXPECT_EQ(hakkinda, 1);
    // The context-menu row's form label names the platform's file manager.
    EXPECT_TRUE(alan<QLabel>(genel, platformMetni::dosyaYoneticisi() + " sağ tık menüsü:"));
}
