/*
 * Paints a thin rounded bar itself while keeping QProgressBar's whole-per-cent value in step for
 * screen readers; setDeger clamps the fraction, skips repeats and repaints.
 */
#include "ilerleme_cubugu.h"

#include "tema.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

IlerlemeCubugu::IlerlemeCubugu(QWidget* ebeveyn) : QProgressBar(ebeveyn) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("İlerleme"));
}

void IlerlemeCubugu::setDeger(double deger) {
    deger = std::clamp(deger, 0.0, 1.0);
    if (deger == deger_) return;
    deger_ = deger;
    setValue(int(std::lround(deger * 100)));
    update();
}

void IlerlemeCubugu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal r = height() / 2.0;
    p.setBrush(Tema::cizgi);
    p.drawRoundedRect(QRectF(rect()), r, r);
    // At zero only the track is drawn.
    if (deger_ <= 0) return;
    p.setBrush(Tema::metin);
    // The fill is at least 2r wide, so any nonzero fraction shows a full rounded cap: with the
    // fixed 4-pixel height, r is 2 and the fill is at least 4 pixels.
    p.drawRoundedRect(QRectF(0, 0, std::max(width() * deger_, 2 * r), height()), r, r);
}
