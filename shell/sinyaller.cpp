#include "sinyaller.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

namespace {

constexpr std::array sinyaller = {SIGINT, SIGTERM, SIGHUP};
int boru[2] = {-1, -1};  // the handler writes the signal's number into boru[1]

void isleyici(int sinyal) {
    // Only async-signal-safe work here: one byte into the socket, read on the main thread.
    const int eskiHata = errno;
    const char bayt = static_cast<char>(sinyal);
    [[maybe_unused]] ssize_t yazilan = ::write(boru[1], &bayt, 1);
    errno = eskiHata;
}

}  // namespace

Sinyaller::Sinyaller(std::function<void(int)> geldi, QObject* ebeveyn) : QObject(ebeveyn), geldi_(std::move(geldi)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, boru) != 0)
        return;  // signals keep their default
    okuyucu_ = new QSocketNotifier(boru[0], QSocketNotifier::Read, this);
    connect(okuyucu_, &QSocketNotifier::activated, this, [this] {
        char bayt;
        while (::read(boru[0], &bayt, 1) == 1) geldi_(bayt);
    });
    struct sigaction eylem = {};
    eylem.sa_handler = isleyici;
    sigemptyset(&eylem.sa_mask);
    eylem.sa_flags = SA_RESTART;
    for (int sinyal : sinyaller) ::sigaction(sinyal, &eylem, nullptr);
}

Sinyaller::~Sinyaller() {
    if (!okuyucu_) return;
    for (int sinyal : sinyaller) std::signal(sinyal, SIG_DFL);
    delete okuyucu_;
    ::close(boru[0]);
    ::close(boru[1]);
    boru[0] = boru[1] = -1;
}
