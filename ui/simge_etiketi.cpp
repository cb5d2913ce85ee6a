#include "simge_etiketi.h"

#include "simge.h"

#include <QPainter>

SimgeEtiketi::SimgeEtiketi(const QString& ad, const QColor& renk, int boyut, QWidget* ebeveyn)
    : QWidget(ebeveyn), ad_(ad), renk_(renk), boyut_(boyut) {}

void SimgeEtiketi::setSimge(const QString& ad, const QColor& renk) {
    if (ad == ad_ && renk == renk_) return;
    ad_ = ad;
    renk_ = renk;
    update();
}

void SimgeEtiketi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap resim = simge::ciz(ad_, renk_, boyut_, devicePixelRatioF());
    p.drawPixmap(QPointF((width() - boyut_) / 2.0, (height() - boyut_) / 2.0), resim);
}
