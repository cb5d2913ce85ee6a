#include "sinirli_yanit.h"

#include "ag_hatasi.h"

#include <QTimer>
#include <memory>
#include <utility>

namespace {

enum class Kesinti { yok, boyut, sure };

// Errors that carry an HTTP status: the server did answer, and the callers judge the status.
bool sunucuYanitladi(QNetworkReply::NetworkError kod) {
    return (kod >= QNetworkReply::ContentAccessDenied && kod <= QNetworkReply::UnknownContentError) ||
           (kod >= QNetworkReply::InternalServerError && kod <= QNetworkReply::UnknownServerError);
}

}  // namespace

namespace duyuru {

void izle(QNetworkReply* cevap, qint64 enFazla, QObject* baglam, std::function<void(const Yanit&)> bitti) {
    auto neden = std::make_shared<Kesinti>(Kesinti::yok);
    auto kes = [cevap, neden](Kesinti k) {
        if (*neden != Kesinti::yok) return;
        *neden = k;
        cevap->abort();  // emits finished at once
    };
    QObject::connect(cevap, &QNetworkReply::downloadProgress, cevap, [kes, enFazla](qint64 alinan, qint64 toplam) {
        if (alinan > enFazla || toplam > enFazla) kes(Kesinti::boyut);  // toplam is -1 when not announced
    });
    // The deadline counts from the start, however the bytes trickle in.
    QTimer::singleShot(cevap->request().transferTimeout(), cevap, [kes] { kes(Kesinti::sure); });
    QObject::connect(cevap, &QNetworkReply::finished, baglam, [cevap, neden, bitti = std::move(bitti)] {
        cevap->deleteLater();
        Yanit y;
        y.durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError kod = cevap->error();
        if (*neden == Kesinti::boyut) y.cokBuyuk = true;
        // Qt's own transfer timeout, as long as the deadline but restarted by every byte, can end a
        // silent request first; Qt reports that as a cancellation, and nothing else cancels here.
        else if (*neden == Kesinti::sure || kod == QNetworkReply::OperationCanceledError)
            y.agHatasi = agHatasi(QNetworkReply::TimeoutError, {});
        else if (kod != QNetworkReply::NoError && !sunucuYanitladi(kod))
            y.agHatasi = agHatasi(kod, cevap->errorString());
        else
            y.govde = cevap->readAll();
        bitti(y);
    });
}

}  // namespace duyuru
