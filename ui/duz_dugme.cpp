#include "duz_dugme.h"

#include "tema.h"

#include <QPainter>
#include <cmath>

DuzDugme::DuzDugme(const QString& metin, const QFont& yazi, QWidget* ebeveyn) : OdakliDugme(ebeveyn) {
    setText(metin);
    setFont(yazi);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);  // repaint on enter and leave for the underline
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DuzDugme::sizeHint() const {
    const QFontMetricsF olcu(font());
    return {int(std::ceil(olcu.horizontalAdvance(text()))), int(std::ceil(olcu.height()))};
}

void DuzDugme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (isDown()) p.setOpacity(0.6);
    QFont yazi = font();
    yazi.setUnderline(underMouse());  // a hint that it is a link, not a label
    p.setFont(yazi);
    p.setPen(Tema::metin);
    p.drawText(rect(), Qt::AlignCenter, text());
    p.setOpacity(1);
    odakHalkasiCiz(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3);
}
