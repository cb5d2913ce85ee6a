#include "rozet.h"

#include "tema.h"

#include <QPainter>
#include <cmath>

Rozet::Rozet(QWidget* ebeveyn) : QWidget(ebeveyn) {
    setFont(Tema::f(9, QFont::Bold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Rozet::setEtiket(const QString& etiket) {
    metin_ = etiket.toUpper();  // Unicode's default mapping, not the Turkish locale's
    updateGeometry();
    update();
}

QSize Rozet::sizeHint() const {
    const QFontMetricsF olcu(font());
    return {int(std::ceil(olcu.horizontalAdvance(metin_) + 10)), int(std::ceil(olcu.height() + 4))};
}

void Rozet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Tema::cizgi, 1));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(Tema::soluk);
    p.drawText(rect(), Qt::AlignCenter, metin_);
}
