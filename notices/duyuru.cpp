#include "duyuru.h"

#include "sinirli_yanit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

namespace {

constexpr int altiSaat = 6 * 60 * 60 * 1000;

// A feed is a few kilobytes; anything past this is not one.
constexpr qint64 enBuyukBesleme = 1'000'000;

// The description of a reply that came back but is not what the feed promises: a status other
// than 200, a body too large, or one that is no JSON object.
const QString gecersizYanit = QStringLiteral("Sunucudan geçersiz yanıt geldi.");

QString tekSatir(QString s) {
    static const QRegularExpression denetim(QStringLiteral("[\\x{0000}-\\x{001f}]"));
    return duyuru::kirp(s.replace(denetim, QStringLiteral(" ")));
}

QString yaziBicimi(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QString::number(v.toDouble(), 'g', 15);
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
    }
    return {};
}

}  // namespace

namespace duyuru {

QString kirp(const QString& s) {
    qsizetype bas = 0, son = s.size();
    while (bas < son && (s[bas] == ' ' || s[bas] == '\t')) ++bas;
    while (son > bas && (s[son - 1] == ' ' || s[son - 1] == '\t')) --son;
    return s.mid(bas, son - bas);
}

QString kes(const QString& s, int n) {
    QTextBoundaryFinder sinir(QTextBoundaryFinder::Grapheme, s);
    qsizetype konum = 0;
    for (int i = 0; i < n && konum >= 0 && konum < s.size(); ++i) konum = sinir.toNextBoundary();
    return konum < 0 ? s : s.left(konum);
}

}  // namespace duyuru

Duyuru::Duyuru(QObject* ebeveyn) : QObject(ebeveyn) {}

QNetworkAccessManager& Duyuru::ag() {
    if (!ag_) ag_ = new QNetworkAccessManager(this);
    return *ag_;
}

QString Duyuru::urun() { return QStringLiteral("zerdo-arsiv"); }

QString Duyuru::site() {
    QString s =
        qEnvironmentVariableIsSet("ZERDO_SITE") ? qEnvironmentVariable("ZERDO_SITE") : QStringLiteral(ZERDO_SITE);
    while (s.endsWith('/')) s.chop(1);
    return s;
}

QString Duyuru::sayfa() { return site() + "/zerdo-arsiv/"; }
QString Duyuru::surum() { return QStringLiteral(ZERDO_SURUM); }

void Duyuru::baslat() {
    QTimer::singleShot(3000, this, [this] { denetle(); });
    zamanlayici_ = new QTimer(this);
    zamanlayici_->setInterval(altiSaat);
    connect(zamanlayici_, &QTimer::timeout, this, [this] { denetle(); });
    zamanlayici_->start();
}

QNetworkRequest Duyuru::duyuruIstegi() const {
    QNetworkRequest istek(QUrl(site() + "/zerdo-arsiv/duyuru.json?v=" + surum()));
    istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    istek.setTransferTimeout(static_cast<int>(sureler_.duyuru.count()));
    istek.setHeader(QNetworkRequest::UserAgentHeader, "Zerdo-Arsiv/" + surum());
    return istek;
}

void Duyuru::denetle(std::function<void(bool)> bitti) {
    const QNetworkRequest istek = duyuruIstegi();
    if (!istek.url().isValid() || istek.url().host().isEmpty()) {
        bitir(QStringLiteral("Duyuru adresi geçersiz."));
        if (bitti) bitti(false);
        return;
    }
    duyuru::izle(ag().get(istek), enBuyukBesleme, this, [this, bitti = std::move(bitti)](const duyuru::Yanit& y) {
        QString hata = y.agHatasi;
        if (hata.isEmpty() && (y.cokBuyuk || y.durum != 200)) hata = gecersizYanit;
        if (hata.isEmpty()) {
            if (const auto t = teklifler(y.govde))
                uygula(*t);
            else
                hata = gecersizYanit;
        }
        bitir(hata);
        if (bitti) bitti(hata.isEmpty());
    });
}

std::optional<Duyuru::Teklifler> Duyuru::teklifler(const QByteArray& govde) {
    QJsonParseError ayristirma{};
    const QJsonDocument json = QJsonDocument::fromJson(govde, &ayristirma);
    if (ayristirma.error != QJsonParseError::NoError || !json.isObject()) return std::nullopt;
    const QJsonObject belge = json.object();
    std::optional<Guncelleme> guncelleme;
    const QJsonValue yeniSurum = belge.value("surum");
    // Judged as it will be shown: what reads newer only past the shown text is not offered.
    const QString gosterilen = metin(yeniSurum, 20);
    if (yeniSurum.isString() && yeniMi(gosterilen, surum())) {
        Guncelleme g{
            gosterilen, metin(belge.value("tarih"), 20), {}, https(belge.value("indir")).value_or(QUrl(sayfa()))};
        const QJsonArray notlar = belge.value("notlar").toArray();
        for (qsizetype i = 0; i < notlar.size() && i < 8; ++i) g.notlar << metin(notlar[i], 200);
        guncelleme = g;
    }
    std::optional<Reklam> reklam;
    const QJsonObject r = belge.value("reklam").toObject();
    const auto hedef = https(r.value("adres"));
    if (r.value("aktif").isBool() && r.value("aktif").toBool() && hedef) {
        const QString yazi = metin(r.value("metin"), 140);
        const auto gorsel = https(r.value("gorsel"));
        if (!yazi.isEmpty() || gorsel) {
            const QJsonValue etiket = r.contains("etiket") ? r.value("etiket") : QJsonValue(QStringLiteral("Sponsor"));
            reklam = Reklam{metin(etiket, 20), yazi, gorsel, *hedef};
        }
    }
    return Teklifler{guncelleme, reklam};
}

void Duyuru::uygula(const Teklifler& t) {
    guncelleme_ = t.guncelleme;
    emit guncellemeDegisti();
    reklam_ = t.reklam;
    emit reklamDegisti();
}

void Duyuru::bitir(const QString& hata) {
    hata_ = hata;
    emit hataDegisti();
    denetim_ = QDateTime::currentDateTime();
    emit denetimDegisti();
}

bool Duyuru::yeniMi(const QString& a, const QString& b) {
    const QStringList x = a.split('.', Qt::SkipEmptyParts), y = b.split('.', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const long long p = x.value(i).toLongLong(), q = y.value(i).toLongLong();  // not a number: 0
        if (p != q) return p > q;
    }
    return false;
}

std::optional<QUrl> Duyuru::https(const QJsonValue& deger) {
    if (!deger.isString() || !deger.toString().startsWith("https://")) return std::nullopt;
    const QUrl adres(deger.toString(), QUrl::StrictMode);
    if (!adres.isValid() || adres.host().isEmpty()) return std::nullopt;
    return adres;
}

QString Duyuru::metin(const QJsonValue& deger, int n) {
    // Trimmed again after the cut, which may end just past a space.
    return duyuru::kirp(duyuru::kes(tekSatir(yaziBicimi(deger)), n));
}
