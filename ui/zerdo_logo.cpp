/*
 * Paints the picture loaded once at construction across the whole widget rectangle, falling back
 * to centred "ZR" text in the theme's text colour when loading produced nothing.
 */
#include "zerdo_logo.h"

#include "cizim.h"
#include "tema.h"

#include <QPainter>

// Stretched, not letterboxed: callers pick a frame that fits.
ZerdoLogo::ZerdoLogo(QWidget* ebeveyn) : QWidget(ebeveyn), cizim_(cizim::yukle(QStringLiteral(":/zerdo-logo.pic"))) {}

void ZerdoLogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (cizim_) {
        cizim::ciz(p, *cizim_, QRectF(rect()));
        return;
    }
    p.setPen(Tema::metin);
    p.setFont(Tema::f(18, Tema::agir));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("ZR"));
}
