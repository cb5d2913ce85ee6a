#include "simge.h"

#include "cizim.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace simge {

QPixmap ciz(const QString& ad, const QColor& renk, int boyut, qreal oran) {
    static QHash<QString, QPixmap> onbellek;
    const QString anahtar =
        ad + '|' + renk.name(QColor::HexArgb) + '|' + QString::number(boyut) + '|' + QString::number(oran);
    if (auto bulunan = onbellek.constFind(anahtar); bulunan != onbellek.constEnd()) return *bulunan;

    const std::optional<QPicture> resim = cizim::yukle(":/simge/" + ad + ".pic");
    QPixmap sonuc;
    if (resim) {
        const int piksel = int(std::ceil(boyut * oran));
        QImage tuval(piksel, piksel, QImage::Format_ARGB32_Premultiplied);
        tuval.fill(Qt::transparent);
        QPainter p(&tuval);
        p.setRenderHint(QPainter::Antialiasing);
        cizim::ciz(p, *resim, QRectF(0, 0, piksel, piksel));
        // The drawings are black; only their coverage counts, the colour comes from the theme.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(tuval.rect(), renk);
        p.end();
        sonuc = QPixmap::fromImage(tuval);
        sonuc.setDevicePixelRatio(oran);
    }
    onbellek.insert(anahtar, sonuc);
    return sonuc;
}

}  // namespace simge
