#pragma once
// Our drawings (the logo, the icons) as recorded vector pictures, built from their SVG sources at
// build time, and their drawing into any frame. Main thread only.

#include <QPicture>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

namespace cizim {
// The drawing stored under the resource path `yol`, or nothing when it is missing or unreadable.
std::optional<QPicture> yukle(const QString& yol);
// Draws `resim` stretched to fill `cerceve`.
void ciz(QPainter& p, const QPicture& resim, const QRectF& cerceve);
}  // namespace cizim
