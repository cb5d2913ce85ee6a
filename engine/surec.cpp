#include "surec.h"

#include "metin.h"
#include "motor.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto kesinOldurmeSuresi = std::chrono::seconds(2);

void kapat(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Our environment with the locale forced, so 7zz speaks English and reads names as UTF-8.
std::vector<std::string> ortam() {
    std::vector<std::string> sonuc;
    for (char** e = environ; e && *e; ++e) {
        std::string_view satir(*e);
        if (satir.starts_with("LANG=") || satir.starts_with("LC_ALL=")) continue;
        sonuc.emplace_back(satir);
    }
    sonuc.emplace_back("LANG=en_US.UTF-8");
    sonuc.emplace_back("LC_ALL=en_US.UTF-8");
    return sonuc;
}

std::vector<char*> isaretciler(std::vector<std::string>& metinler) {
    std::vector<char*> p;
    for (auto& m : metinler) p.push_back(m.data());
    p.push_back(nullptr);
    return p;
}

// Closes every descriptor it was given when the run ends, however it ends.
struct Borular {
    int girdi[2] = {-1, -1}, cikis[2] = {-1, -1}, hata[2] = {-1, -1};
    ~Borular() {
        for (int* b : {girdi, cikis, hata}) {
            kapat(b[0]);
            kapat(b[1]);
        }
    }
};

MotorHatasi baslatilamadi(int hata) {
    return MotorHatasi::hata("Motor başlatılamadı: " + std::string(std::strerror(hata)));
}

}  // namespace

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

Surec::Surec() : Surec(Motor::yol()) {}

Surec::Surec(std::optional<std::filesystem::path> motor) : motor_(std::move(motor)) {
    if (::pipe2(uyandir_, O_CLOEXEC | O_NONBLOCK) != 0) uyandir_[0] = uyandir_[1] = -1;
}

Surec::~Surec() {
    kapat(uyandir_[0]);
    kapat(uyandir_[1]);
}

bool Surec::iptalEdildi() const {
    std::lock_guard kilit(kilit_);
    return iptalEdildi_;
}

void Surec::iptal() {
    std::lock_guard kilit(kilit_);
    iptalEdildi_ = true;
    // The pid stays ours until the reader reaps it under this same lock, so it is never reused.
    if (pid_ > 0) ::kill(-pid_, SIGTERM);
    if (uyandir_[1] >= 0) {
        char c = 1;
        // A full wake pipe already holds a wake-up; nothing is lost by ignoring EAGAIN.
        [[maybe_unused]] auto yazilan = ::write(uyandir_[1], &c, 1);
    }
}

SurecSonucu Surec::calistir(const std::vector<std::string>& argumanlar,
                            const std::optional<std::filesystem::path>& dizin,
                            const std::function<void(double)>& ilerleme,
                            const std::optional<std::string>& girdi) {
    if (!motor_) throw MotorHatasi(MotorHatasi::Tur::motorYok);
    {
        std::lock_guard kilit(kilit_);
        if (iptalEdildi_) throw MotorHatasi(MotorHatasi::Tur::iptal);
        hataMetni_.clear();
    }

    Borular b;
    if (::pipe2(b.cikis, O_CLOEXEC) != 0 || ::pipe2(b.hata, O_CLOEXEC) != 0)
        throw baslatilamadi(errno);
    if (girdi) {
        // The whole input waits in the pipe before the child starts, and the pipe is closed,
        // so 7zz can never wait for typed input. Inputs are a password line: far below a pipe's
        // capacity.
        if (::pipe2(b.girdi, O_CLOEXEC) != 0) throw baslatilamadi(errno);
        if (::write(b.girdi[1], girdi->data(), girdi->size()) != static_cast<ssize_t>(girdi->size()))
            throw baslatilamadi(errno);
        kapat(b.girdi[1]);
    }

    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    if (girdi)
        posix_spawn_file_actions_adddup2(&eylemler, b.girdi[0], STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&eylemler, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&eylemler, b.cikis[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&eylemler, b.hata[1], STDERR_FILENO);
    if (dizin) posix_spawn_file_actions_addchdir_np(&eylemler, dizin->c_str());

    posix_spawnattr_t ozellik;
    posix_spawnattr_init(&ozellik);
    sigset_t varsayilan, bos;
    sigemptyset(&varsayilan);
    sigaddset(&varsayilan, SIGPIPE);
    sigaddset(&varsayilan, SIGTERM);
    sigemptyset(&bos);
    posix_spawnattr_setsigdefault(&ozellik, &varsayilan);
    posix_spawnattr_setsigmask(&ozellik, &bos);
    posix_spawnattr_setpgroup(&ozellik, 0);  // its own group, so a cancel reaches its helpers too
    posix_spawnattr_setflags(&ozellik,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    std::vector<std::string> argv{motor_->string()};
    argv.insert(argv.end(), argumanlar.begin(), argumanlar.end());
    auto env = ortam();
    auto argvP = isaretciler(argv);
    auto envP = isaretciler(env);

    pid_t pid = -1;
    int sonuc;
    {
        // Started under the lock so iptal() either comes before (and we stop here) or sees the pid.
        std::lock_guard kilit(kilit_);
        if (iptalEdildi_) {
            posix_spawn_file_actions_destroy(&eylemler);
            posix_spawnattr_destroy(&ozellik);
            throw MotorHatasi(MotorHatasi::Tur::iptal);
        }
        sonuc = ::posix_spawn(&pid, motor_->c_str(), &eylemler, &ozellik, argvP.data(), envP.data());
        if (sonuc == 0) pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&eylemler);
    posix_spawnattr_destroy(&ozellik);
    if (sonuc != 0) throw baslatilamadi(sonuc);
    kapat(b.girdi[0]);
    kapat(b.cikis[1]);
    kapat(b.hata[1]);

    bekleVeOku(b.cikis[0], b.hata[0], pid, ilerleme);

    // Wait for the end without reaping, so the pid cannot be reused while iptal() may signal it.
    siginfo_t bilgi{};
    while (::waitid(P_PID, pid, &bilgi, WEXITED | WNOWAIT) != 0 && errno == EINTR) {}
    int durum = 0;
    bool iptalMi;
    std::string metin;
    {
        std::lock_guard kilit(kilit_);
        while (::waitpid(pid, &durum, 0) < 0 && errno == EINTR) {}
        pid_ = -1;
        iptalMi = iptalEdildi_;
        metin = hataMetni_;
    }
    if (iptalMi) throw MotorHatasi(MotorHatasi::Tur::iptal);
    std::int32_t kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : 128 + WTERMSIG(durum);
    return {kod, std::move(metin)};
}

void Surec::bekleVeOku(int cikis, int hata, pid_t pid, const std::function<void(double)>& ilerleme) {
    using saat = std::chrono::steady_clock;
    std::optional<saat::time_point> oldurmeZamani;  // set once cancelled; SIGKILL when it passes
    bool olduruldu = false;
    pollfd fds[3] = {{cikis, POLLIN, 0}, {hata, POLLIN, 0}, {uyandir_[0], POLLIN, 0}};
    char tampon[65536];
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        int sure = -1;
        if (oldurmeZamani && !olduruldu) {
            auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(*oldurmeZamani - saat::now());
            sure = static_cast<int>(std::max<long long>(0, kalan.count()));
        }
        int n = ::poll(fds, 3, sure);
        if (n < 0 && errno != EINTR) break;
        if (oldurmeZamani && !olduruldu && saat::now() >= *oldurmeZamani) {
            std::lock_guard kilit(kilit_);
            if (pid_ > 0) ::kill(-pid, SIGKILL);
            olduruldu = true;
        }
        if (n <= 0) continue;
        if (fds[2].revents) {
            while (::read(fds[2].fd, tampon, sizeof tampon) > 0) {}
            if (!oldurmeZamani && iptalEdildi()) oldurmeZamani = saat::now() + kesinOldurmeSuresi;
        }
        for (int i = 0; i < 2; ++i) {
            if (!fds[i].revents) continue;
            ssize_t okunan = ::read(fds[i].fd, tampon, sizeof tampon);
            if (okunan < 0 && errno == EINTR) continue;
            if (okunan <= 0) {  // end of data (or a broken pipe, which ends it too)
                fds[i].fd = -1;
                continue;
            }
            std::string_view parca(tampon, static_cast<std::size_t>(okunan));
            if (!metin::utf8Gecerli(parca)) continue;  // a chunk cut inside a character is dropped
            if (i == 0) {
                if (auto oran = ilerlemeOku(parca); oran && ilerleme) ilerleme(*oran);
            } else {
                std::lock_guard kilit(kilit_);
                hataMetni_.append(parca);
            }
        }
    }
}
