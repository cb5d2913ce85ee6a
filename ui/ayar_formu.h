#pragma once
// The shape of every settings tab: a form (labels right-aligned on the left, controls on the
// right), 20 px from every edge and held at the top-left, with room for notes under it.
// Main thread only.

#include <QColor>
#include <QFormLayout>
#include <QWidget>

class QLabel;

namespace ayarFormu {
// A form laid out on `sayfa`.
QFormLayout* kur(QWidget* sayfa);
// Puts `parca` under the form, 14 px below what is there.
void altinaEkle(QWidget* sayfa, QWidget* parca);
// A note in small wrapping text of the given colour.
QLabel* notEtiketi(const QString& metin, const QColor& renk, QWidget* ebeveyn);
}  // namespace ayarFormu
