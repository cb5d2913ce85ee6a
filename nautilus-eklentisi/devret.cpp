// The hand-off: the application's service started with the selection on its standard input.

#include "nautilus_eklentisi.h"

#include <sys/mman.h>
#include <unistd.h>
#include <cerrno>

namespace {

// An unnamed file in memory holding `veri`, read from its start; -1 when it cannot be made.
// Written whole before the program starts, so the file manager never waits for the program to
// read (a pipe would block it once the selection outgrew the pipe's buffer), and no other
// process can open it: it has no name and is handed over as a descriptor only.
int bellekDosyasi(const std::string& veri) {
    const int fd = ::memfd_create("zerdo-secim", MFD_CLOEXEC);
    if (fd < 0) return -1;
    for (std::size_t yazilan = 0; yazilan < veri.size();) {
        const ssize_t n = ::write(fd, veri.data() + yazilan, veri.size() - yazilan);
        if (n > 0) {
            yazilan += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::string NautilusEklentisi::girdi(const std::vector<std::string>& yollar) {
    std::string sonuc;
    for (const auto& yol : yollar) {
        sonuc += yol;
        sonuc += '\0';
    }
    return sonuc;
}

bool NautilusEklentisi::devret(const char* servis, const std::vector<std::string>& yollar) {
    const int fd = bellekDosyasi(girdi(yollar));
    if (fd < 0) return false;
    const char* argv[] = {"zerdo-arsiv", servis, "--girdiden", nullptr};
    // Detached, as a launch from the desktop is (GLib reaps the intermediate child): the file
    // manager neither waits for the program nor has to reap it, and the program outlives a file
    // manager that quits. The descriptor becomes the program's standard input (the child's copy
    // is made without close-on-exec); ours is closed at once.
    const gboolean basladi = g_spawn_async_with_fds(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_SEARCH_PATH,
                                                    nullptr, nullptr, nullptr, fd, -1, -1, nullptr);
    ::close(fd);
    return basladi;
}
