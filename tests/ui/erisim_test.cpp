// What a screen reader is told about our own controls: each job row as one list item with its
// title, state text and progress, the row buttons named with their job, the settings tabs as page
// tabs, the feedback kinds as radio buttons. Read in-process through Qt's accessibility interfaces,
// as the desktop's bridge reads them.
#include "ayarlar_gorunum.h"
#include "freedesktop_sag_tik.h"
#include "geri_bildirim_gorunum.h"
#include "ilerleme_cubugu.h"
#include "ilerleme_gorunum.h"
#include "is_satiri.h"
#include "parcali_secici.h"
#include "platform_metinleri.h"
#include "sekme_cubugu.h"
#include "simge_dugme.h"
#include "sponsor_satiri.h"
#include "ui_yardimci.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QJsonObject>
#include <QScrollArea>

namespace {

// Qt returns null for an object with no accessible interface, which is why callers use ASSERT_TRUE
// before going on.
QAccessibleInterface* erisim(QObject* nesne) { return QAccessible::queryAccessibleInterface(nesne); }

// The roles and names of an object's children, in order, as "role:name".
QStringList cocuklar(QAccessibleInterface* a) {
    QStringList sonuc;
    for (int i = 0; i < a->childCount(); ++i)
        sonuc << QString::number(a->child(i)->role(), 16) + ":" + a->child(i)->text(QAccessible::Name);
    return sonuc;
}

QString rolAdi(QAccessible::Role rol) { return QString::number(rol, 16); }

}  // namespace

TEST(Erisim, IsSatiriBasligiDurumuVeIlerlemesiyleTekOge) {
    DuranOrtam o;
    Besleme b;
    IlerlemeGorunum g(o.u, b.duyuru, b.gorseller, o.masaustu, [] {});
    g.show();
    Is* biten = o.ekle(IsTuru::sikistir, {"/tmp/Rapor"}, IsDurumu::bitti);
    biten->setMesaj("10 MB → 4 MB");
    biten->setNot("Zaten sıkıştırılmış dosyalar.");
    biten->setSonuc("/tmp/Rapor.zip");
    Is* calisan = o.ekle(IsTuru::sikistir, {"/tmp/Buyuk"}, IsDurumu::calisiyor);
    calisan->setMesaj("Sıkıştırılıyor…");
    calisan->setIlerleme(0.45);
    Is* bekleyen = o.ekle(IsTuru::cikar, {"/tmp/yedek.zip"});
    Is* hatali = o.ekle(IsTuru::cikar, {"/tmp/bozuk.rar"}, IsDurumu::hata);
    hatali->setMesaj("Arşiv bozuk.");
    // Lets queued updates reach the view before its rows are read.
    QCoreApplication::processEvents();

    const QString buton = rolAdi(QAccessible::Button), cubuk = rolAdi(QAccessible::ProgressBar);
    struct Durum {
        Is* is;
        QString ad, aciklama;
        QStringList cocuklar;
    };
    // One entry per job, in the order they were added. The finished row's description is its
    // message and note joined by a newline. Its only child is the show-in-file-manager button. The
    // running row has its bar and stop button, the queued row only a stop button, and the error
    // row no children at all.
    const Durum durumlar[] = {
        {biten,
         "“Rapor” sıkıştırıldı",
         "10 MB → 4 MB\nZaten sıkıştırılmış dosyalar.",
         {buton + ":" + platformMetni::dosyaYoneticisindeGoster() + ": “Rapor”"}},
        {calisan, "“Buyuk” sıkıştırılıyor", "Sıkıştırılıyor…", {cubuk + ":İlerleme", buton + ":Durdur: “Buyuk”"}},
        {bekleyen, "“yedek.zip”", "Sırada", {buton + ":Durdur: “yedek.zip”"}},
        {hatali, "“bozuk.rar” — işlem tamamlanamadı", "Arşiv bozuk.", {}},
    };
    // Row order is expected to follow the order in which jobs were added, since index i is paired
    // with durumlar[i].
    const QList<IsSatiri*> satirlar = g.satirlar();
    ASSERT_EQ(satirlar.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Durum& d = durumlar[i];
        SCOPED_TRACE(d.ad.toStdString());
        QAccessibleInterface* satir = erisim(satirlar[i]);
        ASSERT_TRUE(satir);
        EXPECT_EQ(satir->role(), QAccessible::ListItem);
        EXPECT_EQ(satir->text(QAccessible::Name), d.ad);
        EXPECT_EQ(satir->text(QAccessible::Description), d.aciklama);
        EXPECT_EQ(cocuklar(satir), d.cocuklar) << "the icon and the texts are the item itself";
        EXPECT_EQ(satir->parent()->role(), QAccessible::List);
        EXPECT_EQ(satir->parent()->text(QAccessible::Name), "İşler");
    }
    // Between the rows, hairlines: separators, not unnamed fillers.
    QStringList liste = cocuklar(erisim(g.liste()->widget()));
    // removeDuplicates keeps only the first occurrence of each entry. The three separators
    // collapse into one, right after the first item, and the items themselves are all distinct.
    liste.removeDuplicates();
    EXPECT_EQ(liste, QStringList({rolAdi(QAccessible::ListItem) + ":“Rapor” sıkıştırıldı",
                                  rolAdi(QAccessible::Separator) + ":",
                                  rolAdi(QAccessible::ListItem) + ":“Buyuk” sıkıştırılıyor",
                                  rolAdi(QAccessible::ListItem) + ":“yedek.zip”",
                                  rolAdi(QAccessible::ListItem) + ":“bozuk.rar” — işlem tamamlanamadı"}));

    // The running row's bar is a real progress bar, and follows the job.
    QAccessibleInterface* bar = erisim(satirlar[1]->cubuk());
    ASSERT_TRUE(bar && bar->valueInterface());
    // The bar is scaled 0–100: setIlerleme(0.45) reads as 45, and 0.8 reads as 80.
    EXPECT_EQ(bar->valueInterface()->minimumValue().toDouble(), 0);
    EXPECT_EQ(bar->valueInterface()->maximumValue().toDouble(), 100);
    EXPECT_EQ(bar->valueInterface()->currentValue().toDouble(), 45);
    // Read again with no event processing in between, so the value must update synchronously.
    calisan->setIlerleme(0.8);
    EXPECT_EQ(bar->valueInterface()->currentValue().toDouble(), 80);
    // A row's name follows the job's state.
    calisan->setDurum(IsDurumu::dogrulaniyor);
    EXPECT_EQ(erisim(satirlar[1])->text(QAccessible::Name), "“Buyuk” doğrulanıyor");
}

TEST(Erisim, SekmelerSayfaSekmesiTurlerRadyoDugmesi) {
    DuranOrtam o;
    Besleme b;
    FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
    AyarlarGorunum ayarlar(o.u, b.duyuru, sagTik, {});
    GeriBildirimGorunum geri(b.duyuru);
    // The third tab is selected before reading, so the selected-state check expects only index 2.
    ayarlar.sekmeler()->sec(2);

    QAccessibleInterface* cubuk = erisim(ayarlar.sekmeler());
    ASSERT_TRUE(cubuk);
    EXPECT_EQ(cubuk->role(), QAccessible::PageTabList);
    const QString sekme = rolAdi(QAccessible::PageTab), radyo = rolAdi(QAccessible::RadioButton);
    EXPECT_EQ(cocuklar(cubuk), QStringList({sekme + ":Çıkarma", sekme + ":Sıkıştırma", sekme + ":Genel"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cubuk->child(i)->state().selected, i == 2) << i;
    // Choosing a tab the way a screen reader does: its press action.
    QAccessibleInterface* ilk = cubuk->child(0);
    ASSERT_TRUE(ilk->actionInterface());
    // The press action switches the tab. The test checks this both through secili and through the
    // interface's selected state.
    ilk->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ayarlar.sekmeler()->secili(), 0);
    EXPECT_TRUE(cubuk->child(0)->state().selected);

    QAccessibleInterface* tur = erisim(geri.turSecici());
    ASSERT_TRUE(tur);
    // The kind chooser is one named group of three radio buttons, with the first checked by
    // default.
    EXPECT_EQ(tur->role(), QAccessible::Grouping);
    EXPECT_EQ(tur->text(QAccessible::Name), "Tür");
    EXPECT_EQ(cocuklar(tur), QStringList({radyo + ":Öneri", radyo + ":Hata", radyo + ":Teşekkür"}));
    EXPECT_TRUE(tur->child(0)->state().checked);
    EXPECT_FALSE(tur->child(1)->state().checked);
}

TEST(Erisim, SponsorSatiriTekDugme) {
    DuranOrtam o;
    Besleme b({{"reklam", QJsonObject{{"aktif", true},
                                      {"adres", "https://sponsor.example/"},
                                      {"etiket", "sponsor"},
                                      {"metin", "Şifreli bulut alanı"}}}});
    // An ad entry without a "gorsel" key, so the row has no picture to fetch.
    SponsorSatiri satir(b.duyuru, b.gorseller);
    QAccessibleInterface* a = erisim(&satir);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "sponsor Şifreli bulut alanı");
    // The accessible name is the tag, a space and the text.
    EXPECT_EQ(a->childCount(), 0) << "its picture, badge and arrow are drawing";
}
