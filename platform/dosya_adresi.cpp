#include "dosya_adresi.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace fs = std::filesystem;

namespace {

QUrl adresi(const std::string& mutlak) {
    // Only ASCII is left after escaping everything but unreserved characters and "/", and QUrl
    // keeps an escape whose bytes are not UTF-8 as it is.
    const QByteArray ham = QByteArray::fromRawData(mutlak.data(), qsizetype(mutlak.size()));
    return QUrl::fromEncoded("file://" + ham.toPercentEncoding("/"), QUrl::StrictMode);
}

}  // namespace

QUrl dosyaAdresi(const fs::path& yol) {
    if (yol.is_absolute()) return adresi(yol.native());  // most are: no copy of the path
    std::error_code hata;
    return adresi(fs::absolute(yol, hata).native());
}

std::optional<fs::path> yerelYol(const QUrl& adres) {
    if (!adres.isLocalFile()) return std::nullopt;
    const QString sunucu = adres.host();
    if (!sunucu.isEmpty() && sunucu.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) return std::nullopt;
    // Fully encoded, the path is ASCII with every other byte escaped: decoding gives the bytes.
    const QByteArray ham = QByteArray::fromPercentEncoding(adres.path(QUrl::FullyEncoded).toLatin1());
    // A relative path would be read against whichever folder its reader is in; at a NUL the
    // system would end the name, at another file.
    if (!ham.startsWith('/') || ham.contains('\0')) return std::nullopt;
    return fs::path(ham.toStdString());
}
