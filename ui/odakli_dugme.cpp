#include "odakli_dugme.h"

#include "tema.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

bool girisTusuMu(const QKeyEvent* olay) {
    const bool tus = olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
    return tus && (olay->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

OdakliDugme::OdakliDugme(QWidget* ebeveyn) : QAbstractButton(ebeveyn) { setFocusPolicy(Qt::TabFocus); }

void OdakliDugme::odakHalkasiCiz(QPainter& p, const QRectF& alan, qreal yaricap) const {
    if (!odakHalkasiVar()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(1);
    p.setPen(QPen(Tema::soluk, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(alan, yaricap, yaricap);
    p.restore();
}

bool OdakliDugme::event(QEvent* olay) {
    // A focused button takes Return before the window's shortcuts (the progress window's "Kapat").
    if (olay->type() == QEvent::ShortcutOverride && girisTusuMu(static_cast<QKeyEvent*>(olay))) {
        olay->accept();
        return true;
    }
    return QAbstractButton::event(olay);
}

void OdakliDugme::keyPressEvent(QKeyEvent* olay) {
    // A window gives its first button the focus unasked; the first key shows where it is.
    if (!klavyeyle_) {
        klavyeyle_ = true;
        update();
    }
    if (girisTusuMu(olay)) {
        if (!olay->isAutoRepeat()) click();
        return;
    }
    QAbstractButton::keyPressEvent(olay);
}

void OdakliDugme::focusInEvent(QFocusEvent* olay) {
    switch (olay->reason()) {
    case Qt::ActiveWindowFocusReason:  // a window opening, or coming back as it was
    case Qt::PopupFocusReason: break;
    case Qt::MouseFocusReason:
    case Qt::MenuBarFocusReason: klavyeyle_ = false; break;
    default:  // Tab, Shift+Tab, a shortcut, or our code following the keyboard
        klavyeyle_ = true;
    }
    QAbstractButton::focusInEvent(olay);
}

void OdakliDugme::odagiDevral(const OdakliDugme& onceki) {
    const bool klavyeyle = onceki.klavyeyle_;  // before it loses the focus, and with it its look
    setFocus(Qt::OtherFocusReason);
    klavyeyle_ = klavyeyle;
    update();
}

void OdakliDugme::focusOutEvent(QFocusEvent* olay) {
    if (olay->reason() != Qt::ActiveWindowFocusReason && olay->reason() != Qt::PopupFocusReason) klavyeyle_ = false;
    QAbstractButton::focusOutEvent(olay);
}
