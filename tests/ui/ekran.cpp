// The screenshot tool: renders every view in the states worth looking at to PNG files in the
// folder given as the argument (make ekran: build/ekran/). Offscreen, with Manrope, on a model
// and a notice feed in temporary folders, the feed served from a local HTTP server.
#include "ana_gorunum.h"
#include "ayarlar_gorunum.h"
#include "birakma_alani.h"
#include "cikis_sorusu.h"
#include "freedesktop_sag_tik.h"
#include "geri_bildirim_gorunum.h"
#include "gorunus.h"
#include "hakkinda_gorunum.h"
#include "icerik_gorunum.h"
#include "icerik_modeli.h"
#include "ilerleme_gorunum.h"
#include "parcali_secici.h"
#include "parola_penceresi.h"
#include "sekme_cubugu.h"
#include "ui_yardimci.h"
#include "uzak_gorsel.h"
#include "zerdo_dugme.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QJsonArray>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>
#include <cstdio>

namespace {

QString klasor;
// Count of failures across the whole run: an unsaved PNG, a window that never became active, or a
// contents listing that timed out. Each failure is only counted, so the remaining screenshots are
// still written, and main turns any nonzero count into exit status 1.
int hata = 0;

// Shows the widget, lets it settle, grabs it and writes it to klasor/ad.png. On success the path
// goes to stdout; on failure a message goes to stderr, hata is raised and the function returns
// without stopping the run. Calling it again on the same widget after changing its state gives a
// second picture under a new name.
void kaydet(QWidget& pencere, const QString& ad) {
    pencere.show();
    // Layouts settle over a few rounds of posted events, as before a real frame.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        // Re-sizing after each round makes the grabbed size follow the settled layout rather than
        // the size of the first show. Widgets given setFixedSize keep their size, because resize
        // is clamped to the fixed bounds.
        pencere.adjustSize();
    }
    const QString yol = klasor + "/" + ad + ".png";
    // The image format comes from the .png suffix. A false result, for example from a folder that
    // could not be created, is the only failure reported here.
    if (!pencere.grab().save(yol)) {
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(yol));
        ++hata;
        return;
    }
    std::printf("%s\n", qPrintable(yol));
}

// This string is only the key under which YerelBesleme stores the drawn picture; reklam(true) puts
// the same string in the notice, so views asking for it find it in the store.
constexpr const char* sponsorGorselAdresi = "https://sponsor.example/gorsel.png";

// A picture that stands in for a sponsor's image, so no outside server is needed.
QImage sponsorGorseli() {
    // An 80×52 premultiplied ARGB image with a diagonal gradient from corner to corner and a white
    // circle of radius 11 centred at (56, 20).
    QImage resim(80, 52, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&resim);
    QLinearGradient gecis(0, 0, 80, 52);
    gecis.setColorAt(0, QColor(0x2b, 0x6c, 0xb0));
    gecis.setColorAt(1, QColor(0x38, 0xb2, 0xac));
    p.fillRect(resim.rect(), gecis);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(56, 20), 11, 11);
    return resim;
}

// A feed fetched from a local server; the server's address is then forgotten, so the views show
// the product's own host name; the sponsor's picture is in its store already.
struct YerelBesleme : Besleme {
    // belge is the notice document handed to Besleme, and it defaults to an empty object. The
    // unset runs after the base constructor has finished, so it affects only code that reads
    // ZERDO_SITE later.
    explicit YerelBesleme(const QJsonObject& belge = {}) : Besleme(belge) {
        qunsetenv("ZERDO_SITE");
        gorseller.sakla(QUrl(sponsorGorselAdresi), sponsorGorseli());
    }
};

// Builds an active ad entry. Only when gorselli is set does it carry the "gorsel" key, which makes
// the difference between the picture and no-picture sponsor shots.
QJsonObject reklam(bool gorselli) {
    QJsonObject r{{"aktif", true},
                  {"adres", "https://sponsor.example/"},
                  {"etiket", "sponsor"},
                  {"metin", "Yedekleriniz için şifreli bulut alanı: ilk yıl ücretsiz"}};
    if (gorselli) r["gorsel"] = sponsorGorselAdresi;
    return r;
}

// One DuranOrtam serves all three states, but each block builds its own feed and window. That way
// the ad or version of one state cannot carry over into the next.
void anaPencere() {
    DuranOrtam o;
    {
        YerelBesleme b;
        AnaGorunum ana(o.u, b.duyuru, b.gorseller, [] {});
        kaydet(ana, "ana-bos");
        // A drag entering the drop area's centre with one local file URL, sent straight to the
        // area instead of through a real drag. The second shot then shows the area in its targeted
        // state.
        QMimeData veri;
        veri.setUrls({QUrl::fromLocalFile("/tmp/a.txt")});
        QDragEnterEvent giris(ana.alan()->rect().center(), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ana.alan(), &giris);
        kaydet(ana, "ana-hedefte");
    }
    {
        // A feed that carries both a version and an ad with a picture, captured as the
        // update-with-sponsor state.
        YerelBesleme b({{"surum", "2.1.0"}, {"reklam", reklam(true)}});
        AnaGorunum ana(o.u, b.duyuru, b.gorseller, [] {});
        kaydet(ana, "ana-guncelleme-sponsor-gorselli");
    }
    {
        YerelBesleme b({{"reklam", reklam(false)}});
        AnaGorunum ana(o.u, b.duyuru, b.gorseller, [] {});
        kaydet(ana, "ana-sponsor-gorselsiz");
    }
}

void ilerlemePenceresi() {
    {
        // Each block creates a fresh DuranOrtam, so jobs added for one picture never show up in
        // the next.
        DuranOrtam o;
        YerelBesleme b;
        IlerlemeGorunum g(o.u, b.duyuru, b.gorseller, o.masaustu, [] {});
        kaydet(g, "ilerleme-bos");
    }
    {
        DuranOrtam o;
        YerelBesleme b({{"reklam", reklam(true)}});
        IlerlemeGorunum g(o.u, b.duyuru, b.gorseller, o.masaustu, [] {});
        // Four jobs: running at 62%, verifying at 25% with three inputs, queued (ekle given no
        // state), and running with a very long archive name, to show how a row lays out an
        // overlong title.
        Is* calisan = o.ekle(IsTuru::sikistir, {"/tmp/Fotoğraflar"}, IsDurumu::calisiyor);
        calisan->setMesaj("Sıkıştırılıyor…");
        calisan->setIlerleme(0.62);
        Is* dogrulanan = o.ekle(IsTuru::sikistir, {"/tmp/a", "/tmp/b", "/tmp/c"}, IsDurumu::dogrulaniyor);
        dogrulanan->setMesaj("Doğrulanıyor…");
        dogrulanan->setIlerleme(0.25);
        o.ekle(IsTuru::cikar, {"/tmp/yedek.zip"});
        Is* uzun = o.ekle(IsTuru::cikar,
                          {"/tmp/Yaz tatili fotoğrafları ve videoları, Ege kıyısında geçen iki haftanın tamamı.zip"},
                          IsDurumu::calisiyor);
        uzun->setMesaj("Açılıyor…");
        uzun->setIlerleme(0.1);
        kaydet(g, "ilerleme-calisan-sirada-uzun-ad-sponsor");
    }
    {
        DuranOrtam o;
        YerelBesleme b;
        IlerlemeGorunum g(o.u, b.duyuru, b.gorseller, o.masaustu, [] {});
        // Finished, error and cancelled rows. The first also has a note and a result path, so the
        // row shows every text line it can carry.
        Is* biten = o.ekle(IsTuru::sikistir, {"/tmp/Kurumsal sunum.key"}, IsDurumu::bitti);
        biten->setMesaj("48,2 MB → 45,9 MB · %4 küçüldü · doğrulandı");
        biten->setNot(
            "Bu dosyaların çoğu (fotoğraf, video, PDF…) zaten sıkıştırılmış biçimde; kayıpsız sıkıştırmada ancak bu "
            "kadar küçülür.");
        biten->setSonuc("/tmp/Kurumsal sunum.zip");
        Is* cikarilan = o.ekle(IsTuru::cikar, {"/tmp/yedek.7z"}, IsDurumu::bitti);
        cikarilan->setMesaj("Açıldı: yedek");
        cikarilan->setSonuc("/tmp/yedek");
        Is* hatali = o.ekle(IsTuru::cikar, {"/tmp/bozuk.rar"}, IsDurumu::hata);
        hatali->setMesaj("Arşiv bozuk ya da eksik; açılamadı.");
        Is* durdurulan = o.ekle(IsTuru::sikistir, {"/tmp/Filmler"}, IsDurumu::iptal);
        durdurulan->setMesaj("İptal edildi.");
        kaydet(g, "ilerleme-bitti-hata-iptal-alt-bilgi");
    }
}

void parolaPencereleri() {
    // The last argument is true for the compression question and false for the opening one, and
    // the two windows differ accordingly.
    ParolaPenceresi sikistirma(
        "Arşiv için parola belirleyin",
        "Parolayı unutursanız arşiv açılamaz. ZIP parolasında Türkçe karakter (ç ğ ı ö ş ü) kullanılamaz.", "Sıkıştır",
        true);
    kaydet(sikistirma, "parola-sikistirma");
    ParolaPenceresi acma("“yedek.7z” parolalı", "Arşivi açmak için parolayı girin.", "Aç", false);
    kaydet(acma, "parola-acma");
}

// The focus ring on each kind of our controls, as Tab leaves it.
void odakHalkalari() {
    DuranOrtam o;
    YerelBesleme b({{"reklam", reklam(false)}});
    // Activates the window and then gives Tab focus to every button whose text or accessible name
    // equals ad. If several buttons match, the last one keeps focus. If none matches, focus stays
    // where it was and no error is counted.
    auto odakla = [](QWidget& pencere, const QString& ad) {
        pencere.show();
        pencere.activateWindow();
        // Focus given before the window is active arrives as the window's own, which draws no ring.
        if (!QTest::qWaitForWindowActive(&pencere)) {
            std::fprintf(stderr, "pencere etkin olmadı: %s\n", qPrintable(ad));
            ++hata;
        }
        for (QAbstractButton* d : pencere.findChildren<QAbstractButton*>()) {
            if (d->text() != ad && d->accessibleName() != ad) continue;
            d->clearFocus();  // the window's first button has it since the window opened
            d->setFocus(Qt::TabFocusReason);
        }
    };
    {
        AnaGorunum ana(o.u, b.duyuru, b.gorseller, [] {});
        // The same window is focused twice, and the second call moves the ring from the extract
        // button to the settings button.
        odakla(ana, "Çıkar…");
        kaydet(ana, "odak-ana-cikar");
        odakla(ana, "Ayarlar");
        kaydet(ana, "odak-ana-ayarlar");
    }
    {
        IlerlemeGorunum g(o.u, b.duyuru, b.gorseller, o.masaustu, [] {});
        Is* calisan = o.ekle(IsTuru::sikistir, {"/tmp/Fotoğraflar"}, IsDurumu::calisiyor);
        calisan->setMesaj("Sıkıştırılıyor…");
        calisan->setIlerleme(0.4);
        Is* biten = o.ekle(IsTuru::cikar, {"/tmp/yedek.7z"}, IsDurumu::bitti);
        biten->setMesaj("Açıldı: yedek");
        biten->setSonuc("/tmp/yedek");
        // Row buttons are matched by an accessible name that includes their job's title, since the
        // visible button has no such text.
        odakla(g, "Durdur: “Fotoğraflar”");
        kaydet(g, "odak-ilerleme-durdur");
        // The sponsor row is matched by its accessible name, which is the tag followed by the
        // text; reklam(false) gives a row without a picture.
        odakla(g, "sponsor Yedekleriniz için şifreli bulut alanı: ilk yıl ücretsiz");
        kaydet(g, "odak-ilerleme-sponsor");
    }
    {
        FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
        AyarlarGorunum g(o.u, b.duyuru, sagTik, {});
        // A fixed size keeps every tab's shot in one frame, because kaydet's adjustSize cannot
        // override it.
        g.setFixedSize(540, 470);
        g.sekmeler()->sec(1);
        odakla(g, "Sıkıştırma");
        kaydet(g, "odak-ayarlar-sekme");
    }
    {
        GeriBildirimGorunum g(b.duyuru);
        odakla(g, "Hata");
        kaydet(g, "odak-geri-bildirim-tur");
    }
}

void cikisSorusu() {
    CikisSorusu soru;
    kaydet(soru, "cikis-sorusu");
}

// The settings are changed before the view is built, so it opens showing them: 7z, 50 MB parts,
// verification off.
void ayarlarPenceresi() {
    DuranOrtam o;
    o.u.setBicim(ArsivBicimi::yedi);
    o.u.setBolumMB(50);
    o.u.setSikistirSonra(SonraEylem::cop);
    o.u.setDogrula(false);
    o.u.setCikarSonra(SonraEylem::tasi);
    YerelBesleme b({{"surum", "2.1.0"}});
    FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
    AyarlarGorunum g(o.u, b.duyuru, sagTik, {});
    g.setFixedSize(540, 470);
    kaydet(g, "ayarlar-cikarma");
    g.sekmeler()->sec(1);
    kaydet(g, "ayarlar-sikistirma-7z-uyari");
    // These changes are made on the model while the view is already open, so the next shot shows
    // only what the view picks up live from them.
    o.u.setBicim(ArsivBicimi::zip);
    o.u.setDogrula(true);
    kaydet(g, "ayarlar-sikistirma-zip");
    g.sekmeler()->sec(2);
    kaydet(g, "ayarlar-genel");
}

void hakkindaPenceresi() {
    // The build folder the tool runs from, from which the view looks up its licence folder.
    HakkindaGorunum h(QCoreApplication::applicationDirPath());
    kaydet(h, "hakkinda");
}

void geriBildirimPenceresi() {
    YerelBesleme b;
    {
        GeriBildirimGorunum g(b.duyuru);
        kaydet(g, "geri-bildirim-bos");
    }
    // Each state after a real submission to a local server: one that never answers, then ones
    // that answer as told.
    auto doldur = [](GeriBildirimGorunum& g) {
        g.turSecici()->sec("hata");
        g.mesajAlani()->insertPlainText(
            "Parçalı RAR arşivinin ikinci parçası açılırken program bir süre yanıt vermiyor.");
        g.epostaAlani()->setText("okur@ornek.example");
        g.gonder()->click();
    };
    {
        // Listening with no port given takes any free port. The server never answers, so the
        // submission stays in flight for the "gönderiliyor" shot. ZERDO_SITE is set before the
        // form is built and cleared right after it.
        QTcpServer sessiz;
        sessiz.listen(QHostAddress::LocalHost);
        qputenv("ZERDO_SITE", "http://127.0.0.1:" + QByteArray::number(sessiz.serverPort()));
        GeriBildirimGorunum g(b.duyuru);
        doldur(g);
        kaydet(g, "geri-bildirim-gonderiliyor");
        qunsetenv("ZERDO_SITE");
    }
    // One answered state: the picture's name, the HTTP status and the reply body.
    struct Durum {
        const char* ad;
        int kod;
        QByteArray govde;
    };
    for (const Durum& d :
         {Durum{"geri-bildirim-iletildi", 200, R"({"ok": true})"},
          Durum{"geri-bildirim-hata", 500, R"({"ok": false, "hata": "Sunucu şu an yanıt veremiyor."})"}}) {
        SahteSunucu sunucu;
        sunucu.durum = d.kod;
        sunucu.govde = d.govde;
        GeriBildirimGorunum g(b.duyuru);
        doldur(g);
        ::bekle([&] { return !g.gonderiliyor(); });
        kaydet(g, d.ad);
    }
}

// The contents window: a small archive with its folders open, one of 100,000 entries, the same
// filtered, and the password question over it.
void icerikPenceresi() {
    // Answers the view's password question in three steps: it first saves the contents window as
    // it waits, then the question window itself, and then returns the password that Gizli.7z was
    // made with, so the listing can go on.
    struct ParolayiCizenSorucu : SahteSorucu {
        IcerikGorunum* pencere = nullptr;
        std::optional<QString> cikarmaParolasi(const QString& mesaj, const QString& bilgi) override {
            if (pencere) kaydet(*pencere, "icerik-parola-bekleniyor");
            ParolaPenceresi soru(mesaj, bilgi, "Aç", false);
            kaydet(soru, "icerik-parola-sorusu");
            return QStringLiteral("gizli söz");
        }
    };
    Ortam o;
    ParolayiCizenSorucu sorucu;
    auto ac = [&](const std::filesystem::path& arsiv) {
        // Allocated with new and returned raw; each caller wraps it in a unique_ptr, so the window
        // is destroyed at the end of its block. pencere is set before show, so a question asked
        // during listing already has the window.
        auto* g = new IcerikGorunum(arsiv, o.u, sorucu, {});
        g->resize(g->sizeHint());
        sorucu.pencere = g;
        g->show();
        // Up to 120000 ms (two minutes) for the listing, which the 100,000-entry archive needs. On
        // a timeout the failure is counted, but the window is still returned and captured.
        if (!bekle([&] { return g->listelendi(); }, 120000)) ++hata;
        return g;
    };
    // Files of varied sizes: repeated bytes, which compress well, and 640000 random bytes, which
    // do not. Their names use Turkish letters and a dash, so the list shows a range of sizes and
    // non-ASCII paths.
    yardimci::yaz(o / "Proje" / "Belgeler" / "Teklif — Şubat.pdf", std::string(182000, 't'));
    yardimci::yaz(o / "Proje" / "Belgeler" / "notlar.txt", "notlar");
    yardimci::yaz(o / "Proje" / "Görseller" / "kapak çizimi.png", yardimci::rastgele(640000));
    yardimci::yaz(o / "Proje" / "Görseller" / "logo.svg", std::string(5400, 's'));
    yardimci::yaz(o / "Proje" / "bütçe 2026.xlsx", std::string(48000, 'b'));
    yardimci::yaz(o / "Proje" / "OKUBENİ.md", "okubeni");
    Surec s;
    // The same Surec is used for both archives; the second one carries the password "gizli söz"
    // with AES.
    Motor::sikistir({o / "Proje"}, o / "Proje.7z", {ArsivBicimi::yedi}, s, {});
    Motor::sikistir({o / "Proje"}, o / "Gizli.7z",
                    {ArsivBicimi::yedi, Seviye::normal, "gizli söz", ZipSifre::aes, true}, s, {});
    {
        std::unique_ptr<IcerikGorunum> g(ac(o / "Proje.7z"));
        g->agac()->expandAll();
        kaydet(*g, "icerik-kucuk");
    }
    {
        std::unique_ptr<IcerikGorunum> g(ac(o / "Gizli.7z"));
        g->agac()->expandAll();
        kaydet(*g, "icerik-parola-sonrasi");
    }
    // 100,000 entries in 100 folders, written straight into a ZIP.
    const std::filesystem::path buyuk = o / "Yüz bin öğe.zip";
    // Entry i goes to folder i % 100, so there are 100 folders of 1000 files each. For example, i
    // = 4242 becomes "klasör 42/dosya 4242.txt".
    yardimci::kabuk(
        "python3 -c \"import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
        "    for i in range(100000): z.writestr(f'klasör {i % 100:02d}/dosya {i}.txt', str(i))\" '" +
        buyuk.string() + "'");
    {
        std::unique_ptr<IcerikGorunum> g(ac(buyuk));
        // Only the first top-level folder is opened, at row 0.
        g->agac()->expand(g->model()->index(0, 0));
        kaydet(*g, "icerik-yuz-bin");
        // Typed key by key into the search field, as a user would type it.
        QTest::keyClicks(g->arama(), "dosya 4242");
        kaydet(*g, "icerik-yuz-bin-suzgecli");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is accepted, the output folder; anything else gets usage exit status 2.
    if (argc != 2) {
        std::fprintf(stderr, "kullanım: zerdo-ekran KLASÖR\n");
        return 2;
    }
    // ev is created first and handed to geciciEvKur before QApplication exists, and it lives until
    // main returns.
    yardimci::GeciciKlasor ev;
    geciciEvKur(ev);
    QApplication uygulama(argc, argv);
    // A font that fails to load is reported but not counted in hata, so the shots are still
    // written.
    if (Gorunus::yaziTipiniKaydet() == 0) std::fprintf(stderr, "Manrope yüklenemedi\n");
    klasor = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates any missing parents. Its result is not checked; a folder that cannot be
    // made shows up as save failures in kaydet.
    QDir().mkpath(klasor);

    anaPencere();
    ilerlemePenceresi();
    parolaPencereleri();
    cikisSorusu();
    odakHalkalari();
    ayarlarPenceresi();
    hakkindaPenceresi();
    geriBildirimPenceresi();
    icerikPenceresi();
    // 0 when every step succeeded, 1 when any failure was counted; 2 is reserved for usage errors.
    return hata ? 1 : 0;
}
