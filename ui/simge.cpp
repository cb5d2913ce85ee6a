#include "simge.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace simge {

QPixmap ciz(const QString& ad, const QColor& renk, int boyut, qreal oran) {
    static QHash<QString, QPixmap> onbellek;
    const QString anahtar = ad + '|' + renk.name(QColor::HexArgb) + '|' + QString::number(boyut) + '|' +
                            QString::number(oran);
    if (auto bulunan = onbellek.constFind(anahtar); bulunan != onbellek.constEnd()) return *bulunan;

    QSvgRenderer cizim(":/simge/" + ad + ".svg");
    QPixmap sonuc;
    if (cizim.isValid()) {
        const int piksel = int(std::ceil(boyut * oran));
        QImage resim(piksel, piksel, QImage::Format_ARGB32_Premultiplied);
        resim.fill(Qt::transparent);
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        cizim.render(&p, QRectF(0, 0, piksel, piksel));
        // The drawings are black; only their coverage counts, the colour comes from the theme.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(resim.rect(), renk);
        p.end();
        sonuc = QPixmap::fromImage(resim);
        sonuc.setDevicePixelRatio(oran);
    }
    onbellek.insert(anahtar, sonuc);
    return sonuc;
}

}  // namespace simge
