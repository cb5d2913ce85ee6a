#include "ag_hatasi.h"

namespace duyuru {

QString agHatasi(QNetworkReply::NetworkError kod, const QString& ayrinti) {
    switch (kod) {
    case QNetworkReply::HostNotFoundError: return QStringLiteral("Sunucu bulunamadı.");
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("Sunucu bağlantıyı reddetti.");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("Sunucu bağlantıyı kesti.");
    case QNetworkReply::TimeoutError: return QStringLiteral("Sunucu zamanında yanıt vermedi.");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("Güvenli bağlantı kurulamadı.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return QStringLiteral("İnternet bağlantısı yok.");
    default: return QStringLiteral("Sunucuya ulaşılamadı: ") + ayrinti;
    }
}

}  // namespace duyuru
