#include "yerlesim.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace Yerlesim {

namespace {

// How many times a return to the place from before the first correction is undone.
constexpr int geriAlmaSiniri = 3;

// The frame around the window: its own once drawn, before that the one around our other windows.
QMargins kenarlar(const QWidget* pencere) {
    QMargins kenar = pencere->windowHandle() ? pencere->windowHandle()->frameMargins() : QMargins();
    for (const QWindow* diger : QGuiApplication::topLevelWindows())
        if (kenar.isNull() && diger->isVisible()) kenar = diger->frameMargins();
    return kenar;
}

}  // namespace

std::optional<QPoint> sigdir(const QRect& alan, QPoint istenen, QSize cerceve) {
    if (alan.isEmpty()) return std::nullopt;
    // The far edge first, then the near one: where both cannot hold, the near one wins.
    auto eksen = [](int konum, int bas, int uzunluk, int boy) {
        return std::max(bas, std::min(konum, bas + uzunluk - boy));
    };
    return QPoint(eksen(istenen.x(), alan.x(), alan.width(), cerceve.width()),
                  eksen(istenen.y(), alan.y(), alan.height(), cerceve.height()));
}

QRect ekranAlani() {
    QList<QScreen*> ekranlar = QGuiApplication::screens();
    ekranlar.prepend(QGuiApplication::primaryScreen());
    for (const QScreen* ekran : std::as_const(ekranlar))
        if (ekran && !ekran->availableGeometry().isEmpty()) return ekran->availableGeometry();
    return {};
}

QSize cerceveBoyutu(const QWidget* pencere) { return pencere->size().grownBy(kenarlar(pencere)); }

void koy(QWidget* pencere, QPoint yer) {
    const auto sigan = sigdir(ekranAlani(), yer, cerceveBoyutu(pencere));
    if (!sigan) return;
    const QMargins kenar = kenarlar(pencere);
    pencere->setGeometry(QRect(*sigan + QPoint(kenar.left(), kenar.top()), pencere->size()));
}

void ortala(QWidget* pencere) {
    const QRect alan = ekranAlani();
    const QSize boyut = cerceveBoyutu(pencere);
    koy(pencere, {alan.x() + (alan.width() - boyut.width()) / 2, alan.y() + (alan.height() - boyut.height()) / 2});
}

EkrandaTut::EkrandaTut(QWidget* pencere) : QObject(pencere), pencere_(pencere) {
    pencere->winId();
    pencere->windowHandle()->installEventFilter(this);
}

void EkrandaTut::yerlestirildi(QPoint hedef) {
    yer_ = hedef;
    gosterildi_ = false;
    oncekiYer_.reset();
    koy(pencere_, hedef);
}

bool EkrandaTut::eventFilter(QObject* nesne, QEvent* olay) {
    const QWindow* pencere = pencere_->windowHandle();
    const QEvent::Type tur = olay->type();
    if (tur == QEvent::Expose && pencere->isExposed() && !gosterildi_) {
        // Shown, and the window manager has said where and with what frame.
        gosterildi_ = true;
        if (yer_ && pencere->frameGeometry().topLeft() != *yer_) {
            oncekiYer_ = pencere->frameGeometry().topLeft();
            geriAlmaHakki_ = geriAlmaSiniri;
            koy(pencere_, *yer_);
        }
    } else if ((tur == QEvent::Resize || tur == QEvent::Move) && gosterildi_ && pencere->isVisible()) {
        const QRect cerceve = pencere->frameGeometry();
        const auto sigan = sigdir(ekranAlani(), cerceve.topLeft(), cerceve.size());
        if (!sigan) return QObject::eventFilter(nesne, olay);
        if (yer_ && oncekiYer_ && cerceve.topLeft() == *oncekiYer_ && geriAlmaHakki_ > 0) {
            // The window manager's word on the place from before the correction, arriving after it
            // (seen under load): Qt takes it for the window's place and asks for it again with the
            // next resize. Put back, a few times at most, so as never to fight a window manager
            // that keeps the window there. Through the native window: the widget can still hold
            // the place asked for last, and would take the same request for no change.
            --geriAlmaHakki_;
            if (const auto geri = sigdir(ekranAlani(), *yer_, cerceve.size())) {
                const QMargins kenar = pencere->frameMargins();
                pencere_->windowHandle()->setPosition(*geri + QPoint(kenar.left(), kenar.top()));
            }
        } else if (*sigan == cerceve.topLeft()) {
            if (tur == QEvent::Move && cerceve.topLeft() != yer_) {
                yer_ = cerceve.topLeft();
                oncekiYer_.reset();  // moved elsewhere, by the user or the window manager
            }
        } else if (pencere->position().isNull() && yer_) {
            // Qt's stand-in place from before the window manager's word came back late (a window
            // at (0, 0) with its title bar above the screen): back to where it was last seen.
            koy(pencere_, *yer_);
        } else if (tur == QEvent::Resize) {
            koy(pencere_, *sigan);
        }
    }
    return QObject::eventFilter(nesne, olay);
}

}  // namespace Yerlesim
