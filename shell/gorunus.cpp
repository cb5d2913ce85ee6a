#include "gorunus.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QResource>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace Gorunus {

void acikGorunum() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The desktop's palette may be dark; Fusion's own is the light one.
    QApplication::setPalette(QApplication::style()->standardPalette());
    auto* ceviri = new QTranslator(qApp);
    if (ceviri->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(ceviri);
    else
        delete ceviri;  // without the translation package Qt's few texts stay English
}

int yaziTipiniKaydet(const QString& klasor) {
    int kayitli = 0;
    for (const QString& ad : QDir(klasor).entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const QString yol = klasor + '/' + ad;
        // Our resources are stored uncompressed, so the font database reads them in place.
        const QResource kaynak(yol);
        const int kimlik = kaynak.isValid() && kaynak.compressionAlgorithm() == QResource::NoCompression
                               ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                     reinterpret_cast<const char*>(kaynak.data()), kaynak.size()))
                               : QFontDatabase::addApplicationFont(yol);
        if (kimlik >= 0) ++kayitli;
    }
    return kayitli;
}

}  // namespace Gorunus
