// The about and feedback windows: the version line, the engine's credit and the licence folder
// (also as installed), and the feedback form's button rule and its states against a local server.
#include "geri_bildirim_gorunum.h"
#include "hakkinda_gorunum.h"
#include "lisanslar.h"
#include "parcali_secici.h"
#include "platform_metinleri.h"
#include "tema.h"
#include "ui_yardimci.h"
#include "zerdo_dugme.h"
#include "zerdo_logo.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace fs = std::filesystem;

TEST(Hakkinda, SurumSatiriKrediVeYapimci) {
    HakkindaGorunum h(QCoreApplication::applicationDirPath());
    h.show();
    // The window's width is fixed at 460.
    EXPECT_EQ(h.width(), 460);
    // The version line is "Sürüm ", then the version, then the platform suffix, which on this
    // platform starts with " · Linux · ".
    EXPECT_EQ(h.surum()->text(), "Sürüm " + Duyuru::surum() + platformMetni::surumEki());
    EXPECT_TRUE(platformMetni::surumEki().startsWith(" · Linux · "));
    const QString kredi = h.kredi()->text();
    EXPECT_TRUE(kredi.startsWith("Sıkıştırma motoru:"));
    for (const char* parca : {"7-Zip", "Igor Pavlov", "GNU LGPL", "https://www.7-zip.org", "Lisanslar"})
        EXPECT_TRUE(kredi.contains(QString::fromUtf8(parca))) << parca;
    // The RAR restriction is named exactly when the engine in use carries the RAR code.
    EXPECT_EQ(kredi.contains("unRAR"), lisanslar::paketliMotorMu(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(h.yapimci()->text().startsWith("Zerdo · "));
    // Exactly two separators, so the maker line has three parts.
    EXPECT_EQ(h.yapimci()->text().count(" · "), 2);
    EXPECT_TRUE(h.yapimci()->text().contains("@zerdo.example"));
    ASSERT_TRUE(h.findChild<ZerdoLogo*>());
    EXPECT_EQ(h.findChild<ZerdoLogo*>()->size(), QSize(44, 34));

    // Records the https URLs that are opened. The logo button's click must open Duyuru::sayfa
    // exactly once.
    AdresKaydedici kayit("https");
    QTest::mouseClick(h.findChild<ZerdoDugme*>(), Qt::LeftButton);
    EXPECT_EQ(kayit.acilanlar, QList<QUrl>{QUrl(Duyuru::sayfa())});
}

TEST(Hakkinda, LisansKlasoruKurulumdanSonraVarVeTiklayincaAcilir) {
    yardimci::GeciciKlasor onek;
    // The adjacent literals join ZERDO_DERLEME at compile time before + appends the prefix.
    // Installing only the lisanslar component into a temporary prefix gives the installed layout.
    const std::string komut =
        "cmake --install '" ZERDO_DERLEME "' --component lisanslar --prefix '" + onek.yol().string() + "' > /dev/null";
    ASSERT_EQ(yardimci::kabuk(komut), 0);
    // The installed executable's folder.
    fs::create_directories(onek / "lib" / "zerdo-arsiv");
    const QString program = QString::fromStdString((onek / "lib" / "zerdo-arsiv").string());
    const QString klasor = lisanslar::klasor(program);
    EXPECT_EQ(klasor, QString::fromStdString((onek / "share" / "doc" / "zerdo-arsiv" / "Lisanslar").string()));
    const QStringList metinler = QDir(klasor).entryList(QDir::Files);
    for (const char* ad : {"7-Zip (Debian paketi).txt", "GNU LGPL 2.1.txt", "Manrope (SIL OFL 1.1).txt", "Qt.txt"})
        EXPECT_TRUE(metinler.contains(QString::fromUtf8(ad))) << ad;
    // More than 1000 bytes, so the font licence file has real text and is not empty.
    EXPECT_GT(QFileInfo(QDir(klasor).filePath("Manrope (SIL OFL 1.1).txt")).size(), 1000);

    HakkindaGorunum h(program);
    EXPECT_EQ(h.lisansKlasoru(), klasor);
    EXPECT_TRUE(h.kredi()->text().contains(klasor));
    AdresKaydedici kayit("file");
    // The signal is emitted directly, as if the link were clicked. The recorder for the file
    // scheme must catch exactly one URL, and that URL must point at the licence folder.
    emit h.kredi()->linkActivated(QUrl::fromLocalFile(klasor).toString(QUrl::FullyEncoded));
    ASSERT_EQ(kayit.acilanlar.size(), 1);
    EXPECT_EQ(kayit.acilanlar[0].toLocalFile(), klasor);
    // The link the credit carries is that folder's.
    EXPECT_TRUE(h.kredi()->text().contains(QUrl::fromLocalFile(klasor).toString(QUrl::FullyEncoded)));

    // The build tree has the same texts beside the executable.
    EXPECT_TRUE(QFileInfo(QDir(lisanslar::klasor(ZERDO_DERLEME)).filePath("Qt.txt")).exists());
}

namespace {

// b is declared before g because members are built in declaration order and g needs b.duyuru. Each
// test gets a fresh, shown form.
struct GeriBildirim : ::testing::Test {
    Besleme b;
    std::unique_ptr<GeriBildirimGorunum> g = std::make_unique<GeriBildirimGorunum>(b.duyuru);
    void SetUp() override { g->show(); }
    // Clearing first makes each call replace the text, where insertPlainText alone would append to
    // it.
    void yaz(const QString& metin) {
        g->mesajAlani()->clear();
        g->mesajAlani()->insertPlainText(metin);
    }
};

}  // namespace

TEST_F(GeriBildirim, BosBaslarVeGenislik) {
    EXPECT_EQ(g->width(), 440);
    EXPECT_EQ(g->tur(), "oneri");
    EXPECT_EQ(g->mesaj(), "");
    EXPECT_EQ(g->eposta(), "");
    EXPECT_EQ(g->durum(), "");
    EXPECT_FALSE(g->gonderiliyor());
    EXPECT_FALSE(g->bitti());
    EXPECT_EQ(g->mesajAlani()->height(), 130);
    EXPECT_EQ(g->mesajAlani()->width(), 400);
    EXPECT_EQ(g->epostaAlani()->placeholderText(), "E-posta (isteğe bağlı, yanıt için)");
    EXPECT_EQ(g->gonder()->text(), "Gönder");
    EXPECT_TRUE(g->gonder()->birincil());
    EXPECT_TRUE(g->gonder()->kucuk());
    const auto aciklama = g->findChildren<QLabel*>()[1]->text();
    EXPECT_TRUE(aciklama.endsWith("uygulama/" + platformMetni::sistemAdi() + " sürümü gönderilir."))
        << aciklama.toStdString();
}

// The rule is at least five characters after trimming. "  abcd\t" trims to 4, so it is disabled.
// "ab\n\ncd" keeps its inner newlines and counts 6. Whitespace alone trims to 0. Each Turkish
// letter counts once, so "çğış" has 4 and is disabled, while "çğışü" has 5 and is enabled.
TEST_F(GeriBildirim, GonderDugmesiKirpilmisBesKarakterle) {
    struct Durum {
        QString mesaj;
        bool etkin;
    };
    for (const Durum& d : {Durum{"abcd", false}, Durum{"abcde", true}, Durum{"     ", false},
                           Durum{" \t \t \t ", false}, Durum{"  abcd\t", false}, Durum{"\tabcde ", true},
                           Durum{"ab\n\ncd", true}, Durum{"çğış", false}, Durum{"çğışü", true}}) {
        SCOPED_TRACE(d.mesaj.toStdString());
        yaz(d.mesaj);
        EXPECT_EQ(g->gonder()->isEnabled(), d.etkin);
    }
}

TEST_F(GeriBildirim, GonderiliyorIletildiVeHata) {
    // Delivered: the kind, message and address reach the server; the button goes away.
    b.sunucu.govde = R"({"ok": true})";
    g->turSecici()->sec("hata");
    yaz("Arşiv açılmıyor.");
    QTest::keyClicks(g->epostaAlani(), "ben@ornek.example");
    QTest::mouseClick(g->gonder(), Qt::LeftButton);
    // Right after the click the form is already in its sending state, before any reply can have
    // arrived.
    EXPECT_TRUE(g->gonderiliyor());
    EXPECT_EQ(g->gonder()->text(), "Gönderiliyor…");
    EXPECT_FALSE(g->gonder()->isEnabled());
    yaz("Arşiv açılmıyor, düzenledim.");  // editing does not enable it meanwhile
    EXPECT_FALSE(g->gonder()->isEnabled());
    // Waits for the reply to come back; on a timeout the test stops here.
    ASSERT_TRUE(bekle([&] { return !g->gonderiliyor(); }));
    EXPECT_TRUE(g->bitti());
    EXPECT_EQ(g->durumEtiketi()->text(), "Teşekkürler, iletildi.");
    EXPECT_EQ(g->durumEtiketi()->palette().color(QPalette::WindowText), Tema::yesil);
    EXPECT_FALSE(g->gonder()->isVisible());
    // Exactly one request. Its JSON carries the kind, the address and the message as it was at the
    // click, not the later edit.
    ASSERT_EQ(b.sunucu.istekler.size(), 1);
    const QJsonObject govde = QJsonDocument::fromJson(b.sunucu.istekler[0].govde).object();
    EXPECT_EQ(govde["tur"].toString(), "hata");
    EXPECT_EQ(govde["mesaj"].toString(), "Arşiv açılmıyor.");
    EXPECT_EQ(govde["eposta"].toString(), "ben@ornek.example");

    // Refused: the server's words in red, and the button usable again.
    GeriBildirimGorunum ikinci(b.duyuru);
    ikinci.show();
    EXPECT_EQ(ikinci.mesaj(), "");  // a new form starts empty
    EXPECT_EQ(ikinci.tur(), "oneri");
    // A refusal body with the server's own message, which the form must show in red.
    b.sunucu.govde = R"({"ok": false, "hata": "Çok sık gönderdiniz."})";
    ikinci.mesajAlani()->insertPlainText("Bir öneri daha.");
    QTest::mouseClick(ikinci.gonder(), Qt::LeftButton);
    ASSERT_TRUE(bekle([&] { return !ikinci.gonderiliyor(); }));
    EXPECT_FALSE(ikinci.bitti());
    EXPECT_EQ(ikinci.durumEtiketi()->text(), "Çok sık gönderdiniz.");
    EXPECT_EQ(ikinci.durumEtiketi()->palette().color(QPalette::WindowText), Tema::kirmizi);
    EXPECT_TRUE(ikinci.gonder()->isVisible());
    EXPECT_TRUE(ikinci.gonder()->isEnabled());
    EXPECT_EQ(ikinci.gonder()->text(), "Gönder");
}
