#pragma once
// The notice feed (update offer and sponsor line from the vendor's server) and the feedback
// submission, plus the product's address constants. Main thread only; requests never block it.

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkRequest>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

struct Guncelleme {
    QString surum;
    QString tarih;
    QStringList notlar;
    QUrl adres;
    bool operator==(const Guncelleme&) const = default;
};

struct Reklam {
    QString etiket;
    QString metin;
    std::optional<QUrl> gorsel;
    QUrl adres;
    bool operator==(const Reklam&) const = default;
};

class Duyuru : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<Guncelleme> guncelleme READ guncelleme NOTIFY guncellemeDegisti)
    Q_PROPERTY(std::optional<Reklam> reklam READ reklam NOTIFY reklamDegisti)
    Q_PROPERTY(QDateTime denetim READ denetim NOTIFY denetimDegisti)
    Q_PROPERTY(QString hata READ hata NOTIFY hataDegisti)

public:
    explicit Duyuru(QObject* ebeveyn = nullptr);

    static QString urun();   // "zerdo-arsiv"
    static QString site();   // $ZERDO_SITE, else the configured server; no trailing slash
    static QString sayfa();  // site() + "/zerdo-arsiv/"
    static QString surum();  // the application version

    std::optional<Guncelleme> guncelleme() const { return guncelleme_; }
    std::optional<Reklam> reklam() const { return reklam_; }
    QDateTime denetim() const { return denetim_; }  // invalid until the first check ends
    QString hata() const { return hata_; }

    // First check after 3 s, then every 6 hours. Call once.
    void baslat();
    // Fetches and applies the feed; `bitti` (optional) hears whether it worked. A failed check
    // keeps the previous offers and only sets `hata`.
    void denetle(std::function<void(bool)> bitti = {});
    // Sends the feedback form. `bitti` receives nothing on success, else the text to show.
    void geriBildirim(const QString& tur, const QString& mesaj, const QString& eposta,
                      std::function<void(std::optional<QString>)> bitti);

    // Each request's deadline, counted from its start however slowly the answer trickles in.
    struct Sureler {
        std::chrono::milliseconds duyuru{8000};
        std::chrono::milliseconds geriBildirim{15000};
    };
    // Tests shorten the deadlines; the application keeps the defaults.
    void sureleriDegistir(Sureler sureler) { sureler_ = sureler; }

    // The two requests exactly as sent (a test reads their headers and time limits); each one's
    // transfer timeout is its deadline.
    QNetworkRequest duyuruIstegi() const;
    QNetworkRequest geriBildirimIstegi() const;

    // What a feed offers: an update newer than this version, a sponsor line.
    struct Teklifler {
        std::optional<Guncelleme> guncelleme;
        std::optional<Reklam> reklam;
    };
    // The feed's body read by the feed's rules; nothing when it is no JSON object.
    static std::optional<Teklifler> teklifler(const QByteArray& govde);
    // Whether version a is newer than b (dotted numbers; a piece that is no number counts 0).
    static bool yeniMi(const QString& a, const QString& b);
    // The value as a link when it is an absolute https URL with a host.
    static std::optional<QUrl> https(const QJsonValue& deger);
    // The value as one clean line: control characters become spaces, spaces and tabs trimmed,
    // at most n user-perceived characters. A missing value gives "".
    static QString metin(const QJsonValue& deger, int n);

signals:
    void guncellemeDegisti();
    void reklamDegisti();
    void denetimDegisti();
    void hataDegisti();

private:
    void uygula(const Teklifler& t);
    void bitir(const QString& hata);

    // Made at the first request: until then start-up and idle time do not pay for its set-up.
    QNetworkAccessManager& ag();
    QNetworkAccessManager* ag_ = nullptr;
    Sureler sureler_;
    QTimer* zamanlayici_ = nullptr;
    std::optional<Guncelleme> guncelleme_;
    std::optional<Reklam> reklam_;
    QDateTime denetim_;
    QString hata_;
};

namespace duyuru {
// The text without spaces and tabs at either end (line breaks stay).
QString kirp(const QString& s);
// Cuts a text to its first n user-perceived characters (grapheme clusters).
QString kes(const QString& s, int n);
}  // namespace duyuru
