#pragma once
// An X display of a test's own (Xvfb) with a real window manager (openbox) on it, and what the
// window manager says about the windows: stacking order, the active window, frames, states.
// For tests of what only a window manager decides: which window is above which, where it is.

#include <sys/types.h>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct _XDisplay;

// Xlib's own header stays in the .cpp: its macros (None, Bool, Status…) break other headers.
class XOturumu {
public:
    using Pencere = unsigned long;  // an X window id; 0 is none
    struct Dortgen {
        long x = 0, y = 0, genislik = 0, yukseklik = 0;
        long sag() const { return x + genislik; }
        long alt() const { return y + yukseklik; }
    };

    // Starts Xvfb (1280 × 800) and openbox, and returns once the window manager's event loop runs. Throws
    // std::runtime_error when either cannot start.
    XOturumu();
    ~XOturumu();
    XOturumu(const XOturumu&) = delete;
    XOturumu& operator=(const XOturumu&) = delete;

    // ":N", for the DISPLAY of the programs under test.
    const std::string& ekranAdi() const { return ad_; }

    // Waits until `kosul` holds, checking it again after every change the window manager announces
    // on the root window (properties, frames mapped and moved); false when it still does not hold
    // after `sinir`.
    bool bekle(const std::function<bool()>& kosul, std::chrono::seconds sinir = std::chrono::seconds(60));

    // The managed windows, bottom to top.
    std::vector<Pencere> yigin() const;
    Pencere etkin() const;
    // WM_TRANSIENT_FOR, or 0.
    Pencere sahibi(Pencere w) const;
    bool durumuVar(Pencere w, const char* durum) const;  // an atom of _NET_WM_STATE
    bool turu(Pencere w, const char* tur) const;         // an atom of _NET_WM_WINDOW_TYPE
    // Whether the window manager has framed the window (and said how).
    bool cercevelendi(Pencere w) const;
    // The window's frame on the screen (the window plus the decoration the manager drew).
    Dortgen cerceve(Pencere w) const;
    // The work area of the first desktop.
    Dortgen calismaAlani() const;

private:
    pid_t xvfb_ = -1, yonetici_ = -1;
    int yoneticiCiktisi_ = -1;  // openbox's stdout
    std::string ad_;
    _XDisplay* x_ = nullptr;
};
