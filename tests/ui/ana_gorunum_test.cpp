// The main window: drops (Alt, unreadable items, plain text), the layout with and without the
// update strip and the sponsor line, and what each control opens.
#include "ana_gorunum.h"
#include "alt_cubuk.h"
#include "birakma_alani.h"
#include "guncelleme_seridi.h"
#include "ilerleme_gorunum.h"
#include "is_satiri.h"
#include "kisalan_etiket.h"
#include "rozet.h"
#include "simge_dugme.h"
#include "sponsor_satiri.h"
#include "ui_yardimci.h"
#include "uzak_gorsel.h"
#include "zerdo_dugme.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QJsonArray>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Builds a feed whose only entry is an active "reklam" object with a fixed address. The "gorsel"
// key is left out, not set empty, when no picture is given, and the sponsor test expects the
// picture frame hidden then.
QJsonObject reklamli(const QString& etiket, const QString& metin, const QString& gorsel = {}) {
    QJsonObject r{{"aktif", true}, {"adres", "https://sponsor.example/yol"}, {"etiket", etiket}, {"metin", metin}};
    if (!gorsel.isEmpty()) r["gorsel"] = gorsel;
    return {{"reklam", r}};
}

// Drags `veri` over the zone and drops it there with `tuslar` held; returns whether the zone
// accepted the drag.
bool birak(BirakmaAlani& alan, QMimeData& veri, Qt::KeyboardModifiers tuslar, bool* hedefteyken = nullptr) {
    // The enter event goes first, and the drop follows only when the enter was accepted, as in a
    // real drag; a drag the zone refuses never reaches its drop handler.
    const QPoint orta = alan.rect().center();
    QDragEnterEvent giris(orta, Qt::CopyAction, &veri, Qt::LeftButton, tuslar);
    QApplication::sendEvent(&alan, &giris);
    // Read between the two events: the zone is highlighted only while the drag is over it, and the
    // first test checks the highlight is off again after the drop.
    if (hedefteyken) *hedefteyken = alan.hedefte();
    if (!giris.isAccepted()) return false;
    QDropEvent birakma(QPointF(orta), Qt::CopyAction, &veri, Qt::LeftButton, tuslar);
    QApplication::sendEvent(&alan, &birakma);
    return true;
}

struct AnaPencere : ::testing::Test {
    DuranOrtam o;
    Besleme b;
    int ayarlar = 0;
    std::unique_ptr<AnaGorunum> ana;
    void SetUp() override {
        // The last argument is the settings callback; counting its calls lets the bottom-bar test
        // see that the "Ayarlar" button reached it.
        ana = std::make_unique<AnaGorunum>(o.u, b.duyuru, b.gorseller, [this] { ++ayarlar; });
        ana->show();
    }
    // Returns a new object the caller owns. The raw text/uri-list lets a test put in items that
    // are no file address, or bytes escaped by hand.
    QMimeData* dosyalar(const QByteArray& uriListesi) {
        auto* veri = new QMimeData;
        veri->setData("text/uri-list", uriListesi);
        return veri;
    }
};

}  // namespace

TEST_F(AnaPencere, UcDosyadanOkunamayaniAtlanirBirIstek) {
    yardimci::yaz(o / "a.txt", "a");
    yardimci::yaz(o / "b.txt", "b");
    const QByteArray a = QUrl::fromLocalFile(QString::fromStdString((o / "a.txt").string())).toEncoded();
    const QByteArray bb = QUrl::fromLocalFile(QString::fromStdString((o / "b.txt").string())).toEncoded();
    // The middle item is no file's address.
    std::unique_ptr<QMimeData> veri(dosyalar(a + "\r\nhttps://site.example/c.txt\r\n" + bb + "\r\n"));
    // Starts false, so only the zone's own state during the drag can turn it true.
    bool hedefteyken = false;
    ASSERT_TRUE(birak(*ana->alan(), *veri, Qt::NoModifier, &hedefteyken));
    EXPECT_TRUE(hedefteyken);
    EXPECT_FALSE(ana->alan()->hedefte());
    // The list reaches the model after the drop has returned.
    EXPECT_TRUE(o.u.isler().isEmpty());
    ASSERT_TRUE(bekle([&] { return !o.u.isler().isEmpty(); }));
    // Lets events still queued run, so a second job arriving after the first would be counted
    // below.
    QCoreApplication::processEvents();
    ASSERT_EQ(o.u.isler().size(), 1);
    const Is* is = o.u.isler().front();
    EXPECT_EQ(is->tur, IsTuru::sikistir);
    // Both files, in drop order, with the https item left out: one compress job for the whole
    // list, not one job per item.
    EXPECT_EQ(is->ogeler, (std::vector<fs::path>{o / "a.txt", o / "b.txt"}));
}

TEST_F(AnaPencere, AltBasiliykenArsivSikistirilirDegilkenCikarilir) {
    yardimci::yaz(o / "yedek.zip", "PK");
    const QByteArray zip = QUrl::fromLocalFile(QString::fromStdString((o / "yedek.zip").string())).toEncoded();
    struct Durum {
        Qt::KeyboardModifiers tuslar;
        IsTuru beklenen;
    };
    // Alt alone and Alt with Shift both compress, and no modifier extracts, so only whether Alt is
    // held decides.
    for (const Durum& d : {Durum{Qt::AltModifier, IsTuru::sikistir}, Durum{Qt::NoModifier, IsTuru::cikar},
                           Durum{Qt::AltModifier | Qt::ShiftModifier, IsTuru::sikistir}}) {
        SCOPED_TRACE(int(d.tuslar));
        // Jobs pile up across the cases, so each case waits for exactly one more job than it
        // started with and reads the newest at the back.
        const qsizetype once = o.u.isler().size();
        std::unique_ptr<QMimeData> veri(dosyalar(zip));
        ASSERT_TRUE(birak(*ana->alan(), *veri, d.tuslar));
        ASSERT_TRUE(bekle([&] { return o.u.isler().size() == once + 1; }));
        EXPECT_EQ(o.u.isler().back()->tur, d.beklenen);
        EXPECT_EQ(o.u.isler().back()->ogeler, std::vector<fs::path>{o / "yedek.zip"});
    }
}

TEST_F(AnaPencere, DuzYaziNeVurgulanirNeKabulEdilir) {
    yardimci::yaz(o / "a.txt", "a");
    QMimeData yazi;
    yazi.setText(QString::fromStdString((o / "a.txt").string()));
    // Starts true, so a false afterwards shows that the zone itself said it was not a target.
    bool hedefteyken = true;
    EXPECT_FALSE(birak(*ana->alan(), yazi, Qt::NoModifier, &hedefteyken));
    EXPECT_FALSE(hedefteyken);
    // Even a drop sent without an accepted drag does nothing.
    QDropEvent birakma(QPointF(10, 10), Qt::CopyAction, &yazi, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ana->alan(), &birakma);
    // The first test shows the model hears of a drop only after the drop returns, so a short wait
    // gives any such late job time to appear.
    QTest::qWait(50);
    EXPECT_TRUE(o.u.isler().isEmpty());
}

TEST_F(AnaPencere, SeritVeSponsorYokkenAlanTumYuksekligiAlir) {
    // Without the strip or the sponsor line, margins are 14 px all round. The zone is 360 − 28 =
    // 332 wide from (14, 14), with a 14 px gap above the bottom bar, and the bar's last row is
    // 329, the last row of the 330-high window.
    EXPECT_EQ(ana->size(), QSize(360, 330));
    EXPECT_FALSE(ana->serit()->isVisible());
    EXPECT_FALSE(ana->sponsor()->isVisible());
    const QRect alan = ana->alan()->geometry(), alt = ana->altCubuk()->geometry();
    EXPECT_EQ(alan.left(), 14);
    EXPECT_EQ(alan.top(), 14);
    EXPECT_EQ(alan.width(), 360 - 28);
    EXPECT_EQ(alt.top(), alan.bottom() + 1 + 14);
    EXPECT_EQ(alt.bottom(), 329);

    // With both offers the zone shrinks between them; nothing else moves.
    QJsonObject ikisi = reklamli("Sponsor", "Bir metin");
    // A version number in the same feed brings up the update strip, so both offers are shown
    // together.
    ikisi["surum"] = "99.0";
    ASSERT_TRUE(b.yukle(ikisi));
    QCoreApplication::processEvents();
    const QRect serit = ana->serit()->geometry(), sponsor = ana->sponsor()->geometry();
    // The strip spans the window's full width from its top row, with no margin of its own.
    EXPECT_EQ(serit.top(), 0);
    EXPECT_EQ(serit.width(), 360);
    EXPECT_EQ(ana->alan()->geometry().top(), serit.bottom() + 1 + 14);
    EXPECT_EQ(sponsor.top(), ana->alan()->geometry().bottom() + 1 + 14);
    // The bottom bar keeps its earlier geometry, so all the room for the strip and the sponsor
    // line came out of the zone.
    EXPECT_EQ(ana->altCubuk()->geometry(), alt);
    // The zone's content still fits.
    EXPECT_GE(ana->alan()->height(), ana->alan()->minimumSizeHint().height());
}

TEST_F(AnaPencere, GuncellemeSeridiVeIndir) {
    ASSERT_TRUE(b.yukle({{"surum", "99.1"}, {"indir", "https://indir.example/son"}}));
    QCoreApplication::processEvents();
    ASSERT_TRUE(ana->serit()->isVisible());
    EXPECT_TRUE(ana->serit()->findChild<QLabel*>()->text() == "Yeni sürüm 99.1 yayında");
    // From here on, kayit.acilanlar holds the https addresses that were opened, in order.
    AdresKaydedici kayit("https");
    auto* indir = ana->serit()->findChild<ZerdoDugme*>();
    EXPECT_TRUE(indir->birincil());
    EXPECT_TRUE(indir->kucuk());
    QTest::mouseClick(indir, Qt::LeftButton);
    EXPECT_EQ(kayit.acilanlar, QList<QUrl>{QUrl("https://indir.example/son")});
    // The same version as ours withdraws the offer.
    ASSERT_TRUE(b.yukle({{"surum", Duyuru::surum()}}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ana->serit()->isVisible());
}

TEST_F(AnaPencere, RozetBuyukHarfIHarfiNoktasiz) {
    ASSERT_TRUE(b.yukle(reklamli("tanıtım için", "Metin")));
    // Both ı and i become a plain I: "tanıtım için" shows as "TANITIM IÇIN", never with the dotted
    // capital of Turkish casing.
    EXPECT_EQ(ana->sponsor()->rozet()->gosterilen(), "TANITIM IÇIN");
    ASSERT_TRUE(b.yukle(reklamli("ilan", "Metin")));
    EXPECT_EQ(ana->sponsor()->rozet()->gosterilen(), "ILAN");
}

TEST_F(AnaPencere, SponsorSatirininHerYeriTiklanir) {
    ASSERT_TRUE(b.yukle(reklamli("Sponsor", "Kısa")));
    QCoreApplication::processEvents();
    SponsorSatiri* s = ana->sponsor();
    ASSERT_TRUE(s->isVisible());
    AdresKaydedici kayit("https");
    // The empty space between the text and the arrow, the badge, and the padding's edge.
    const QRect r = s->rect();
    for (QPoint nokta :
         {QPoint(r.width() - 60, r.height() / 2), s->rozet()->geometry().center(), QPoint(2, r.height() - 2)})
        QTest::mouseClick(s, Qt::LeftButton, {}, nokta);
    // One opened address per click, whichever of the three points was hit.
    EXPECT_EQ(kayit.acilanlar.size(), 3);
    for (const QUrl& a : kayit.acilanlar) EXPECT_EQ(a, QUrl("https://sponsor.example/yol"));
    // Its frame: 40 × 26 picture only when the line has one; row padding 14 / 7.
    EXPECT_FALSE(s->gorsel()->isVisible());
    ASSERT_TRUE(b.yukle(reklamli("Sponsor", "Kısa", "https://127.0.0.1:9/gorsel.png")));
    // Checked without waiting for any download: the frame is visible as soon as the line carries a
    // picture address.
    EXPECT_TRUE(s->gorsel()->isVisible());
    EXPECT_EQ(s->gorsel()->size(), QSize(40, 26));
    EXPECT_EQ(s->gorsel()->geometry().left(), 14);
}

TEST(UzakGorsel, YuklenirYaDaSaydamKalir) {
    SahteSunucu sunucu;
    // An 80 × 40 red PNG is the server's body, and the frame is 40 × 26, so (20, 13) is the
    // frame's middle.
    QImage kirmizi(80, 40, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    QBuffer tampon(&sunucu.govde);
    tampon.open(QIODevice::WriteOnly);
    kirmizi.save(&tampon, "PNG");
    sunucu.tur = "image/png";
    const QString kok = qEnvironmentVariable("ZERDO_SITE");

    GorselDeposu depo;
    UzakGorsel g(depo, {40, 26}, 4);
    std::optional<bool> sonuc;
    // The optional stays empty until yuklemeBitti fires, which tells a load that is still running
    // from one that failed.
    QObject::connect(&g, &UzakGorsel::yuklemeBitti, [&](bool b) { sonuc = b; });
    g.setAdres(QUrl(kok + "/gorsel.png"));
    EXPECT_FALSE(g.yuklendi());  // transparent while loading
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
    EXPECT_TRUE(*sonuc);
    EXPECT_TRUE(g.yuklendi());
    const QImage resim = g.grab().toImage();
    EXPECT_EQ(resim.pixelColor(20, 13), QColor(Qt::red));
    EXPECT_NE(resim.pixelColor(0, 0), QColor(Qt::red));  // the rounded corner is cut away

    // A failure leaves the frame transparent.
    sunucu.durum = 404;
    sunucu.govde = "yok";
    // Cleared so the wait below sees this load's signal and not the first load's.
    sonuc.reset();
    g.setAdres(QUrl(kok + "/yok.png"));
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
    EXPECT_FALSE(*sonuc);
    EXPECT_FALSE(g.yuklendi());
    // The first picture is kept: showing it again, here or in another window's frame of the same
    // store, needs no download.
    const auto istekler = sunucu.istekler.size();
    // Same address as the first load: it shows at once, with no wait, and the request count taken
    // above must not grow.
    g.setAdres(QUrl(kok + "/gorsel.png"));
    EXPECT_TRUE(g.yuklendi());
    UzakGorsel baska(depo, {40, 26}, 4);
    baska.setAdres(QUrl(kok + "/gorsel.png"));
    EXPECT_TRUE(baska.yuklendi());
    EXPECT_EQ(sunucu.istekler.size(), istekler);
}

// A picture's download is held like the feed's: a body past the cap, one that never ends and one
// that trickles in past the deadline counted from the start all end with a transparent frame;
// so does a small file that claims a picture too large to decode.
TEST(UzakGorsel, IndirmeBoyutVeSureyleSinirli) {
    using namespace std::chrono_literals;
    GorselDeposu depo;
    depo.setSure(1500ms);
    // A single-colour 3000 × 3000 image compresses to a small file. The assertion keeps it under 1
    // MB, so what stops it must be its pixel size and not the size of its body.
    QImage dev(3000, 3000, QImage::Format_RGB32);
    dev.fill(Qt::red);
    QByteArray devPng;
    QBuffer tampon(&devPng);
    tampon.open(QIODevice::WriteOnly);
    dev.save(&tampon, "PNG");
    ASSERT_LT(devPng.size(), 1024 * 1024);
    struct {
        const char* ad;
        std::function<void(QTcpSocket*)> yanitla;
        QByteArray govde;
    } durumlar[] = {
        {"bitmeyen-govde", akit("", QByteArray(64 * 1024, 'x'), 5), {}},
        {"buyuk-bildirilen-boy", akit("Content-Length: 50000000\r\n", "x", 200), {}},
        {"damla-damla", akit("Content-Length: 1000\r\n", "x", 250), {}},
        {"cozulemeyecek-boyut", {}, devPng},
    };
    // Each case gets its own server, while the store and its 1.5 s deadline are shared by all four
    // cases.
    for (const auto& c : durumlar) {
        SahteSunucu sunucu;
        // The first three cases answer through their own responder and carry no body; the last
        // sets no responder and serves the PNG as its body.
        sunucu.yanitla = c.yanitla;
        sunucu.govde = c.govde;
        sunucu.tur = "image/png";
        UzakGorsel g(depo, {40, 26}, 4);
        std::optional<bool> sonuc;
        QObject::connect(&g, &UzakGorsel::yuklemeBitti, [&](bool b) { sonuc = b; });
        g.setAdres(QUrl(qEnvironmentVariable("ZERDO_SITE") + "/" + c.ad + ".png"));
        ASSERT_TRUE(bekle([&] { return sonuc.has_value(); })) << c.ad;
        EXPECT_FALSE(*sonuc) << c.ad;
        EXPECT_FALSE(g.yuklendi()) << c.ad;
    }
}

TEST_F(AnaPencere, AltCubukAyarlarVeSiteBaglantisi) {
    const auto etiketler = ana->altCubuk()->findChildren<QLabel*>();
    // The bar has exactly one label, "Ücretsiz · " followed by the version, and exactly two
    // buttons: settings first, then the site.
    ASSERT_EQ(etiketler.size(), 1);
    EXPECT_EQ(etiketler.front()->text(), "Ücretsiz · " + Duyuru::surum());
    QList<QAbstractButton*> dugmeler = ana->altCubuk()->findChildren<QAbstractButton*>();
    ASSERT_EQ(dugmeler.size(), 2);
    EXPECT_EQ(dugmeler[0]->text(), "Ayarlar");
    QTest::mouseClick(dugmeler[0], Qt::LeftButton);
    EXPECT_EQ(ayarlar, 1);
    // The site button is labelled with the host of Duyuru::sayfa(), and clicking it opens that
    // whole address.
    EXPECT_EQ(dugmeler[1]->text(), QUrl(Duyuru::sayfa()).host());
    AdresKaydedici kayit(QUrl(Duyuru::sayfa()).scheme());
    QTest::mouseClick(dugmeler[1], Qt::LeftButton);
    EXPECT_EQ(kayit.acilanlar, QList<QUrl>{QUrl(Duyuru::sayfa())});
}

TEST_F(AnaPencere, DugmelerPanelleriAcar) {
    auto dugmeler = ana->alan()->findChildren<ZerdoDugme*>();
    // The zone holds two buttons: compress, the primary one, then extract. Each click asks one
    // file question, and the question is recorded with its title first.
    ASSERT_EQ(dugmeler.size(), 2);
    EXPECT_EQ(dugmeler[0]->text(), "Sıkıştır…");
    EXPECT_TRUE(dugmeler[0]->birincil());
    EXPECT_EQ(dugmeler[1]->text(), "Çıkar…");
    EXPECT_FALSE(dugmeler[1]->birincil());
    QTest::mouseClick(dugmeler[0], Qt::LeftButton);
    QTest::mouseClick(dugmeler[1], Qt::LeftButton);
    ASSERT_EQ(o.sorucu.dosyaSorulari.size(), 2u);
    EXPECT_EQ(std::get<0>(o.sorucu.dosyaSorulari[0]), "Sıkıştırılacak dosya ve klasörleri seçin");
    EXPECT_EQ(std::get<0>(o.sorucu.dosyaSorulari[1]), "Açılacak arşivi seçin");
}

TEST(AnaPencereUctanUca, BirakilanKlasorSikistirilirIlerlemeSonunaKadarGosterilir) {
    // The real model and engine: a folder dropped on the main window becomes an archive, and the
    // progress view follows the job from its start to its end.
    Ortam o;
    // Off, so finishing the job does not also ask to show the archive in the file manager.
    o.u.setSikistirincaGoster(false);
    Besleme b;
    AnaGorunum ana(o.u, b.duyuru, b.gorseller, [] {});
    IlerlemeGorunum ilerleme(o.u, b.duyuru, b.gorseller, o.masaustu, [] {});
    ana.show();
    ilerleme.show();
    yardimci::yaz(o / "Belgeler" / "not.txt", "merhaba");
    yardimci::yaz(o / "Belgeler" / "veri.bin", yardimci::rastgele(200000));
    std::vector<QString> basliklar;
    // Each change of the job list connects every listed job again, so one job may carry several
    // connections. That only adds repeated titles, and the checks below look for each title only
    // once.
    QObject::connect(&o.u, &Uygulama::islerDegisti, [&] {
        for (Is* is : o.u.isler())
            QObject::connect(is, &Is::durumDegisti, [&, is] {
                // value(0) gives null until the progress view has a row, so changes that come
                // earlier record nothing.
                if (IsSatiri* r = ilerleme.satirlar().value(0)) basliklar.push_back(r->baslik());
                (void)is;
            });
    });
    QMimeData veri;
    veri.setUrls({QUrl::fromLocalFile(QString::fromStdString((o / "Belgeler").string()))});
    ASSERT_TRUE(birak(*ana.alan(), veri, Qt::NoModifier));
    ASSERT_TRUE(bekle([&] { return !o.u.isler().isEmpty(); }));
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    ASSERT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_TRUE(fs::exists(o / "Belgeler.zip"));
    ASSERT_EQ(ilerleme.satirlar().size(), 1);
    IsSatiri* satir = ilerleme.satirlar()[0];
    EXPECT_EQ(satir->simge(), "checkmark.circle.fill");
    // The finished row shows the icon "checkmark.circle.fill", the done title, a message ending in
    // "doğrulandı" and a "magnifyingglass" button.
    EXPECT_EQ(satir->baslikEtiketi()->gosterilen(), "“Belgeler” sıkıştırıldı");
    EXPECT_TRUE(satir->mesajEtiketi()->text().endsWith("doğrulandı")) << satir->mesajEtiketi()->text().toStdString();
    ASSERT_TRUE(satir->dugme());
    EXPECT_EQ(satir->dugme()->ad(), "magnifyingglass");
    // The row went through the running and verifying titles on the way.
    EXPECT_NE(std::find(basliklar.begin(), basliklar.end(), "“Belgeler” sıkıştırılıyor"), basliklar.end());
    EXPECT_NE(std::find(basliklar.begin(), basliklar.end(), "“Belgeler” doğrulanıyor"), basliklar.end());
}

TEST(AnaPencereUctanUca, BirakilanAdlarOlduguGibiSikistirilirVeCikarilir) {
    // Names that look like options or are not UTF-8 at all: the file manager's drop spells them
    // as escaped bytes, and they go into the archive and out of it as the same bytes.
    Ortam o;
    o.u.setSikistirincaGoster(false);
    o.u.setCikarincaGoster(false);
    Besleme b;
    AnaGorunum ana(o.u, b.duyuru, b.gorseller, [] {});
    ana.show();
    // Glob patterns, names that start like options, and a name whose 0xFF byte is not valid UTF-8.
    const std::vector<std::string> adlar = {"*", "?", "[a]", "-rf", "@x", "f\xff.txt"};
    std::map<std::string, std::string> beklenen;
    QByteArray uriListesi;
    for (std::size_t i = 0; i < adlar.size(); ++i) {
        const fs::path klasor = o / ("d" + std::to_string(i));
        yardimci::yaz(klasor / adlar[i], "içerik " + std::to_string(i));
        // Every folder also holds these neighbours. Read as patterns, "*" would match all of them
        // and "[a]" the file "a", so the archive must hold only the named files.
        for (const char* komsu : {"komsu.txt", "k", "a"})
            yardimci::yaz(klasor / komsu, "komşu");  // what a pattern would take along
        beklenen[adlar[i]] = "içerik " + std::to_string(i);
        // toPercentEncoding("/") keeps the slashes and escapes the rest, so "f\xff.txt" becomes
        // "f%FF.txt" and "*" becomes "%2A".
        uriListesi += "file://" + QByteArray((klasor / adlar[i]).c_str()).toPercentEncoding("/") + "\r\n";
    }
    // Returns null on a refused drop or on a job that never appears, so the ASSERT_TRUE after each
    // call fails at that point.
    auto birakVeBitir = [&](const QByteArray& uriler) -> Is* {
        QMimeData veri;
        veri.setData("text/uri-list", uriler);
        const qsizetype once = o.u.isler().size();
        if (!birak(*ana.alan(), veri, Qt::NoModifier)) return nullptr;
        if (!bekle([&] { return o.u.isler().size() == once + 1; })) return nullptr;
        return o.bitir();
    };
    Is* sikistirma = birakVeBitir(uriListesi);
    ASSERT_TRUE(sikistirma);
    ASSERT_EQ(sikistirma->durum(), IsDurumu::bitti) << sikistirma->mesaj().toStdString();
    // Items come from six folders, and the test expects a single archive named "Arşiv.zip" in the
    // first item's folder.
    EXPECT_EQ(sikistirma->sonucYolu(), o / "d0" / "Arşiv.zip");
    // The last item keeps its raw 0xFF byte after the list is decoded.
    EXPECT_EQ(sikistirma->ogeler.back(), o / "d5" / "f\xff.txt");

    Is* cikarma = birakVeBitir("file://" + QByteArray((o / "d0" / "Arşiv.zip").c_str()).toPercentEncoding("/"));
    ASSERT_TRUE(cikarma);
    ASSERT_EQ(cikarma->durum(), IsDurumu::bitti) << cikarma->mesaj().toStdString();
    EXPECT_EQ(cikarma->sonucYolu(), o / "d0" / "Arşiv");
    // The extracted folder must map each of the six names to its own content and hold nothing
    // else, so no neighbour went into the archive.
    EXPECT_EQ(yardimci::icerik(o / "d0" / "Arşiv"), beklenen);
}
