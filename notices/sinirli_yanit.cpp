#include "sinirli_yanit.h"

#include "ag_hatasi.h"

#include <QPointer>
#include <QTimer>
#include <utility>

namespace duyuru {

namespace {

enum class Kesinti { yok, boyut, sure };

// Errors that carry an HTTP status: the server did answer, and the callers judge the status.
bool sunucuYanitladi(QNetworkReply::NetworkError kod) {
    return (kod >= QNetworkReply::ContentAccessDenied && kod <= QNetworkReply::UnknownContentError) ||
           (kod >= QNetworkReply::InternalServerError && kod <= QNetworkReply::UnknownServerError);
}

// The watch over one reply, a child of the reply so that it ends with it. Main thread only.
//
// It hears the reply through connections by signature, which hold nothing of ours: Qt Network
// ends its own part of a request in its own thread at about the time the reply ends, and that
// thread may then free connections the reply has lost, function objects included. A function
// object connected to the reply, with the callback it holds and whatever the callback holds in
// turn, could thus be destroyed in Qt's thread; this object and its slots are not.
class Gozcu : public QObject {
    Q_OBJECT

public:
    Gozcu(QNetworkReply* cevap, qint64 enFazla, QObject* baglam, std::function<void(const Yanit&)> bitti)
        : QObject(cevap), cevap_(cevap), enFazla_(enFazla), baglam_(baglam), bitti_(std::move(bitti)) {
        connect(cevap, SIGNAL(downloadProgress(qint64, qint64)), this, SLOT(ilerledi(qint64, qint64)));
        connect(cevap, SIGNAL(finished()), this, SLOT(sonlandi()));
        // The deadline counts from the start, however the bytes trickle in.
        QTimer::singleShot(cevap->request().transferTimeout(), this, &Gozcu::sureDoldu);
    }

private slots:
    void ilerledi(qint64 alinan, qint64 toplam) {
        if (alinan > enFazla_ || toplam > enFazla_) kes(Kesinti::boyut);  // toplam is -1 when not announced
    }

    void sureDoldu() { kes(Kesinti::sure); }

    void sonlandi() {
        cevap_->deleteLater();
        if (!baglam_) return;
        Yanit y;
        y.durum = cevap_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError kod = cevap_->error();
        if (neden_ == Kesinti::boyut) y.cokBuyuk = true;
        // Qt's own transfer timeout, as long as the deadline but restarted by every byte, can end a
        // silent request first; Qt reports that as a cancellation, and nothing else cancels here.
        else if (neden_ == Kesinti::sure || kod == QNetworkReply::OperationCanceledError)
            y.agHatasi = agHatasi(QNetworkReply::TimeoutError, {});
        else if (kod != QNetworkReply::NoError && !sunucuYanitladi(kod))
            y.agHatasi = agHatasi(kod, cevap_->errorString());
        else
            y.govde = cevap_->readAll();
        bitti_(y);
    }

private:
    void kes(Kesinti k) {
        if (neden_ != Kesinti::yok) return;
        neden_ = k;
        cevap_->abort();  // emits finished at once
    }

    QNetworkReply* const cevap_;
    const qint64 enFazla_;
    const QPointer<QObject> baglam_;
    const std::function<void(const Yanit&)> bitti_;
    Kesinti neden_ = Kesinti::yok;
};

}  // namespace

void izle(QNetworkReply* cevap, qint64 enFazla, QObject* baglam, std::function<void(const Yanit&)> bitti) {
    new Gozcu(cevap, enFazla, baglam, std::move(bitti));
}

}  // namespace duyuru

#include "sinirli_yanit.moc"
