#pragma once
// Where windows go on the screen: the usable area, frames placed by their top-left corner, and
// keeping the floating progress window where it was put and whole on the screen. Main thread
// only; sigdir is pure geometry.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QEvent;
class QWidget;

namespace Yerlesim {

// The top-left corner for a frame of size `cerceve` that asks to be at `istenen` inside the
// screen's usable area `alan`: moved just enough to be whole inside it; a frame larger than the
// area keeps its top and left edges in it, so the title bar stays on screen. Nothing when the area
// is empty: a screen whose geometry is not known yet gives no place to aim at.
std::optional<QPoint> sigdir(const QRect& alan, QPoint istenen, QSize cerceve);

// The usable area (without panels) of the screen windows are placed on: the primary screen's, or,
// while that has no geometry (Qt's stand-in before the display's outputs are known, or while they
// change), the first screen's that has one. Empty when none has.
QRect ekranAlani();
// The window's size with the frame the window manager draws around it: its own once drawn, before
// that the one around our other windows (all are decorated alike), else none.
QSize cerceveBoyutu(const QWidget* pencere);
// Puts the window's frame, title bar included, at `yer`, fitted into the screen. The window's own
// position is asked for, as far as the frame is known: a position given for the frame is taken
// by Qt and window managers for the frame's or for the window's depending on when it is given.
void koy(QWidget* pencere, QPoint yer);
// Centres the window on the screen; without a screen to aim at, the window manager places it.
void ortala(QWidget* pencere);

// Keeps a window where it was put and whole on the screen. Between its mapping and the window
// manager's word on where it went, Qt takes the window to be at (0, 0), and a resize in that moment
// asks for (0, 0) (rows arriving with the first jobs do just that), and that stand-in place can
// come back even after the window manager's word; so once the window is first shown the place is
// asked for again, now with the frame known, and a later move to the stand-in place is undone, as
// is, a few times, a return to where the frame stood before that (the window manager's earlier word
// arriving late).
// Growing taller later moves it up no more than needed; the user's own moves stay. Made with the window as its parent, it installs
// itself on the window's native window.
class EkrandaTut : public QObject {
public:
    explicit EkrandaTut(QWidget* pencere);
    // The window is about to be shown, its frame's top-left corner meant to be at `hedef`.
    void yerlestirildi(QPoint hedef);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* const pencere_;
    std::optional<QPoint> yer_;        // where its frame was put, then where it was last seen whole on the screen
    bool gosterildi_ = false;          // its position on the screen is known
    std::optional<QPoint> oncekiYer_;  // where its frame stood when shown, if it was then put right
    int geriAlmaHakki_ = 0;            // how many more times a return to that place is undone
};

}  // namespace Yerlesim
