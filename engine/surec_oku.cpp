// The reading loop of a Surec run: feeds standard inputs, reads progress and error text, and
// wakes for cancellation and for the children's end. It blocks in poll only.
//
// Progress and error text are read in batches: a child's stream is first read okumaAraligi
// after the run starts and then at most once every okumaAraligi, so a short run never wakes us
// for what it writes (each wake-up costs two context switches, many times what the reading
// does), while a progress bar still moves 20 times a second. Once the child has ended, its
// streams are read to their end at once. A stream that shows heavy output is read as it comes
// from then on, so that its child never waits long for room in the pipe. A listing is always
// read as it comes.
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
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr auto kesinOldurmeSuresi = std::chrono::seconds(2);
constexpr auto okumaAraligi = std::chrono::milliseconds(50);
// A read of this much or more: the stream is busy.
constexpr std::size_t yogunOkuma = 4096;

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
    std::optional<double> sonIlerleme;  // only a change is reported
    char tampon[65536];
    std::vector<pollfd> fds;
    std::vector<std::pair<SurecCocugu*, int*>> kimin;  // the child and field behind fds[i + 1]
    // When each child's output (when not a listing) and error streams are read next; a time
    // point of zero: as they come.
    std::vector<std::pair<saat::time_point, saat::time_point>> siradaki(
        cocuklar.size(), {saat::now() + okumaAraligi, saat::now() + okumaAraligi});
    auto okumaZamani = [&](SurecCocugu& c, int* fd) -> saat::time_point* {
        auto& [cikis, hata] = siradaki[static_cast<std::size_t>(&c - cocuklar.data())];
        if (fd == &c.hataOku) return &hata;
        if (fd == &c.cikisOku && !c.ciktiTut) return &cikis;
        return nullptr;
    };
    for (;;) {
        fds.assign(1, {uyanma, POLLIN, 0});
        kimin.clear();
        bool okunacak = false;
        std::optional<saat::time_point> uyanis;  // when the next stream waiting its turn is due
        const auto simdi = saat::now();
        for (auto& c : cocuklar) {
            // The end descriptors close as the ends are seen; without them `bitti` tells.
            const bool bitmis = c.bitisOku < 0 && bitti;
            for (int* fd : {&c.cikisOku, &c.hataOku, &c.girdiYaz, &c.bitisOku}) {
                if (*fd < 0) continue;
                okunacak = okunacak || fd != &c.girdiYaz;
                if (const saat::time_point* zaman = okumaZamani(c, fd); zaman && !bitmis && simdi < *zaman) {
                    uyanis = std::min(uyanis.value_or(*zaman), *zaman);
                    continue;
                }
                fds.push_back({*fd, static_cast<short>(fd == &c.girdiYaz ? POLLOUT : POLLIN), 0});
                kimin.emplace_back(&c, fd);
            }
        }
        if (!okunacak && bitti) return;

        if (oldurmeZamani && !olduruldu) uyanis = std::min(uyanis.value_or(*oldurmeZamani), *oldurmeZamani);
        int sure = -1;
        if (uyanis) {
            auto kalan = std::chrono::ceil<std::chrono::milliseconds>(*uyanis - simdi);
            sure = static_cast<int>(std::max<long long>(0, kalan.count()));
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
            if (saat::time_point* zaman = okumaZamani(*c, fd); zaman && *zaman != saat::time_point{})
                *zaman =
                    static_cast<std::size_t>(okunan) >= yogunOkuma ? saat::time_point{} : saat::now() + okumaAraligi;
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
                if (auto oran = ilerlemeOku(parca); oran && oran != sonIlerleme) ilerleme(*(sonIlerleme = oran));
        }
    }
}
