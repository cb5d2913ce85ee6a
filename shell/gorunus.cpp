#include "gorunus.h"

#include <sys/mman.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QResource>
#include <QStyleFactory>
#include <QTranslator>

namespace Gorunus {

namespace {

// The "more" chevron of a menu bar too narrow for its menus, drawn at whatever size is asked.
class TasmaSimgesi : public QIconEngine {
public:
    explicit TasmaSimgesi(Qt::Orientation yon) : yon_(yon) {}
    void paint(QPainter* boya, const QRect& alan, QIcon::Mode kip, QIcon::State) override {
        boya->save();
        boya->setRenderHint(QPainter::Antialiasing);
        const QPalette::ColorGroup grup = kip == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        boya->setPen(QPen(QApplication::palette().color(grup, QPalette::ButtonText), alan.width() / 10.0));
        boya->translate(alan.center());
        if (yon_ == Qt::Vertical) boya->rotate(90);
        const qreal b = alan.width() / 8.0;
        for (const qreal x : {-2 * b, 0.0}) boya->drawPolyline(QPolygonF({{x, -2 * b}, {x + 2 * b, 0}, {x, 2 * b}}));
        boya->restore();
    }
    QPixmap pixmap(const QSize& boyut, QIcon::Mode kip, QIcon::State durum) override {
        QPixmap resim(boyut);
        resim.fill(Qt::transparent);
        QPainter boya(&resim);
        paint(&boya, resim.rect(), kip, durum);
        return resim;
    }
    QIconEngine* clone() const override { return new TasmaSimgesi(yon_); }

private:
    Qt::Orientation yon_;
};

// Fusion, except for that chevron: Fusion reads it from an image file as every menu bar is made,
// and finding that file's format loads every image plugin of the system.
class ZerdoStili : public QProxyStyle {
public:
    ZerdoStili() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap simge, const QStyleOption* secenek, const QWidget* w) const override {
        if (simge == SP_ToolBarHorizontalExtensionButton) return QIcon(new TasmaSimgesi(Qt::Horizontal));
        if (simge == SP_ToolBarVerticalExtensionButton) return QIcon(new TasmaSimgesi(Qt::Vertical));
        return QProxyStyle::standardIcon(simge, secenek, w);
    }
};

// Lets the system take back the pages of read-only data inside the program's own file: they are
// read in again from the file when something touches them.
void yerindeBirak(const uchar* veri, qint64 boyut) {
    const auto sayfa = static_cast<quintptr>(::sysconf(_SC_PAGESIZE));
    const quintptr bas = (reinterpret_cast<quintptr>(veri) + sayfa - 1) & ~(sayfa - 1);
    const quintptr son = (reinterpret_cast<quintptr>(veri) + static_cast<quintptr>(boyut)) & ~(sayfa - 1);
    // Advice only: where it is not taken the pages simply stay.
    if (son > bas) ::madvise(reinterpret_cast<void*>(bas), son - bas, MADV_DONTNEED);
}

}  // namespace

void acikGorunum() {
    QApplication::setStyle(new ZerdoStili);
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
    for (const QString& ad : QDir(klasor).entryList(QDir::Files)) {
        if (!ad.endsWith(QLatin1String(".ttf"))) continue;  // the licence lives beside them
        const QString yol = klasor + '/' + ad;
        // Our resources are stored uncompressed, so the font database reads them in place.
        const QResource kaynak(yol);
        const bool yerinde = kaynak.isValid() && kaynak.compressionAlgorithm() == QResource::NoCompression;
        const int kimlik = yerinde ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                         reinterpret_cast<const char*>(kaynak.data()), kaynak.size()))
                                   : QFontDatabase::addApplicationFont(yol);
        if (kimlik >= 0) ++kayitli;
        // Registering read every table of the file; drawing needs only a few glyphs, later.
        if (yerinde) yerindeBirak(kaynak.data(), kaynak.size());
    }
    if (kayitli > 0) {
        // Menus and dialogs too, at the desktop's size.
        QFont yazi = QApplication::font();
        yazi.setFamilies({QStringLiteral("Manrope")});
        QApplication::setFont(yazi);
    }
    return kayitli;
}

}  // namespace Gorunus
