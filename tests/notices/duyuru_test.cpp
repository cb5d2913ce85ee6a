/*
 * Tests Duyuru's notice check and its helpers against SahteSunucu, a fake HTTP server whose body,
 * status and reply callback each test sets. The static helpers come first: version comparison,
 * text cleaning, the https filter, request building and offer parsing. Then whole checks show
 * feeds applied, sponsor rules, failed checks keeping earlier offers, random bodies handled, the
 * delayed first check, size and time limits, destruction mid-flight and Turkish network errors.
 * ZERDO_SITE redirects requests to another base address and is unset again after each use.
 */
#include "duyuru.h"
#include "sahte_sunucu.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>
#include <random>
#include <string>

using namespace std::chrono_literals;

namespace {
// Runs one check against the server with this body and status; returns its answer.
bool denetle(Duyuru& d, SahteSunucu& s, const QByteArray& govde, int durum = 200) {
    // Sets the fake server's body and status, starts one check, and waits until its callback has
    // run. value_or(false) turns a callback that never came into a failed check, alongside the
    // failed expectation.
    s.govde = govde;
    s.durum = durum;
    std::optional<bool> sonuc;
    d.denetle([&](bool b) { sonuc = b; });
    EXPECT_TRUE(bekle([&] { return sonuc.has_value(); }));
    return sonuc.value_or(false);
}
// Serialises the object for use as a response body.
QByteArray json(const QJsonObject& o) { return QJsonDocument(o).toJson(); }
}  // namespace

// The expected ordering: parts compare as numbers ("1.10" is newer than "1.9"), and a missing part
// equals zero ("1.2" is not newer than "1.2.0"). A non-numeric part never makes a version newer
// ("1.2.x"), "1..3" still beats "1.2", and an empty version is not newer than "0".
TEST(Duyuru, YeniMi) {
    struct {
        const char* a;
        const char* b;
        bool yeni;
    } durumlar[] = {
        {"1.10", "1.9", true}, {"1.2", "1.2.0", false},   {"2", "1.9.9", true}, {"1.2.x", "1.2.0", false},
        {"1..3", "1.2", true}, {"1.0.0", "1.0.1", false}, {"", "0", false},     {"1.0.1", "1", true},
    };
    for (const auto& d : durumlar) EXPECT_EQ(Duyuru::yeniMi(d.a, d.b), d.yeni) << d.a << " " << d.b;
}

// metin trims, turns newlines and control characters into spaces, converts numbers and booleans to
// text, and returns empty for undefined. Its limit counts user-perceived characters, not UTF-16
// units.
TEST(Duyuru, MetinVeBaglantiKurallari) {
    EXPECT_EQ(Duyuru::metin(QJsonValue(QJsonValue::Undefined), 10), "");
    EXPECT_EQ(Duyuru::metin(QString(" \tbir\nsatır\x01 \t"), 50), "bir satır");
    EXPECT_EQ(Duyuru::metin(2024, 10), "2024");
    EXPECT_EQ(Duyuru::metin(true, 10), "true");
    // User-perceived characters: a family emoji and a decomposed letter are one each.
    const QString aile = QString::fromUtf8("👨‍👩‍👧");
    const QString e = QString::fromUtf8("e\u0301");
    EXPECT_EQ(Duyuru::metin(aile + aile + "x", 2), aile + aile);
    EXPECT_EQ(Duyuru::metin(e + e + e, 2), e + e);
    // A cut that falls just after a space (or a control character turned into one) leaves none at the end.
    EXPECT_EQ(Duyuru::metin(QString("2026-12-01\x01\x02 eski"), 11), "2026-12-01");
    EXPECT_EQ(Duyuru::metin(QString("Destek  çok"), 8), "Destek");
    // Only a lowercase https scheme with a host is accepted; a non-string value is refused.
    EXPECT_EQ(Duyuru::https(QString("https://zerdo.example/indir")), QUrl("https://zerdo.example/indir"));
    for (auto kotu : {"http://zerdo.example/", "HTTPS://zerdo.example/", "https://", "https:///yol", "ftp://x", ""})
        EXPECT_FALSE(Duyuru::https(QString(kotu))) << kotu;
    EXPECT_FALSE(Duyuru::https(42));
}

// The request builders take their base address from ZERDO_SITE. The query carries the version, the
// feed deadline is 8000 ms and the feedback deadline 15000 ms, and AlwaysNetwork bypasses the
// cache. The second half checks the request line and headers as the fake server recorded them, in
// lower case.
TEST(Duyuru, IstekBaslikVeSureleri) {
    qputenv("ZERDO_SITE", "https://ornek.example/");
    const Duyuru urun;  // the application's deadlines
    auto get = urun.duyuruIstegi();
    EXPECT_EQ(get.url(), QUrl("https://ornek.example/zerdo-arsiv/duyuru.json?v=1.0.0"));
    EXPECT_EQ(get.transferTimeout(), 8000);
    EXPECT_EQ(get.attribute(QNetworkRequest::CacheLoadControlAttribute).toInt(), QNetworkRequest::AlwaysNetwork);
    auto post = urun.geriBildirimIstegi();
    EXPECT_EQ(post.url(), QUrl("https://ornek.example/zerdo-arsiv/geri-bildirim.php"));
    EXPECT_EQ(post.transferTimeout(), 15000);
    EXPECT_EQ(Duyuru::sayfa(), "https://ornek.example/zerdo-arsiv/");
    qunsetenv("ZERDO_SITE");

    SahteSunucu s;
    Duyuru d;
    denetle(d, s, "{}");
    ASSERT_EQ(s.istekler.size(), 1);
    EXPECT_EQ(s.istekler[0].satir, "GET /zerdo-arsiv/duyuru.json?v=1.0.0 HTTP/1.1");
    EXPECT_TRUE(s.istekler[0].basliklar.contains("user-agent: zerdo-arsiv/1.0.0"));
    EXPECT_TRUE(s.istekler[0].basliklar.contains("cache-control: no-cache"));
}

// One feed exercises each cleaning rule on the stored offer.
TEST(Duyuru, BeslemeUygulanir) {
    SahteSunucu s;
    Duyuru d;
    QJsonArray notlar;
    // Three odd notes plus eight plain ones make 11. Only the first 8 are kept, the multi-line
    // note is flattened, the 300-character note is cut to 200, and the number becomes "7".
    notlar << "Birinci\nsatır" << QString(300, 'n') << 7;
    for (int i = 0; i < 8; ++i) notlar << QString("not %1").arg(i);
    QJsonObject belge{{"surum", "1.2"},
                      {"tarih", "2026-12-01"},
                      {"notlar", notlar},
                      {"indir", "http://zerdo.example/indir"},
                      {"fazla", "yok sayılır"}};
    ASSERT_TRUE(denetle(d, s, json(belge)));
    ASSERT_TRUE(d.guncelleme());
    EXPECT_EQ(d.guncelleme()->surum, "1.2");
    EXPECT_EQ(d.guncelleme()->tarih, "2026-12-01");
    ASSERT_EQ(d.guncelleme()->notlar.size(), 8);
    EXPECT_EQ(d.guncelleme()->notlar[0], "Birinci satır");
    EXPECT_EQ(d.guncelleme()->notlar[1], QString(200, 'n'));
    EXPECT_EQ(d.guncelleme()->notlar[2], "7");
    EXPECT_EQ(d.guncelleme()->adres, QUrl(Duyuru::sayfa()));  // http falls back to the product page
    EXPECT_TRUE(d.hata().isEmpty());
    EXPECT_TRUE(d.denetim().isValid());

    belge["indir"] = "https://zerdo.example/indir";
    ASSERT_TRUE(denetle(d, s, json(belge)));
    EXPECT_EQ(d.guncelleme()->adres, QUrl("https://zerdo.example/indir"));
    belge["surum"] = Duyuru::surum();  // no longer newer: the offer goes
    ASSERT_TRUE(denetle(d, s, json(belge)));
    EXPECT_FALSE(d.guncelleme());
}

// The version shown is the one judged newer: a version that reads newer only past what is shown
// (after control characters, beyond 20 characters) offered "1.0" to a user of 1.0.0.
TEST(Duyuru, SunulanSurumGosterilenSurumdur) {
    // Each case goes through the static parser, with no network. An empty gosterilen means no
    // update should be offered.
    struct {
        const char* ad;
        QString surum;
        std::optional<QString> gosterilen;
    } durumlar[] = {
        {"yeni", "1.0.1", "1.0.1"},
        {"boşlukla çevrili yeni", " 1.2\t", "1.2"},
        {"denetim karakterlerinden sonra yeni", "1.0" + QString(30, QChar(0)) + ".4", std::nullopt},
        {"yirmi karakterden sonra yeni", "1.0.0.0.0.0.0.0.0.0.0.1", std::nullopt},
        {"aynı", "1.0.0", std::nullopt},
    };
    for (const auto& d : durumlar) {
        const auto t = Duyuru::teklifler(json({{"surum", d.surum}}));
        ASSERT_TRUE(t) << d.ad;
        EXPECT_EQ(t->guncelleme ? std::optional(t->guncelleme->surum) : std::nullopt, d.gosterilen) << d.ad;
    }
}

// A full entry gives every field. A missing label defaults to "Sponsor", and an http image is
// dropped while the ad itself stays. Each rejected entry follows a full one, so a passing
// expectation shows the ad being cleared, not just never set.
TEST(Duyuru, SponsorSatiriKurallari) {
    SahteSunucu s;
    Duyuru d;
    const QJsonObject tam{{"aktif", true},
                          {"adres", "https://sponsor.example/"},
                          {"metin", "Güzel bir ürün"},
                          {"etiket", "Destekçi"},
                          {"gorsel", "https://sponsor.example/a.png"}};
    // Wraps the sponsor object under the "reklam" key and runs one check with it.
    auto ile = [&](QJsonObject r) { return denetle(d, s, json(QJsonObject{{"reklam", r}})); };
    ASSERT_TRUE(ile(tam));
    ASSERT_TRUE(d.reklam());
    EXPECT_EQ(*d.reklam(), (Reklam{"Destekçi", "Güzel bir ürün", QUrl("https://sponsor.example/a.png"),
                                   QUrl("https://sponsor.example/")}));
    QJsonObject etiketsiz = tam;
    etiketsiz.remove("etiket");
    etiketsiz["gorsel"] = "http://sponsor.example/a.png";
    ASSERT_TRUE(ile(etiketsiz));
    EXPECT_EQ(d.reklam()->etiket, "Sponsor");
    EXPECT_FALSE(d.reklam()->gorsel);
    struct {
        const char* ad;
        QJsonObject r;
    } yok[] = {
        {"etkin değil", QJsonObject{{"aktif", false}, {"adres", "https://s.example/"}, {"metin", "x"}}},
        {"aktif metin", QJsonObject{{"aktif", "true"}, {"adres", "https://s.example/"}, {"metin", "x"}}},
        {"bozuk bağlantı", QJsonObject{{"aktif", true}, {"adres", "javascript:alert(1)"}, {"metin", "x"}}},
        {"adres yok", QJsonObject{{"aktif", true}, {"metin", "x"}}},
        {"boş metin görselsiz", QJsonObject{{"aktif", true}, {"adres", "https://s.example/"}, {"metin", " \n "}}},
    };
    for (const auto& y : yok) {
        ASSERT_TRUE(ile(tam));
        ASSERT_TRUE(ile(y.r));
        EXPECT_FALSE(d.reklam()) << y.ad;
    }
}

// A 304, a 500, an HTML page, a JSON array and an empty body all fail with the same message. Each
// one keeps the update and the sponsor from the good check before it, and leaves the check time no
// earlier than before. A later good check clears the error.
TEST(Duyuru, BasarisizDenetimOncekileriKorur) {
    SahteSunucu s;
    Duyuru d;
    const QByteArray iyi = json(
        {{"surum", "9.0"}, {"reklam", QJsonObject{{"aktif", true}, {"adres", "https://s.example/"}, {"metin", "x"}}}});
    struct {
        const char* ad;
        int durum;
        QByteArray govde;
    } kotu[] = {
        {"304", 304, iyi},          {"500", 500, iyi}, {"HTML", 200, "<html><body>bakım</body></html>"},
        {"dizi", 200, "[1, 2, 3]"}, {"boş", 200, ""},
    };
    for (const auto& k : kotu) {
        ASSERT_TRUE(denetle(d, s, iyi));
        const auto once = d.denetim();
        EXPECT_FALSE(denetle(d, s, k.govde, k.durum)) << k.ad;
        EXPECT_EQ(d.hata(), "Sunucudan geçersiz yanıt geldi.") << k.ad;
        EXPECT_GE(d.denetim(), once);
        EXPECT_TRUE(d.guncelleme()) << k.ad;
        EXPECT_TRUE(d.reklam()) << k.ad;
    }
    ASSERT_TRUE(denetle(d, s, iyi));
    EXPECT_TRUE(d.hata().isEmpty());
}

// The fixed seed makes the bodies the same on every run. Odd rounds cut the full document at a
// random length from 0 to its size minus one, so never the whole of it. Even rounds join 40 bytes
// picked from the literal's 14 bytes, where é counts as two. Afterwards the full document must
// still apply: mixed notes become text, a numeric sponsor address rejects the ad, and the odd
// tarih and indir values do not stop the update.
TEST(Duyuru, RastgeleVeKesikBelgelerCokertmez) {
    SahteSunucu s;
    Duyuru d;
    const QByteArray tam = json({{"surum", "2.0"},
                                 {"tarih", 5},
                                 {"notlar", QJsonArray{1, "a", QJsonObject{}}},
                                 {"indir", QJsonArray{}},
                                 {"reklam", QJsonObject{{"aktif", true}, {"adres", 3}}}});
    std::mt19937 uretec(11);
    for (int i = 0; i < 60; ++i) {
        QByteArray govde = i % 2 ? tam.left(static_cast<qsizetype>(uretec() % tam.size())) : QByteArray();
        if (i % 2 == 0)
            for (int j = 0; j < 40; ++j) govde += "{}[]\",:0aé\\ \n"[uretec() % 14];
        denetle(d, s, govde);
    }
    EXPECT_TRUE(denetle(d, s, tam));
    ASSERT_TRUE(d.guncelleme());
    EXPECT_EQ(d.guncelleme()->notlar, (QStringList{"1", "a", "{}"}));
    EXPECT_FALSE(d.reklam());
}

// The first check waits about three seconds: there is no request after 2.5 s, and exactly one
// within the next 3 s.
TEST(Duyuru, BaslatIlkDenetimiUcSaniyeSonraYapar) {
    SahteSunucu s;
    s.govde = "{}";
    Duyuru d;
    d.baslat();
    bekle([] { return false; }, 2500);
    EXPECT_TRUE(s.istekler.isEmpty());
    EXPECT_TRUE(bekle([&] { return d.denetim().isValid(); }, 3000));
    EXPECT_EQ(s.istekler.size(), 1);
}

// A body past 1 MB, or one that never ends, is refused as soon as it passes the limit; an answer
// that trickles in, or never comes, ends at the deadline counted from the start. Either way the
// check reports once and the previous offers stay.
TEST(Duyuru, YanitBoyutVeSureyleSinirli) {
    const QString gecersiz = "Sunucudan geçersiz yanıt geldi.", gec = "Sunucu zamanında yanıt vermedi.";
    // Builds a body of exactly `boy` bytes: the JSON prefix, x padding, and the two closing bytes.
    // For example, megabayt(1'000'000) is 1,000,000 bytes in all.
    auto megabayt = [](qsizetype boy) {
        QByteArray b = R"({"surum": "9.1", "dolgu": ")";
        return b + QByteArray(boy - b.size() - 2, 'x') + R"("})";
    };
    // urun holds the application's default deadlines; kisa gives both deadlines 1.5 s, so the slow
    // cases end quickly.
    const Duyuru::Sureler urun, kisa{1500ms, 1500ms};
    struct {
        const char* ad;
        QByteArray govde;
        std::function<void(QTcpSocket*)> yanitla;
        Duyuru::Sureler sure;
        QString hata;  // empty: the check succeeds
    } durumlar[] = {
        {"tam 1 MB", megabayt(1'000'000), {}, urun, ""},
        {"1 MB'ı aşan", megabayt(1'000'001), {}, urun, gecersiz},
        {"bitmeyen gövde", {}, akit("", QByteArray(64 * 1024, ' '), 5), urun, gecersiz},
        {"büyük bildirilen boy", {}, akit("Content-Length: 50000000\r\n", "{", 200), urun, gecersiz},
        {"damla damla", {}, akit("Content-Length: 1000\r\n", " ", 250), kisa, gec},
        {"sessiz sunucu", {}, [](QTcpSocket*) {}, kisa, gec},
    };
    for (const auto& c : durumlar) {
        SahteSunucu s;
        Duyuru d;
        d.sureleriDegistir(c.sure);
        // A first good check stores version 9.0. A failing case must leave 9.0 in place; the
        // succeeding case replaces it with 9.1.
        ASSERT_TRUE(denetle(d, s, json({{"surum", "9.0"}})));
        s.govde = c.govde;
        s.yanitla = c.yanitla;
        int cagri = 0;
        bool sonuc = false;
        d.denetle([&](bool b) {
            ++cagri;
            sonuc = b;
        });
        EXPECT_TRUE(bekle([&] { return cagri > 0; })) << c.ad;
        bekle([] { return false; }, 300);  // time for a second report, which must not come
        EXPECT_EQ(cagri, 1) << c.ad;
        EXPECT_EQ(sonuc, c.hata.isEmpty()) << c.ad;
        EXPECT_EQ(d.hata(), c.hata) << c.ad;
        ASSERT_TRUE(d.guncelleme()) << c.ad;
        EXPECT_EQ(d.guncelleme()->surum, c.hata.isEmpty() ? "9.1" : "9.0") << c.ad;
    }
}

// Going away with a check in flight: its deadline passes later, and nothing is reported or broken.
TEST(Duyuru, YokEdilinceBildirimGelmez) {
    SahteSunucu s;
    s.yanitla = akit("Content-Length: 1000\r\n", " ", 100);
    auto* d = new Duyuru;
    d->sureleriDegistir({2000ms, 2000ms});
    int cagri = 0;
    d->denetle([&](bool) { ++cagri; });
    ASSERT_TRUE(bekle([&] { return !s.istekler.isEmpty(); }));
    ASSERT_EQ(cagri, 0);
    delete d;
    bekle([] { return false; }, 2500);
    EXPECT_EQ(cagri, 0);
}

// Failures on the network read in Turkish; an uncommon one keeps Qt's detail after a Turkish lead.
TEST(Duyuru, AgHatalariTurkce) {
    QTcpServer kapali;
    kapali.listen(QHostAddress::LocalHost);
    const QByteArray kapaliAdres = "127.0.0.1:" + QByteArray::number(kapali.serverPort());
    kapali.close();  // nobody listens there now: the connection is refused
    QTcpServer duz;  // answers a TLS greeting in plain text
    duz.listen(QHostAddress::LocalHost);
    // Each connection answers its first read with a plain HTTP line and hangs up, so a TLS
    // handshake cannot complete.
    QObject::connect(&duz, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* k = duz.nextPendingConnection()) {
            QObject::connect(k, &QTcpSocket::readyRead, k, [k] {
                k->readAll();
                k->write("HTTP/1.1 400 TLS degil\r\n\r\n");
                k->disconnectFromHost();
            });
        }
    });
    struct {
        const char* ad;
        QByteArray site;
        QString hata;
    } durumlar[] = {
        {"bağlantı reddi", "http://" + kapaliAdres, "Sunucu bağlantıyı reddetti."},
        {"TLS olmayan sunucu", "https://127.0.0.1:" + QByteArray::number(duz.serverPort()),
         "Güvenli bağlantı kurulamadı."},
        {"bilinmeyen şema", "ftp://" + kapaliAdres, "Sunucuya ulaşılamadı: "},
    };
    for (const auto& c : durumlar) {
        qputenv("ZERDO_SITE", c.site);
        Duyuru d;
        std::optional<bool> sonuc;
        d.denetle([&](bool b) { sonuc = b; });
        EXPECT_TRUE(bekle([&] { return sonuc.has_value(); })) << c.ad;
        EXPECT_FALSE(sonuc.value_or(true)) << c.ad;
        if (c.hata.endsWith(": "))  // the lead, then Qt's own words
            EXPECT_TRUE(d.hata().startsWith(c.hata) && d.hata().size() > c.hata.size()) << d.hata().toStdString();
        else
            EXPECT_EQ(d.hata(), c.hata) << c.ad;
    }
    // Unset so that later tests use the default address again.
    qunsetenv("ZERDO_SITE");
}
