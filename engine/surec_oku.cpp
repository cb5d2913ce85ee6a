// The reading loop of a Surec run: feeds standard inputs, reads progress and error text, and
// wakes for cancellation and for the children's end. It blocks in poll only.
#include "surec.h"

#include "motor.h"
#include "surec_cocuk.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

namespace {

constexpr auto kesinOldurmeSuresi = std::chrono::seconds(2);

void kapat(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Writes what the socket takes now; closes it once all is written or the child has gone.
void besle(SurecCocugu& c) {
    while (!c.yazilacak.empty()) {
        ssize_t yazilan = ::send(c.girdiYaz, c.yazilacak.data(), c.yazilacak.size(), MSG_NOSIGNAL);
        if (yazilan > 0) {
            c.yazilacak.remove_prefix(static_cast<std::size_t>(yazilan));
            continue;
        }
        if (yazilan < 0 && errno == EINTR) continue;
        if (yazilan < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        break;  // the child closed its input: what it did not read, it does not want
    }
    kapat(c.girdiYaz);
}

}  // namespace

void Surec::oku(std::vector<SurecCocugu>& cocuklar, int uyanma, const std::atomic<bool>& bitti,
                const std::function<void(double)>& ilerleme) {
    using saat = std::chrono::steady_clock;
    std::optional<saat::time_point> oldurmeZamani;  // set once cancelled; SIGKILL when it passes
    bool olduruldu = false;
    char tampon[65536];
    std::vector<pollfd> fds;
    std::vector<std::pair<SurecCocugu*, int*>> kimin;  // the child and field behind fds[i + 1]
    for (;;) {
        fds.assign(1, {uyanma, POLLIN, 0});
        kimin.clear();
        bool okunacak = false;
        for (auto& c : cocuklar) {
            for (int* fd : {&c.cikisOku, &c.hataOku, &c.girdiYaz, &c.bitisOku}) {
                if (*fd < 0) continue;
                okunacak = okunacak || fd != &c.girdiYaz;
                fds.push_back({*fd, static_cast<short>(fd == &c.girdiYaz ? POLLOUT : POLLIN), 0});
                kimin.emplace_back(&c, fd);
            }
        }
        if (!okunacak && bitti) return;

        int sure = -1;
        if (oldurmeZamani && !olduruldu) {
            auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(*oldurmeZamani - saat::now());
            sure = static_cast<int>(std::max<long long>(0, kalan.count()) + 1);
        }
        int n = ::poll(fds.data(), fds.size(), sure);
        if (n < 0 && errno != EINTR)
            throw MotorHatasi::hata("İşlem tamamlanamadı: " +
                                    Motor::sistemHatasi(std::error_code(errno, std::generic_category())));
        if (oldurmeZamani && !olduruldu && saat::now() >= *oldurmeZamani) {
            oldur(SIGKILL);
            olduruldu = true;
        }
        if (n <= 0) continue;
        if (fds[0].revents) {
            while (::read(uyanma, tampon, sizeof tampon) > 0) {}
            if (!oldurmeZamani && iptalEdildi()) oldurmeZamani = saat::now() + kesinOldurmeSuresi;
        }
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (!fds[i].revents) continue;
            auto [c, fd] = kimin[i - 1];
            if (fd == &c->girdiYaz) {
                besle(*c);
                continue;
            }
            if (fd == &c->bitisOku) {  // the child has ended; it is reaped after the loop
                kapat(*fd);
                continue;
            }
            ssize_t okunan = ::read(*fd, tampon, sizeof tampon);
            if (okunan < 0 && errno == EINTR) continue;
            if (okunan <= 0) {  // end of data (or a broken pipe, which ends it too)
                kapat(*fd);
                continue;
            }
            // Bytes as they come: a name in 7zz's message need not be UTF-8, and a chunk may end
            // inside a character. The text is repaired only where it is shown.
            std::string_view parca(tampon, static_cast<std::size_t>(okunan));
            if (c->ciktiTut && fd == &c->cikisOku) {  // a listing: names are bytes, kept as they came
                if (c->alici)
                    (*c->alici)(parca);
                else
                    c->cikti.append(parca);
                continue;
            }
            const bool hataAkisi = fd == &c->hataOku;
            if (hataAkisi) c->metin.ekle(parca);
            if (hataAkisi == c->ilerlemeHatada && ilerleme)
                if (auto oran = ilerlemeOku(parca)) ilerleme(*oran);
        }
    }
}
