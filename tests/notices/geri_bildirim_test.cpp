/*
 * Tests sending feedback through Duyuru::geriBildirim against the fake server. The result is
 * nullopt when sending worked and a Turkish message otherwise. Covered here: messages too short to
 * send, the JSON body's fields and limits, how server answers map to results, a refused
 * connection, and the size and time limits, where each send must report exactly once.
 */
#include "duyuru.h"
#include "sahte_sunucu.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <string>

using namespace std::chrono_literals;

namespace {
// Sends with type "oneri". A separate flag marks completion, because nullopt is also the success
// result.
std::optional<QString> gonder(Duyuru& d, const QString& mesaj, const QString& eposta = {}) {
    bool bitti = false;
    std::optional<QString> sonuc;
    d.geriBildirim("oneri", mesaj, eposta, [&](std::optional<QString> h) {
        sonuc = h;
        bitti = true;
    });
    EXPECT_TRUE(bekle([&] { return bitti; }));
    return sonuc;
}
}  // namespace

// After trimming, the four-letter message is refused with no request made; the five-letter one is
// sent.
TEST(GeriBildirim, KisaMesajHicGonderilmez) {
    SahteSunucu s;
    s.govde = R"({"ok": true})";
    Duyuru d;
    EXPECT_EQ(gonder(d, "\n\n  kısa \n"), "Lütfen birkaç kelimeyle yazın.");
    EXPECT_TRUE(s.istekler.isEmpty());
    EXPECT_EQ(gonder(d, "\n beşli \n"), std::nullopt);
    EXPECT_EQ(s.istekler.size(), 1);
}

// The message is trimmed and cut to 4000 characters, and an email of only whitespace is sent as
// empty. QJsonObject lists its keys sorted, so the expected list is alphabetical. The macos field
// must read as two numbers joined by a dot.
TEST(GeriBildirim, GovdeAltiAnahtar) {
    SahteSunucu s;
    s.govde = R"({"ok": true})";
    Duyuru d;
    ASSERT_EQ(gonder(d, "  " + QString(5000, QChar(u'ş')) + "\n", " \t "), std::nullopt);
    ASSERT_EQ(s.istekler.size(), 1);
    EXPECT_EQ(s.istekler[0].satir, "POST /zerdo-arsiv/geri-bildirim.php HTTP/1.1");
    EXPECT_TRUE(s.istekler[0].basliklar.contains("content-type: application/json"));
    const QJsonObject govde = QJsonDocument::fromJson(s.istekler[0].govde).object();
    EXPECT_EQ(govde.keys(), (QStringList{"eposta", "macos", "mesaj", "surum", "tur", "urun"}));
    EXPECT_EQ(govde["mesaj"].toString(), QString(4000, QChar(u'ş')));
    EXPECT_EQ(govde["eposta"].toString(), "");
    EXPECT_EQ(govde["tur"].toString(), "oneri");
    EXPECT_EQ(govde["urun"].toString(), "zerdo-arsiv");
    EXPECT_EQ(govde["surum"].toString(), "1.0.0");
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+$").match(govde["macos"].toString()).hasMatch())
        << govde["macos"].toString().toStdString();
}

// Only a boolean true "ok" counts as success, and only with status 200. A server-given "hata" text
// is shown even with a 500; every other answer gets the generic message.
TEST(GeriBildirim, SunucununCevaplari) {
    SahteSunucu s;
    Duyuru d;
    const QString genel = "Gönderilemedi. İnternet bağlantınızı kontrol edin.";
    struct {
        const char* ad;
        int durum;
        QByteArray govde;
        std::optional<QString> beklenen;
    } durumlar[] = {
        {"tamam", 200, R"({"ok": true})", std::nullopt},
        {"sunucunun sözü", 200, R"({"ok": false, "hata": "Çok sık gönderdiniz."})", QString("Çok sık gönderdiniz.")},
        {"ok yok", 200, R"({"ok": false})", genel},
        {"düz metin", 200, "tamam", genel},
        {"ok metin", 200, R"({"ok": "true"})", genel},
        {"500 ok", 500, R"({"ok": true})", genel},
        {"500 hata", 500, R"({"hata": "Bakımdayız."})", QString("Bakımdayız.")},
    };
    for (const auto& c : durumlar) {
        s.durum = c.durum;
        s.govde = c.govde;
        EXPECT_EQ(gonder(d, "Merhaba dünya"), c.beklenen) << c.ad;
    }
}

// The port is freed before the send, so the connection is refused and the network's own Turkish
// message comes back.
TEST(GeriBildirim, BaglantiYoksaAginKendiSozu) {
    QTcpServer bos;
    bos.listen(QHostAddress::LocalHost);
    const auto port = bos.serverPort();
    bos.close();  // nobody listens there now: the connection is refused
    qputenv("ZERDO_SITE", "http://127.0.0.1:" + QByteArray::number(port));
    Duyuru d;
    auto sonuc = gonder(d, "Merhaba dünya");
    qunsetenv("ZERDO_SITE");
    EXPECT_EQ(sonuc, "Sunucu bağlantıyı reddetti.");
}

// An answer past the size limit counts as an unreadable one; an answer that trickles in ends at
// the deadline counted from the start with the network's time-out. Each is reported once.
TEST(GeriBildirim, YanitBoyutVeSureyleSinirli) {
    const QString genel = "Gönderilemedi. İnternet bağlantınızı kontrol edin.";
    // urun holds the default deadlines; kisa shortens both to 1.5 s for the trickling case.
    const Duyuru::Sureler urun, kisa{1500ms, 1500ms};
    struct {
        const char* ad;
        std::function<void(QTcpSocket*)> yanitla;
        Duyuru::Sureler sure;
        QString beklenen;
    } durumlar[] = {
        {"bitmeyen gövde", akit("", QByteArray(64 * 1024, ' '), 5), urun, genel},
        {"büyük bildirilen boy", akit("Content-Length: 50000000\r\n", R"({"ok": true})", 200), urun, genel},
        {"damla damla", akit("Content-Length: 1000\r\n", " ", 250), kisa, "Sunucu zamanında yanıt vermedi."},
    };
    for (const auto& c : durumlar) {
        SahteSunucu s;
        s.yanitla = c.yanitla;
        Duyuru d;
        d.sureleriDegistir(c.sure);
        int cagri = 0;
        std::optional<QString> sonuc;
        d.geriBildirim("hata", "Merhaba dünya", {}, [&](std::optional<QString> h) {
            ++cagri;
            sonuc = h;
        });
        EXPECT_TRUE(bekle([&] { return cagri > 0; })) << c.ad;
        bekle([] { return false; }, 300);  // time for a second report, which must not come
        EXPECT_EQ(cagri, 1) << c.ad;
        EXPECT_EQ(sonuc, c.beklenen) << c.ad;
    }
}
