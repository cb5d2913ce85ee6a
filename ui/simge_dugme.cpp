#include "simge_dugme.h"

#include "simge.h"

#include <QPainter>

SimgeDugme::SimgeDugme(const QString& ad, const QColor& renk, int boyut, const QString& ipucu, QWidget* ebeveyn)
    : OdakliDugme(ebeveyn), ad_(ad), renk_(renk), boyut_(boyut) {
    setToolTip(ipucu);
    setAccessibleName(ipucu);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SimgeDugme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (isDown()) p.setOpacity(0.6);
    const QPixmap resim = simge::ciz(ad_, renk_, boyut_, devicePixelRatioF());
    p.drawPixmap(QPointF((width() - boyut_) / 2.0, (height() - boyut_) / 2.0), resim);
    p.setOpacity(1);
    odakHalkasiCiz(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4);
}
