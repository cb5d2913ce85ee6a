#include "cizgi.h"

#include "erisim.h"
#include "tema.h"

#include <QPainter>

Cizgi::Cizgi(QWidget* ebeveyn, Qt::Orientation yon) : QWidget(ebeveyn) {
    erisim::rolVer(this, QAccessible::Separator);
    if (yon == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void Cizgi::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Tema::cizgi); }
