#include "cizim.h"

#include <QPainter>

namespace cizim {

std::optional<QPicture> yukle(const QString& yol) {
    QPicture resim;
    if (!resim.load(yol) || resim.boundingRect().isEmpty()) return std::nullopt;
    return resim;
}

void ciz(QPainter& p, const QPicture& resim, const QRectF& cerceve) {
    const QRect kaynak = resim.boundingRect();
    p.save();
    p.translate(cerceve.topLeft());
    p.scale(cerceve.width() / kaynak.width(), cerceve.height() / kaynak.height());
    p.translate(-kaynak.topLeft());
    p.drawPicture(0, 0, resim);
    p.restore();
}

}  // namespace cizim
