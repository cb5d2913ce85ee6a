#include "uzak_gorsel.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>

namespace {

QHash<QUrl, QImage>& saklananlar() {
    static QHash<QUrl, QImage> tek;
    return tek;
}

// Made on the first picture, so a window without one never starts the network stack.
QNetworkAccessManager& ag() {
    static QNetworkAccessManager* tek = new QNetworkAccessManager;
    return *tek;
}

}  // namespace

UzakGorsel::UzakGorsel(QSize boyut, qreal yaricap, QWidget* ebeveyn) : QWidget(ebeveyn), yaricap_(yaricap) {
    setFixedSize(boyut);
}

UzakGorsel::~UzakGorsel() {
    if (cevap_ && cevap_->isRunning()) cevap_->abort();
}

void UzakGorsel::sakla(const QUrl& adres, const QImage& resim) { saklananlar().insert(adres, resim); }

void UzakGorsel::setAdres(const QUrl& adres) {
    if (adres == adres_) return;
    adres_ = adres;
    if (cevap_ && cevap_->isRunning()) cevap_->abort();
    resim_ = saklananlar().value(adres);
    update();
    if (adres.isEmpty() || !resim_.isNull()) return;

    QNetworkRequest istek(adres);
    istek.setTransferTimeout(15000);
    QNetworkReply* cevap = ag().get(istek);
    cevap_ = cevap;
    connect(cevap, &QNetworkReply::finished, this, [this, cevap] {
        cevap->deleteLater();
        if (cevap != cevap_) return;  // an older address's answer
        cevap_ = nullptr;
        QImage resim;
        const bool basarili = cevap->error() == QNetworkReply::NoError && resim.loadFromData(cevap->readAll());
        // A picture that cannot be had leaves the frame transparent; the row keeps its place.
        if (basarili) {
            sakla(adres_, resim);
            resim_ = resim;
            update();
        }
        emit yuklemeBitti(basarili);
    });
}

void UzakGorsel::paintEvent(QPaintEvent*) {
    if (resim_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath kenar;
    kenar.addRoundedRect(QRectF(rect()), yaricap_, yaricap_);
    p.setClipPath(kenar);
    // Fill the frame, cropping what does not fit, the picture centred.
    const QSizeF olcek = QSizeF(resim_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
    p.drawImage(QRectF(QPointF((width() - olcek.width()) / 2, (height() - olcek.height()) / 2), olcek), resim_);
}
