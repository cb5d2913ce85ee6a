#include "kisalan_etiket.h"

#include "tema.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

KisalanEtiket::KisalanEtiket(Qt::TextElideMode kip, const QFont& yazi, QWidget* ebeveyn) : QWidget(ebeveyn), kip_(kip) {
    setFont(yazi);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void KisalanEtiket::setMetin(const QString& bas, const QString& kisalan, const QString& son) {
    if (bas == bas_ && kisalan == kisalan_ && son == son_) return;
    bas_ = bas;
    kisalan_ = kisalan;
    son_ = son;
    setToolTip(gosterilen() == metin() ? QString() : metin());
    updateGeometry();
    update();
}

QString KisalanEtiket::gosterilen() const {
    const QFontMetrics olcu(font());
    const QString tam = metin();
    if (olcu.horizontalAdvance(tam) <= width()) return tam;
    const int kalan = width() - olcu.horizontalAdvance(bas_) - olcu.horizontalAdvance(son_);
    return bas_ + olcu.elidedText(kisalan_, kip_, std::max(kalan, 0)) + son_;
}

QSize KisalanEtiket::sizeHint() const {
    const QFontMetrics olcu(font());
    return {olcu.horizontalAdvance(metin()), olcu.height()};
}

QSize KisalanEtiket::minimumSizeHint() const {
    const QFontMetrics olcu(font());
    return {olcu.horizontalAdvance(bas_ + "…" + son_), olcu.height()};
}

void KisalanEtiket::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Tema::metin);
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, gosterilen());
}
