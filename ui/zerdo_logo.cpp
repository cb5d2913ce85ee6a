#include "zerdo_logo.h"

#include "tema.h"

#include <QPainter>
#include <QSvgRenderer>

ZerdoLogo::ZerdoLogo(QWidget* ebeveyn) : QWidget(ebeveyn) {
    auto cizim = std::make_unique<QSvgRenderer>(QStringLiteral(":/zerdo-logo.svg"));
    if (cizim->isValid()) {
        cizim->setAspectRatioMode(Qt::IgnoreAspectRatio);  // callers pick a frame that fits
        cizim_ = std::move(cizim);
    }
}

ZerdoLogo::~ZerdoLogo() = default;

void ZerdoLogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (cizim_) {
        cizim_->render(&p, QRectF(rect()));
        return;
    }
    p.setPen(Tema::metin);
    p.setFont(Tema::f(18, Tema::agir));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("ZR"));
}
