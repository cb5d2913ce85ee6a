// Work in progress, recorded so that leftovers of a crash can be found without searching the disk:
// one file per piece of work, "<random>.kayit", holding its kind and the path it leaves, locked
// by the process and by every 7zz it starts. A free lock means every process of the work is gone.
// A record's bytes: its kind, the path, a NUL; what follows the NUL is left from a longer path
// before. Between pieces of work the kind is `bos` and the record names nothing.
#include "yarim_kayit.h"

#include "gecici_ad.h"
#include "motor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char bos = '-';  // the kind of a record that names nothing

// A record file this process holds open and locked.
struct AcikKayit {
    int fd = -1;
    fs::path dosya;
    pid_t sahip = 0;  // the process that locked it: a fork's child shares the lock, not the record
};

std::mutex kilit;
std::optional<fs::path> kayitKlasoru;  // guarded by kilit; where records go, none: recording is off
std::vector<AcikKayit> bostakiler;      // guarded by kilit; records between pieces of work, in kayitKlasoru
bool cikiliyor = false;                 // guarded by kilit; the process is exiting: records are not kept

void kapat(const AcikKayit& k) {
    ::unlink(k.dosya.c_str());
    ::close(k.fd);
}

// Removes the records between pieces of work that belong to this process (a fork's copies are only
// closed). Called with kilit held.
void bostakileriKapat() {
    const pid_t ben = ::getpid();
    for (const AcikKayit& k : bostakiler)
        if (k.sahip == ben)
            kapat(k);
        else
            ::close(k.fd);
    bostakiler.clear();
}

// At exit the records go with the process; one still in use names work that never ended.
void cikista() {
    std::lock_guard k(kilit);
    cikiliyor = true;
    bostakileriKapat();
}

bool hepsiniYaz(int fd, std::string_view s, off_t konum) {
    for (std::size_t yazilan = 0; yazilan < s.size();) {
        ssize_t n = ::pwrite(fd, s.data() + yazilan, s.size() - yazilan, konum + static_cast<off_t>(yazilan));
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
    const fs::path yol = icerik.substr(1, icerik.find('\0') - 1);
    if (!yol.is_absolute() || !geciciAdMi(yol.filename().string())) return;  // not a name we give
    struct stat st {};
    if (icerik[0] == static_cast<char>(YarimKayit::Tur::arsiv))
        geciciArsiviSil(yol);
    else if (icerik[0] == static_cast<char>(YarimKayit::Tur::klasor) && ::lstat(yol.c_str(), &st) == 0 &&
             S_ISDIR(st.st_mode))
        Motor::agaciSil(yol);
}

// A new record in `klasor`, locked and naming nothing. Made under a name the start-up passes by,
// then given its name: a record that can be seen is locked.
std::optional<AcikKayit> yeniKayit(const fs::path& klasor) {
    std::string ad;
    try {
        ad = geciciAd("");
    } catch (const MotorHatasi&) {
        return std::nullopt;
    }
    // Made with the first record, so that a start that does no work leaves nothing behind.
    std::error_code hata;
    fs::create_directories(klasor, hata);
    if (hata || ::chmod(klasor.c_str(), 0700) != 0) return std::nullopt;
    const fs::path yeni = klasor / (ad + ".yeni");
    AcikKayit k{::open(yeni.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600), klasor / (ad + ".kayit"),
                ::getpid()};
    if (k.fd < 0) return std::nullopt;
    if (::flock(k.fd, LOCK_EX) != 0 || !hepsiniYaz(k.fd, std::string_view(&bos, 1), 0) ||
        ::rename(yeni.c_str(), k.dosya.c_str()) != 0) {
        ::unlink(yeni.c_str());
        ::close(k.fd);
        return std::nullopt;
    }
    return k;
}

// A record of this process that names nothing: one kept from earlier work, else a new one.
// Nothing when recording is off or no record can be made.
std::optional<AcikKayit> kayitAl() {
    fs::path klasor;
    {
        std::lock_guard k(kilit);
        if (!kayitKlasoru) return std::nullopt;
        klasor = *kayitKlasoru;
        const pid_t ben = ::getpid();
        for (auto it = bostakiler.rbegin(); it != bostakiler.rend(); ++it) {
            if (it->sahip != ben) continue;
            AcikKayit kayit = std::move(*it);
            bostakiler.erase(std::next(it).base());
            // Its file may have been removed meanwhile (the folder deleted): a record nobody
            // finds protects nothing. Its name is no longer ours to remove.
            struct stat st {};
            if (::fstat(kayit.fd, &st) == 0 && st.st_nlink > 0) return kayit;
            ::close(kayit.fd);
            break;
        }
    }
    return yeniKayit(klasor);
}

// Keeps a record that names nothing for the next piece of work, unless records go elsewhere now.
void birak(AcikKayit kayit) {
    static const bool cikistaKapanir = (std::atexit(cikista), true);
    (void)cikistaKapanir;
    std::lock_guard k(kilit);
    if (!cikiliyor && kayitKlasoru && kayit.dosya.parent_path() == *kayitKlasoru)
        bostakiler.push_back(std::move(kayit));
    else
        kapat(kayit);
}

}  // namespace

YarimKayit::YarimKayit(Surec& surec, Tur tur, const fs::path& yol) : surec_(surec) {
    auto kayit = kayitAl();
    if (!kayit) return;  // no record: the work goes on, only unrecorded
    // The path first, then its kind: until the kind is written the record names nothing.
    const char tip = static_cast<char>(tur);
    if (!hepsiniYaz(kayit->fd, yol.string().append(1, '\0'), 1) || !hepsiniYaz(kayit->fd, std::string_view(&tip, 1), 0)) {
        kapat(*kayit);
        return;
    }
    fd_ = kayit->fd;
    dosya_ = std::move(kayit->dosya);
    surec_.cocuklaraVer(fd_);
}

YarimKayit::~YarimKayit() {
    if (fd_ < 0) return;
    surec_.cocuklaraVer(-1);
    AcikKayit kayit{fd_, dosya_, ::getpid()};
    if (hepsiniYaz(fd_, std::string_view(&bos, 1), 0))
        birak(std::move(kayit));
    else
        kapat(kayit);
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
    if (yeni != kayitKlasoru) bostakileriKapat();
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
