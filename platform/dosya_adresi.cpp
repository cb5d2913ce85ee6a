#include "dosya_adresi.h"

#include <QByteArray>
#include <QString>

namespace fs = std::filesystem;

QUrl dosyaAdresi(const fs::path& yol) {
    std::error_code hata;
    const fs::path mutlak = yol.is_absolute() ? yol : fs::absolute(yol, hata);
    // Only ASCII is left after escaping everything but unreserved characters and "/", and QUrl
    // keeps an escape whose bytes are not UTF-8 as it is.
    const QByteArray ham(mutlak.c_str(), qsizetype(mutlak.native().size()));
    return QUrl::fromEncoded("file://" + ham.toPercentEncoding("/"), QUrl::StrictMode);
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
