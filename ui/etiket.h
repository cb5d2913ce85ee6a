#pragma once
// Text in the theme's colours: a plain-text label in a given font and colour, and recolouring a
// widget's text. Main thread only.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace etiket {
// A label of plain text; it wraps onto as many lines as it needs when `sarar`.
QLabel* yap(const QString& metin, const QFont& yazi, const QColor& renk, QWidget* ebeveyn, bool sarar = true);
// Makes `e` such a label.
void bicimle(QLabel* e, const QFont& yazi, const QColor& renk, bool sarar = true);
// Draws the widget's text (and its children's, unless they have their own) in `renk`.
void renklendir(QWidget* w, const QColor& renk);
}  // namespace etiket
