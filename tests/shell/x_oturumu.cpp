#include "x_oturumu.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace {

pid_t baslat(const std::vector<std::string>& komut, char** ortam,
             const posix_spawn_file_actions_t* eylemler = nullptr) {
    std::vector<char*> argv;
    for (const std::string& a : komut) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, argv[0], eylemler, nullptr, argv.data(), ortam) != 0) return -1;
    return pid;
}

void bitir(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// A property's format-32 values, empty when the window has none of that type.
std::vector<long> ozellik(Display* x, Window w, const char* ad, Atom tur) {
    Atom gelenTur;
    int bicim;
    unsigned long adet, kalan;
    unsigned char* veri = nullptr;
    std::vector<long> sonuc;
    if (XGetWindowProperty(x, w, XInternAtom(x, ad, False), 0, 1024, False, tur, &gelenTur, &bicim, &adet, &kalan,
                           &veri) == Success &&
        veri && bicim == 32) {
        // Format-32 data arrives as longs, whatever their size.
        const long* degerler = reinterpret_cast<const long*>(veri);
        sonuc.assign(degerler, degerler + adet);
    }
    if (veri) XFree(veri);
    return sonuc;
}

// What openbox's startup command prints once openbox is ready.
constexpr const char* hazir = "zerdo-openbox-hazir";

// A window may go between listing it and asking about it; Xlib's default handler would end the test.
int yoksay(Display*, XErrorEvent*) { return 0; }

}  // namespace

XOturumu::XOturumu() {
    // Xvfb writes the display's number to this pipe once it accepts clients.
    int boru[2];
    if (::pipe2(boru, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t eylemler;
    ::posix_spawn_file_actions_init(&eylemler);
    ::posix_spawn_file_actions_adddup2(&eylemler, boru[1], 3);
    ::posix_spawn_file_actions_addopen(&eylemler, 2, "/dev/null", O_WRONLY, 0);
    xvfb_ = baslat({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, environ, &eylemler);
    ::posix_spawn_file_actions_destroy(&eylemler);
    ::close(boru[1]);
    std::string numara;
    char c;
    while (::read(boru[0], &c, 1) == 1 && c != '\n') numara += c;
    ::close(boru[0]);
    if (xvfb_ < 0 || numara.empty()) throw std::runtime_error("Xvfb başlamadı");
    ad_ = ":" + numara;
    x_ = XOpenDisplay(ad_.c_str());
    if (!x_) throw std::runtime_error("X ekranına bağlanılamadı: " + ad_);
    XSetErrorHandler(yoksay);
    // Property changes tell of stacking and focus, substructure events of frames that move.
    XSelectInput(x_, DefaultRootWindow(x_), PropertyChangeMask | SubstructureNotifyMask);
    XSync(x_, False);

    std::vector<std::string> ortam;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) ortam.emplace_back(*e);
    ortam.push_back("DISPLAY=" + ad_);
    std::vector<char*> ortamGosterge;
    for (std::string& s : ortam) ortamGosterge.push_back(s.data());
    ortamGosterge.push_back(nullptr);
    // openbox claims the screen early in its start, but a window mapped before its event loop runs
    // can wait there unseen until some later event wakes it. Its startup command runs after its last
    // start-up step, just before the loop: that command's line on openbox's stdout says it is ready.
    if (::pipe2(boru, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_init(&eylemler);
    ::posix_spawn_file_actions_adddup2(&eylemler, boru[1], 1);
    ::posix_spawn_file_actions_addopen(&eylemler, 2, "/dev/null", O_WRONLY, 0);
    yonetici_ =
        baslat({"openbox", "--sm-disable", "--startup", "echo " + std::string(hazir)}, ortamGosterge.data(), &eylemler);
    ::posix_spawn_file_actions_destroy(&eylemler);
    ::close(boru[1]);
    // Kept open while openbox runs, so nothing it might print there ever fails.
    yoneticiCiktisi_ = boru[0];
    std::string satir;
    while (satir != hazir && ::read(yoneticiCiktisi_, &c, 1) == 1) satir = c == '\n' ? "" : satir + c;
    if (satir != hazir) throw std::runtime_error("openbox başlamadı");
}

XOturumu::~XOturumu() {
    if (x_) XCloseDisplay(x_);
    bitir(yonetici_);
    if (yoneticiCiktisi_ >= 0) ::close(yoneticiCiktisi_);
    bitir(xvfb_);
}

bool XOturumu::bekle(const std::function<bool()>& kosul, std::chrono::seconds sinir) {
    const auto son = std::chrono::steady_clock::now() + sinir;
    while (!kosul()) {
        const auto kalan =
            std::chrono::duration_cast<std::chrono::milliseconds>(son - std::chrono::steady_clock::now());
        if (kalan.count() <= 0) return false;
        if (!XPending(x_)) {
            pollfd baglanti = {ConnectionNumber(x_), POLLIN, 0};
            ::poll(&baglanti, 1, int(kalan.count()));
        }
        while (XPending(x_)) {
            XEvent olay;
            XNextEvent(x_, &olay);
        }
    }
    return true;
}

std::vector<XOturumu::Pencere> XOturumu::yigin() const {
    std::vector<Pencere> sonuc;
    for (long w : ozellik(x_, DefaultRootWindow(x_), "_NET_CLIENT_LIST_STACKING", XA_WINDOW))
        sonuc.push_back(Pencere(w));
    return sonuc;
}

XOturumu::Pencere XOturumu::etkin() const {
    const auto w = ozellik(x_, DefaultRootWindow(x_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return w.empty() ? 0 : Pencere(w.front());
}

XOturumu::Pencere XOturumu::sahibi(Pencere w) const {
    const auto s = ozellik(x_, w, "WM_TRANSIENT_FOR", XA_WINDOW);
    return s.empty() ? 0 : Pencere(s.front());
}

bool XOturumu::durumuVar(Pencere w, const char* durum) const {
    const auto durumlar = ozellik(x_, w, "_NET_WM_STATE", XA_ATOM);
    return std::count(durumlar.begin(), durumlar.end(), long(XInternAtom(x_, durum, False))) > 0;
}

bool XOturumu::turu(Pencere w, const char* tur) const {
    const auto turler = ozellik(x_, w, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    return std::count(turler.begin(), turler.end(), long(XInternAtom(x_, tur, False))) > 0;
}

bool XOturumu::cercevelendi(Pencere w) const { return ozellik(x_, w, "_NET_FRAME_EXTENTS", XA_CARDINAL).size() == 4; }

XOturumu::Dortgen XOturumu::cerceve(Pencere w) const {
    Window kok, cocuk;
    int x = 0, y = 0;
    unsigned genislik = 0, yukseklik = 0, kenar, derinlik;
    XGetGeometry(x_, w, &kok, &x, &y, &genislik, &yukseklik, &kenar, &derinlik);
    XTranslateCoordinates(x_, w, kok, 0, 0, &x, &y, &cocuk);
    auto kenarlar = ozellik(x_, w, "_NET_FRAME_EXTENTS", XA_CARDINAL);  // left, right, top, bottom
    kenarlar.resize(4, 0);
    return {x - kenarlar[0], y - kenarlar[2], long(genislik) + kenarlar[0] + kenarlar[1],
            long(yukseklik) + kenarlar[2] + kenarlar[3]};
}

XOturumu::Dortgen XOturumu::calismaAlani() const {
    auto alan = ozellik(x_, DefaultRootWindow(x_), "_NET_WORKAREA", XA_CARDINAL);
    alan.resize(4, 0);
    return {alan[0], alan[1], alan[2], alan[3]};
}
