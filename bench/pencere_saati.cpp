// Times a program from its start to its first window mapped on the X display, and reads its
// resident memory one second later; then ends it with SIGTERM. Prints "<milliseconds> <kB>".
//   pencere-saati PROGRAM [ARGUMENT…]
// Run it under an X server with a window manager: the first map that is not override-redirect is
// the frame of the program's first window.
#include <X11/Xlib.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <ratio>
#include <string>
#include <thread>

namespace {

long yerlesikBellek(pid_t pid) {
    std::ifstream durum("/proc/" + std::to_string(pid) + "/status");
    for (std::string satir; std::getline(durum, satir);)
        if (satir.rfind("VmRSS:", 0) == 0) return std::stol(satir.substr(6));
    return -1;
}

int bitir(pid_t pid, int sonuc) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    return sonuc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Kullanım: pencere-saati PROGRAM [ARGÜMAN…]\n");
        return 2;
    }
    Display* ekran = XOpenDisplay(nullptr);
    if (!ekran) {
        std::fprintf(stderr, "X ekranı açılamadı (DISPLAY?)\n");
        return 2;
    }
    XSelectInput(ekran, DefaultRootWindow(ekran), SubstructureNotifyMask);
    XSync(ekran, False);

    const auto baslangic = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ConnectionNumber(ekran));
        ::execvp(argv[1], argv + 1);
        ::_exit(127);
    }
    constexpr auto sinir = std::chrono::seconds(60);
    for (bool eslendi = false; !eslendi;) {
        while (!eslendi && XPending(ekran)) {
            XEvent olay;
            XNextEvent(ekran, &olay);
            eslendi = olay.type == MapNotify && !olay.xmap.override_redirect;
        }
        if (eslendi) break;
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s bir pencere göstermeden bitti\n", argv[1]);
            return 1;
        }
        if (std::chrono::steady_clock::now() - baslangic > sinir) {
            std::fprintf(stderr, "%s 60 saniyede bir pencere göstermedi\n", argv[1]);
            return bitir(pid, 1);
        }
        pollfd baglanti = {ConnectionNumber(ekran), POLLIN, 0};
        ::poll(&baglanti, 1, 100);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - baslangic).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long kb = yerlesikBellek(pid);
    std::printf("%.1f %ld\n", ms, kb);
    return bitir(pid, 0);
}
