/*
 * Sizes the button from its label's font metrics plus fixed padding, then paints a rounded shape
 * of radius 7: dark fill with white text when primary, card fill with a 1 px line border
 * otherwise, with the focus ring drawn last over both.
 */
#include "zerdo_dugme.h"

#include "tema.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr qreal yaricap = 7;
}

ZerdoDugme::ZerdoDugme(const QString& metin, bool birincil, bool kucuk, QWidget* ebeveyn)
    : OdakliDugme(ebeveyn), birincil_(birincil), kucuk_(kucuk) {
    setText(metin);
    setFont(Tema::f(kucuk ? 11 : 12.5, QFont::DemiBold));
    // With the fixed policy and minimumSizeHint equal to sizeHint, layouts keep the button exactly
    // at its text-derived size.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

qreal ZerdoDugme::opaklik() const { return isDown() ? 0.75 : 1.0; }

QSize ZerdoDugme::sizeHint() const {
    const QFontMetricsF olcu(font());
    const qreal yatay = kucuk_ ? 10 : 16, dikey = kucuk_ ? 4 : 7;
    // Padding is added on both sides: a normal label 60 px wide with font height 17 gives 60 + 32
    // = 92 by 17 + 14 = 31.
    return {int(std::ceil(olcu.horizontalAdvance(text()) + 2 * yatay)), int(std::ceil(olcu.height() + 2 * dikey))};
}

void ZerdoDugme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(opaklik());
    // The 1 px border lies inside the button's rectangle.
    QPainterPath sekil;
    sekil.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), yaricap, yaricap);
    p.fillPath(sekil, birincil_ ? Tema::metin : Tema::kart);
    if (!birincil_) {
        p.setPen(QPen(Tema::cizgi, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(sekil);
    }
    p.setPen(birincil_ ? QColor(Qt::white) : Tema::metin);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
    // The ring is inset 2 px and its radius reduced by 2 so its corners stay parallel to the
    // button's outline.
    odakHalkasiCiz(p, QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), yaricap - 2);
}
