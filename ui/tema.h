#pragma once
// The palette and the typeface of every window. Constants and one font function; no state.
// f() needs the QGuiApplication; call it on the main thread.

#include <QColor>
#include <QFont>

namespace Tema {

inline const QColor zemin = QColor::fromRgbF(0.955f, 0.955f, 0.963f);  // main window background
inline const QColor kart = QColor::fromRgbF(1, 1, 1);                  // other windows, bars, rows
inline const QColor cizgi = QColor::fromRgbF(0.87f, 0.87f, 0.89f);     // hairlines and borders
inline const QColor metin = QColor::fromRgbF(0.08f, 0.085f, 0.10f);    // text, primary fill
inline const QColor soluk = QColor::fromRgbF(0.42f, 0.43f, 0.47f);     // secondary text and icons
inline const QColor yesil = QColor::fromRgbF(0.10f, 0.52f, 0.30f);     // success
inline const QColor kirmizi = QColor::fromRgbF(0.78f, 0.18f, 0.16f);   // failure
inline const QColor turuncu = QColor::fromRgbF(0.72f, 0.42f, 0.05f);   // warnings

// The one weight the scale has beyond Qt's names: the monogram's "heavy".
inline constexpr QFont::Weight agir = QFont::ExtraBold;

// "Manrope" at `boyut` device-independent pixels (the sizes the windows are drawn in) and the
// given weight.
QFont f(qreal boyut, QFont::Weight agirlik = QFont::Normal);

}  // namespace Tema
