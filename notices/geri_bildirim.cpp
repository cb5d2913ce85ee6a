#include "duyuru.h"

#include "platform_metinleri.h"
#include "sinirli_yanit.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

namespace {
// The answer is a tiny JSON object; a longer one is read as no answer.
constexpr qint64 enBuyukCevap = 64 * 1024;
}  // namespace

QNetworkRequest Duyuru::geriBildirimIstegi() const {
    QNetworkRequest istek(QUrl(site() + "/zerdo-arsiv/geri-bildirim.php"));
    istek.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    istek.setTransferTimeout(static_cast<int>(sureler_.geriBildirim.count()));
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
        // The server reads the operating system under this key for every platform; it stays.
        {"macos", platformMetni::sistemSurumu()},
    };
    QNetworkReply* cevap = ag().post(geriBildirimIstegi(), QJsonDocument(govde).toJson(QJsonDocument::Compact));
    duyuru::izle(cevap, enBuyukCevap, this, [bitti = std::move(bitti)](const duyuru::Yanit& y) {
        if (!y.agHatasi.isEmpty()) {  // the request failed on the way: the network's words
            bitti(y.agHatasi);
            return;
        }
        const QJsonObject yanit = QJsonDocument::fromJson(y.govde).object();  // an oversized body is empty here
        if (y.durum == 200 && yanit.value("ok").isBool() && yanit.value("ok").toBool()) {
            bitti(std::nullopt);
            return;
        }
        const QJsonValue hata = yanit.value("hata");
        bitti(hata.isString() ? hata.toString() : QStringLiteral("Gönderilemedi. İnternet bağlantınızı kontrol edin."));
    });
}
