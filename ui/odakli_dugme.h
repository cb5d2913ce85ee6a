#pragma once
// The base of our own buttons: it shows where the keyboard is with the theme's focus ring once the
// keyboard is in use (Space, Return and Enter press the button that has the focus), and takes the
// focus from the keyboard only, never from a click. Main thread only.

#include <QAbstractButton>

class QPainter;

class OdakliDugme : public QAbstractButton {
    Q_OBJECT
public:
    explicit OdakliDugme(QWidget* ebeveyn = nullptr);

    // Whether the focus ring is due: the focus is here and came from the keyboard (Tab, a shortcut,
    // a move of ours), or a key was pressed since.
    bool odakHalkasiVar() const { return hasFocus() && klavyeyle_; }
    // Takes the keyboard focus from `onceki`, the button this one replaces, with its look: a
    // focus our code moves is no keyboard user's unless it was before.
    void odagiDevral(const OdakliDugme& onceki);

protected:
    // Draws the theme's focus ring along `alan`, a rounded rectangle of radius `yaricap`, when due.
    void odakHalkasiCiz(QPainter& p, const QRectF& alan, qreal yaricap) const;

    bool event(QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void focusInEvent(QFocusEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;

private:
    bool klavyeyle_ = false;  // the keyboard brought the focus here or was used since
};
