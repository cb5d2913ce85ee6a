// Work in progress, recorded so that leftovers of a crash can be found without searching the disk:
// one file per piece of work, "<random>.kayit", holding its kind and the path it leaves, locked
// by the process and by every 7zz it starts. A free lock means every process of the work is gone.
#include "yarim_kayit.h"

#include "gecici_ad.h"
#include "motor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace {

std::mutex kilit;
std::optional<fs::path> kayitKlasoru;  // guarded by kilit; where records go, none: recording is off

std::optional<fs::path> klasor() {
    std::lock_guard k(kilit);
    return kayitKlasoru;
}

bool hepsiniYaz(int fd, const std::string& s) {
    for (std::size_t yazilan = 0; yazilan < s.size();) {
        ssize_t n = ::write(fd, s.data() + yazilan, s.size() - yazilan);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        yazilan += static_cast<std::size_t>(n);
    }
    return true;
}

std::string hepsiniOku(int fd) {
    std::string s;
    char tampon[4096];
    for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        s.append(tampon, static_cast<std::size_t>(n));
    }
    return s;
}

// Removes what the record `icerik` names, if it is one of ours by its kind and its name.
void kalaniSil(const std::string& icerik) {
    if (icerik.size() < 2) return;
    const fs::path yol = icerik.substr(1);
    if (!yol.is_absolute() || !geciciAdMi(yol.filename().string())) return;  // not a name we give
    struct stat st {};
    if (icerik[0] == static_cast<char>(YarimKayit::Tur::arsiv))
        geciciArsiviSil(yol);
    else if (icerik[0] == static_cast<char>(YarimKayit::Tur::klasor) && ::lstat(yol.c_str(), &st) == 0 &&
             S_ISDIR(st.st_mode))
        Motor::agaciSil(yol);
}

}  // namespace

YarimKayit::YarimKayit(Surec& surec, Tur tur, const fs::path& yol) : surec_(surec) {
    const auto k = klasor();
    if (!k) return;
    std::string ad;
    try {
        ad = geciciAd("");
    } catch (const MotorHatasi&) {
        return;  // no record: the work goes on, only unrecorded
    }
    // Locked and written under a name the start-up passes by, then given its name: a record that
    // can be seen is complete and locked.
    // Made with the first record, so that a start that does no work leaves nothing behind.
    std::error_code hata;
    fs::create_directories(*k, hata);
    if (hata || ::chmod(k->c_str(), 0700) != 0) return;
    const fs::path yeni = *k / (ad + ".yeni");
    dosya_ = *k / (ad + ".kayit");
    int fd = ::open(yeni.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX) != 0 || !hepsiniYaz(fd, static_cast<char>(tur) + yol.string()) ||
        ::rename(yeni.c_str(), dosya_.c_str()) != 0) {
        ::unlink(yeni.c_str());
        ::close(fd);
        return;
    }
    fd_ = fd;
    surec_.cocuklaraVer(fd_);
}

YarimKayit::~YarimKayit() {
    if (fd_ < 0) return;
    surec_.cocuklaraVer(-1);
    ::unlink(dosya_.c_str());
    ::close(fd_);
}

namespace Motor {

std::optional<fs::path> yarimKlasoru() {
    const char* durum = std::getenv("XDG_STATE_HOME");
    if (durum && fs::path(durum).is_absolute()) return fs::path(durum) / "zerdo-arsiv" / "yarim";
    const char* ev = std::getenv("HOME");
    if (ev && fs::path(ev).is_absolute()) return fs::path(ev) / ".local" / "state" / "zerdo-arsiv" / "yarim";
    return std::nullopt;
}

void yarimKaydet(const std::optional<fs::path>& yeni) {
    std::lock_guard k(kilit);
    kayitKlasoru = yeni;
}

void yarimKalanlariTemizle(const fs::path& klasor) {
    std::error_code hata;
    for (fs::directory_iterator it(klasor, hata), son; !hata && it != son; it.increment(hata)) {
        const fs::path dosya = it->path();
        if (dosya.extension() != ".kayit") continue;  // records being written are not records yet
        int fd = ::open(dosya.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        // A lock held means a process of that work is still there: it is not ours to touch.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            kalaniSil(hepsiniOku(fd));
            ::unlink(dosya.c_str());
        }
        ::close(fd);
    }
}

void yarimKaydiBaslat() {
    const auto k = yarimKlasoru();
    yarimKaydet(k);
    if (k) yarimKalanlariTemizle(*k);
}

}  // namespace Motor
