#include "uzak_gorsel.h"

#include "sinirli_yanit.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace {

// A sponsor's small picture: a few tens of kilobytes in practice, far less than this.
constexpr qint64 enBuyukGorsel = 1024 * 1024;
// Decoding may not take more memory than this (megabytes), whatever size the picture claims.
constexpr int enBuyukCozum = 16;

// The picture in `veri`, or a null image for anything that is not one or would be too large.
QImage coz(const QByteArray& veri) {
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    okuyucu.setAllocationLimit(enBuyukCozum);
    return okuyucu.read();
}

}  // namespace

GorselDeposu::GorselDeposu() = default;
GorselDeposu::~GorselDeposu() = default;

QNetworkReply* GorselDeposu::indir(const QUrl& adres) {
    if (!ag_) ag_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest istek(adres);
    istek.setTransferTimeout(static_cast<int>(sure_.count()));  // the deadline, from the start
    return ag_->get(istek);
}

UzakGorsel::UzakGorsel(GorselDeposu& depo, QSize boyut, qreal yaricap, QWidget* ebeveyn)
    : QWidget(ebeveyn), depo_(depo), yaricap_(yaricap) {
    setFixedSize(boyut);
}

UzakGorsel::~UzakGorsel() { birak(); }

void UzakGorsel::birak() {
    // Forgotten first: the aborted download ends at once, and its answer must find nobody.
    QPointer<QNetworkReply> eski = std::exchange(cevap_, nullptr);
    if (eski && eski->isRunning()) eski->abort();
}

void UzakGorsel::setAdres(const QUrl& adres) {
    if (adres == adres_) return;
    adres_ = adres;
    birak();
    resim_ = depo_.resim(adres);
    update();
    if (adres.isEmpty() || !resim_.isNull()) return;

    QNetworkReply* cevap = depo_.indir(adres);
    cevap_ = cevap;
    duyuru::izle(cevap, enBuyukGorsel, this, [this, cevap](const duyuru::Yanit& y) {
        if (cevap != cevap_) return;  // an older address's answer
        cevap_ = nullptr;
        const QImage resim = y.durum == 200 && !y.cokBuyuk && y.agHatasi.isEmpty() ? coz(y.govde) : QImage();
        // A picture that cannot be had leaves the frame transparent; the row keeps its place.
        if (!resim.isNull()) {
            depo_.sakla(adres_, resim);
            resim_ = resim;
            update();
        }
        emit yuklemeBitti(!resim.isNull());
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
