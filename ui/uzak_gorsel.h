#pragma once
// A small picture loaded from the network, scaled to fill its frame and clipped to rounded
// corners; transparent while loading and after a failure. The download is held to a size and a
// deadline counted from its start, so a server that never ends its body can neither fill memory
// nor keep the request open. Pictures are kept by address for the life of the process, so the
// sponsor line of another window shows them without a second download. Main thread only.

#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <chrono>

class QNetworkReply;

class UzakGorsel : public QWidget {
    Q_OBJECT
public:
    UzakGorsel(QSize boyut, qreal yaricap, QWidget* ebeveyn = nullptr);
    ~UzakGorsel() override;

    // Shows the picture at `adres` (an empty address: nothing); loads it when it is not kept yet.
    void setAdres(const QUrl& adres);
    QUrl adres() const { return adres_; }
    // Whether a picture is shown (false while loading and after a failure).
    bool yuklendi() const { return !resim_.isNull(); }

    // Keeps a picture for an address, as if it had been downloaded.
    static void sakla(const QUrl& adres, const QImage& resim);

    // The most a picture's download may take, from its start; tests shorten it.
    static void sureyiDegistir(std::chrono::milliseconds sure);

signals:
    void yuklemeBitti(bool basarili);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Lets go of the download in progress, if any, without a report.
    void birak();

    const qreal yaricap_;
    QUrl adres_;
    QImage resim_;
    QPointer<QNetworkReply> cevap_;
};
