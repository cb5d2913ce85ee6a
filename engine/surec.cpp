/*
 * Runs the engine as one child, or as a producer piped into a consumer, and returns each child's
 * exit code, error text and captured output. The public calls fill SurecCocugu records and pass
 * them to yurut. yurut opens a wake pipe, sets up pipes and extra descriptors, and starts the
 * children under kilit_. It records their group so that iptal and oldur can signal it from another
 * thread. Every child is reaped before yurut returns or throws.
 */
#include "surec.h"

#include "motor.h"
#include "surec_cocuk.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>
#include <utility>

namespace {

MotorHatasi baslatilamadi(int hata) {
    return MotorHatasi::hata("Motor başlatılamadı: " +
                             Motor::sistemHatasi(std::error_code(hata, std::generic_category())));
}

}  // namespace

// Scans each '%' from the last one backwards and takes up to three digits just before it; the
// first '%' with digits wins. "12% 45%" gives 0.45, and "150%" is capped to 1.0.
std::optional<double> ilerlemeOku(std::string_view parca) {
    for (auto yuzde = parca.rfind('%'); yuzde != std::string_view::npos && yuzde > 0;
         yuzde = parca.rfind('%', yuzde - 1)) {
        std::size_t bas = yuzde;
        while (bas > 0 && yuzde - bas < 3 && parca[bas - 1] >= '0' && parca[bas - 1] <= '9') --bas;
        if (bas == yuzde) continue;
        double deger = std::stod(std::string(parca.substr(bas, yuzde - bas)));
        return std::min(deger, 100.0) / 100.0;
    }
    return std::nullopt;
}

// This is the path of descriptor 3 + sira in the running process: sira 1 gives /proc/self/fd/4.
std::string listeYolu(std::size_t sira) { return "/proc/self/fd/" + std::to_string(3 + sira); }

Surec::Surec() : Surec(Motor::yol()) {}

Surec::Surec(std::optional<std::filesystem::path> motor) : motor_(std::move(motor)) {}

bool Surec::iptalEdildi() const {
    std::lock_guard kilit(kilit_);
    return iptalEdildi_;
}

void Surec::iptal() {
    std::lock_guard kilit(kilit_);
    iptalEdildi_ = true;
    // The group stays ours until the run reaps its children under this same lock, so its id is
    // never reused while we may signal it.
    if (grup_ > 0) ::kill(-grup_, SIGTERM);
    // The byte wakes whatever reads the other end of the wake pipe, so the cancellation is noticed
    // without waiting for child output.
    if (uyandir_ >= 0) {
        char c = 1;
        // A full wake pipe already holds a wake-up; nothing is lost by ignoring EAGAIN.
        [[maybe_unused]] auto yazilan = ::write(uyandir_, &c, 1);
    }
}

void Surec::cocuklaraVer(int tanimlayici) {
    std::lock_guard kilit(kilit_);
    verilen_ = tanimlayici;
}

void Surec::oldur(int sinyal) {
    std::lock_guard kilit(kilit_);
    if (grup_ > 0) ::kill(-grup_, sinyal);
}

SurecSonucu Surec::calistir(const std::vector<std::string>& argumanlar,
                            const std::optional<std::filesystem::path>& dizin,
                            const std::function<void(double)>& ilerleme, const std::optional<std::string>& girdi,
                            const std::vector<std::string>& listeler) {
    std::vector<SurecCocugu> cocuklar(1);
    cocuklar[0].argumanlar = &argumanlar;
    cocuklar[0].dizin = dizin ? &*dizin : nullptr;
    cocuklar[0].girdi = girdi ? &*girdi : nullptr;
    cocuklar[0].cikis = SurecCocugu::Cikis::bize;
    return std::move(yurut(cocuklar, ilerleme, listeler).front());
}

SurecSonucu Surec::listele(const std::vector<std::string>& argumanlar, const std::optional<std::string>& girdi,
                           const std::function<void(std::string_view)>& alici) {
    std::vector<SurecCocugu> cocuklar(1);
    cocuklar[0].argumanlar = &argumanlar;
    cocuklar[0].girdi = girdi ? &*girdi : nullptr;
    cocuklar[0].cikis = SurecCocugu::Cikis::bize;
    cocuklar[0].ciktiTut = true;
    cocuklar[0].alici = alici ? &alici : nullptr;
    return std::move(yurut(cocuklar, {}).front());
}

BoruSonucu Surec::calistirBoru(const std::vector<std::string>& uretici, const std::vector<std::string>& tuketici,
                               const std::function<void(double)>& ilerleme, const std::optional<std::string>& girdi,
                               const std::optional<std::filesystem::path>& tuketiciDizini) {
    return boru(uretici, tuketici, ilerleme, girdi, tuketiciDizini, false);
}

BoruSonucu Surec::listeleBoru(const std::vector<std::string>& uretici, const std::vector<std::string>& tuketici,
                              const std::optional<std::string>& girdi,
                              const std::function<void(std::string_view)>& alici) {
    return boru(uretici, tuketici, {}, girdi, std::nullopt, true, alici);
}

BoruSonucu Surec::boru(const std::vector<std::string>& uretici, const std::vector<std::string>& tuketici,
                       const std::function<void(double)>& ilerleme, const std::optional<std::string>& girdi,
                       const std::optional<std::filesystem::path>& tuketiciDizini, bool tuketiciCiktisi,
                       const std::function<void(std::string_view)>& alici) {
    std::vector<SurecCocugu> cocuklar(2);
    cocuklar[0].argumanlar = &uretici;
    cocuklar[0].girdi = girdi ? &*girdi : nullptr;
    cocuklar[0].cikis = SurecCocugu::Cikis::sonrakine;
    cocuklar[0].ilerlemeHatada = true;
    cocuklar[1].argumanlar = &tuketici;
    cocuklar[1].dizin = tuketiciDizini ? &*tuketiciDizini : nullptr;
    cocuklar[1].cikis = tuketiciCiktisi ? SurecCocugu::Cikis::bize : SurecCocugu::Cikis::hicbir;
    cocuklar[1].ciktiTut = tuketiciCiktisi;
    cocuklar[1].alici = alici ? &alici : nullptr;
    auto sonuc = yurut(cocuklar, ilerleme);
    return {std::move(sonuc[0]), std::move(sonuc[1])};
}

std::vector<SurecSonucu> Surec::yurut(std::vector<SurecCocugu>& cocuklar, const std::function<void(double)>& ilerleme,
                                      const std::vector<std::string>& listeler) {
    // Both checks come before any descriptor is opened, so nothing needs cleaning up when they
    // throw.
    if (!motor_) throw MotorHatasi(MotorHatasi::Tur::motorYok);
    if (iptalEdildi()) throw MotorHatasi(MotorHatasi::Tur::iptal);

    // Each child's end is seen without reaping it, so the group id cannot be reused while
    // iptal() may signal it: the reading loop polls a pidfd per child; where there are none, a
    // thread waits for the ends and wakes the loop. Either way a child that closes its output
    // long before it ends ends the run only when it has ended.
    bool izleniyor = true;
    Uyanma uyanma;
    if (int hata = uyanma.ac(); hata != 0) throw baslatilamadi(hata);
    if (int hata = borulariKur(cocuklar); hata != 0) throw baslatilamadi(hata);
    Ekler ekler;
    int verilen;
    {
        std::lock_guard kilit(kilit_);
        // verilen_ is copied under the lock because cocuklaraVer may set it from another thread.
        verilen = verilen_;
    }
    if (int hata = ekler.kur(listeler, verilen); hata != 0) throw baslatilamadi(hata);
    {
        // Started under the lock so iptal() either comes before (and we stop here) or sees the group.
        std::lock_guard kilit(kilit_);
        if (iptalEdildi_) throw MotorHatasi(MotorHatasi::Tur::iptal);
        for (std::size_t i = 0; i < cocuklar.size(); ++i) {
            // Each child after the first gets the producer's pid, the same id kept as grup_ for
            // signalling.
            if (int hata = cocuklar[i].baslat(*motor_, i == 0 ? 0 : cocuklar[0].pid, ekler.tanimlayicilar); hata != 0) {
                // No Toplayici exists yet, so the producer is killed and reaped right here before
                // throwing.
                if (i > 0) {  // the producer must not run on alone
                    ::kill(-cocuklar[0].pid, SIGKILL);
                    while (::waitpid(cocuklar[0].pid, nullptr, 0) < 0 && errno == EINTR) {}
                }
                throw baslatilamadi(hata);
            }
            // One child without an end watcher switches the whole run to the waiting thread.
            izleniyor = cocuklar[i].bitisiIzle() && izleniyor;
        }
        grup_ = cocuklar[0].pid;
        uyandir_ = uyanma.yaz;
    }
    for (auto& c : cocuklar) c.uclariKapat();
    // Without watchers for every child, the per-child end descriptors are closed; only the
    // thread's wake-up reports the ends.
    if (!izleniyor)
        for (auto& c : cocuklar) ::close(std::exchange(c.bitisOku, -1));

    // However the run ends, every child is gone and reaped before its descriptors close.
    struct Toplayici {
        Surec& s;
        std::vector<SurecCocugu>& cocuklar;
        std::thread bekci;
        bool tamam = false;
        // When oku did not finish, for example because it threw, the group is killed first. The
        // waiting thread is then joined, and grup_ and uyandir_ are cleared under kilit_, so iptal
        // never signals a reaped group.
        ~Toplayici() {
            if (!tamam) s.oldur(SIGKILL);
            if (bekci.joinable()) bekci.join();
            std::lock_guard kilit(s.kilit_);
            for (auto& c : cocuklar)
                while (::waitpid(c.pid, &c.durum, 0) < 0 && errno == EINTR) {}
            s.grup_ = -1;
            s.uyandir_ = -1;
        }
    };
    std::atomic<bool> bitti{izleniyor};  // with pidfds, the loop sees the ends itself
    {
        Toplayici toplayici{*this, cocuklar};
        if (!izleniyor)
            toplayici.bekci = std::thread([&cocuklar, &bitti, yaz = uyanma.yaz] {
                // Waits for the children one after another, so the loop is woken only once all of
                // them have ended.
                for (const auto& c : cocuklar) {
                    siginfo_t bilgi{};
                    while (::waitid(P_PID, c.pid, &bilgi, WEXITED | WNOWAIT) != 0 && errno == EINTR) {}
                }
                bitti = true;
                char c = 1;
                [[maybe_unused]] auto yazilan = ::write(yaz, &c, 1);
            });
        oku(cocuklar, uyanma.oku, bitti, ilerleme);
        toplayici.tamam = true;
    }
    // A cancellation still throws even when every child has already ended and results exist.
    if (iptalEdildi()) throw MotorHatasi(MotorHatasi::Tur::iptal);

    std::vector<SurecSonucu> sonuclar;
    for (const auto& c : cocuklar)
        sonuclar.push_back(
            {WIFEXITED(c.durum) ? WEXITSTATUS(c.durum) : 128 + WTERMSIG(c.durum), c.metin.metin(), std::move(c.cikti)});
    return sonuclar;
}
