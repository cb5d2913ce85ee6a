#include "etiket.h"

#include <QLabel>

namespace etiket {

QLabel* yap(const QString& metin, const QFont& yazi, const QColor& renk, QWidget* ebeveyn, bool sarar) {
    auto* e = new QLabel(metin, ebeveyn);
    bicimle(e, yazi, renk, sarar);
    return e;
}

void bicimle(QLabel* e, const QFont& yazi, const QColor& renk, bool sarar) {
    e->setFont(yazi);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(sarar);
    renklendir(e, renk);
}

void renklendir(QWidget* w, const QColor& renk) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, renk);
    w->setPalette(p);
}

}  // namespace etiket
