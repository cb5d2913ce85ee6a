#pragma once
// Small pictures loaded from the network (the sponsor's), and the widget that shows one. Main
// thread only.

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// The pictures of a run, kept by address for as long as this lives, so that the sponsor line of
// another window shows them without a second download. Made once by the program's start-up and
// shared by every UzakGorsel; tests make their own.
class GorselDeposu {
public:
    GorselDeposu();
    ~GorselDeposu();

    // The picture kept for an address; a null image when there is none.
    QImage resim(const QUrl& adres) const { return saklananlar_.value(adres); }
    // Keeps a picture for an address, as if it had been downloaded.
    void sakla(const QUrl& adres, const QImage& resim) { saklananlar_.insert(adres, resim); }

    // Starts the download of `adres`, held to the deadline.
    QNetworkReply* indir(const QUrl& adres);
    // The most a picture's download may take, from its start; tests shorten it.
    void setSure(std::chrono::milliseconds sure) { sure_ = sure; }

private:
    // Made on the first download, so a run without pictures never starts the network stack.
    std::unique_ptr<QNetworkAccessManager> ag_;
    QHash<QUrl, QImage> saklananlar_;
    std::chrono::milliseconds sure_{15000};
};

// One picture from `GorselDeposu`, scaled to fill its frame and clipped to rounded corners;
// transparent while loading and after a failure. The download is held to a size and a deadline
// counted from its start, so a server that never ends its body can neither fill memory nor keep
// the request open.

class UzakGorsel : public QWidget {
    Q_OBJECT
public:
    // `depo` outlives this widget.
    UzakGorsel(GorselDeposu& depo, QSize boyut, qreal yaricap, QWidget* ebeveyn = nullptr);
    ~UzakGorsel() override;

    // Shows the picture at `adres` (an empty address: nothing); loads it when it is not kept yet.
    void setAdres(const QUrl& adres);
    QUrl adres() const { return adres_; }
    // Whether a picture is shown (false while loading and after a failure).
    bool yuklendi() const { return !resim_.isNull(); }

signals:
    void yuklemeBitti(bool basarili);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Lets go of the download in progress, if any, without a report.
    void birak();

    GorselDeposu& depo_;
    const qreal yaricap_;
    QUrl adres_;
    QImage resim_;
    QPointer<QNetworkReply> cevap_;
};
