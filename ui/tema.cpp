#include "tema.h"

#include <QGuiApplication>
#include <QScreen>

namespace Tema {

QFont f(qreal boyut, QFont::Weight agirlik) {
    QFont yazi(QStringLiteral("Manrope"));
    yazi.setWeight(agirlik);
    // Qt sizes fonts in points of the screen's logical DPI; the windows' sizes are pixels.
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const qreal dpi = ekran ? ekran->logicalDotsPerInchY() : 96.0;
    yazi.setPointSizeF(boyut * 72.0 / dpi);
    return yazi;
}

}  // namespace Tema
