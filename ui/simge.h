#pragma once
// Our monochrome icons, named after the meanings the windows use ("clock", "archivebox",
// "checkmark.circle.fill"…), tinted with a theme colour and drawn on first use. Main thread only.

#include <QColor>
#include <QPixmap>
#include <QString>

namespace simge {
// The icon `ad` in `renk`, `boyut` device-independent pixels square, for a screen of pixel ratio
// `oran`. Cached; an unknown name gives an empty pixmap.
QPixmap ciz(const QString& ad, const QColor& renk, int boyut, qreal oran);
}  // namespace simge
