#include "duyuru.h"

#include "ag_hatasi.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

QNetworkRequest Duyuru::geriBildirimIstegi() {
    QNetworkRequest istek(QUrl(site() + "/zerdo-arsiv/geri-bildirim.php"));
    istek.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    istek.setTransferTimeout(15000);
    return istek;
}

void Duyuru::geriBildirim(const QString& tur, const QString& mesaj, const QString& eposta,
                          std::function<void(std::optional<QString>)> bitti) {
    const QString govdeMesaji = mesaj.trimmed();
    if (duyuru::kes(govdeMesaji, 4) == govdeMesaji) {  // four user-perceived characters or fewer
        bitti(QStringLiteral("Lütfen birkaç kelimeyle yazın."));
        return;
    }
    const QJsonObject govde{
        {"urun", urun()},
        {"tur", tur},
        {"mesaj", duyuru::kes(govdeMesaji, 4000)},
        {"eposta", duyuru::kes(duyuru::kirp(eposta), 120)},
        {"surum", surum()},
        {"macos", duyuru::sistemSurumu()},
    };
    QNetworkReply* cevap = ag_.post(geriBildirimIstegi(), QJsonDocument(govde).toJson(QJsonDocument::Compact));
    connect(cevap, &QNetworkReply::finished, this, [cevap, bitti = std::move(bitti)] {
        cevap->deleteLater();
        const int durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (durum == 0) {  // no answer at all: the network's words
            bitti(duyuru::agHatasi(cevap->error(), cevap->errorString()));
            return;
        }
        const QJsonObject yanit = QJsonDocument::fromJson(cevap->readAll()).object();
        if (durum == 200 && yanit.value("ok").isBool() && yanit.value("ok").toBool()) {
            bitti(std::nullopt);
            return;
        }
        const QJsonValue hata = yanit.value("hata");
        bitti(hata.isString() ? hata.toString() : QStringLiteral("Gönderilemedi. İnternet bağlantınızı kontrol edin."));
    });
}
