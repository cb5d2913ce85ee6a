#include "cop_kutusu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A trash name plus ".trashinfo" must still fit in one file-name component.
constexpr std::size_t enUzunAd = 255 - sizeof(".trashinfo") + 1;

std::optional<struct stat> durum(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return std::nullopt;
    return st;
}

bool bizimKlasorMu(const fs::path& p) {
    auto st = durum(p);
    return st && S_ISDIR(st->st_mode) && st->st_uid == ::geteuid();
}

// Makes the folder when it is missing (owner-only, as freedesktop.org's Trash rules ask), then checks
// that it is a real folder of ours and not, say, a symbolic link someone planted.
bool klasorKur(const fs::path& p) {
    if (::mkdir(p.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return bizimKlasorMu(p);
}

// The device that a folder created at `p` would live on: that of its nearest existing ancestor.
std::optional<dev_t> aygiti(fs::path p) {
    for (;;) {
        if (auto st = durum(p)) return st->st_dev;
        if (!p.has_relative_path()) return std::nullopt;
        p = p.parent_path();
    }
}

// The mount point holding `p`: the highest ancestor still on device `aygit`.
fs::path ustKlasor(const fs::path& p, dev_t aygit) {
    fs::path kok = p.parent_path();
    while (kok.has_relative_path()) {
        auto ust = durum(kok.parent_path());
        if (!ust || ust->st_dev != aygit) break;
        kok = kok.parent_path();
    }
    return kok;
}

// One trash folder (with files/ and info/) and the folder its records' paths are relative to
// (empty: absolute paths, as in the home trash).
struct Cop {
    fs::path kok;
    fs::path goreli;
};

std::optional<Cop> evCopuKur(const fs::path& kok) {
    std::error_code hata;
    fs::create_directories(kok.parent_path(), hata);
    if (hata || !klasorKur(kok)) return std::nullopt;
    return Cop{kok, {}};
}

// The file system's own trash: $topdir/.Trash/$uid when the administrator made a shared, sticky
// .Trash (never through a symbolic link), else $topdir/.Trash-$uid.
std::optional<Cop> ustCopuKur(const fs::path& ust) {
    const std::string uid = std::to_string(::geteuid());
    auto paylasilan = durum(ust / ".Trash");
    if (paylasilan && S_ISDIR(paylasilan->st_mode) && (paylasilan->st_mode & S_ISVTX) &&
        klasorKur(ust / ".Trash" / uid))
        return Cop{ust / ".Trash" / uid, ust};
    if (klasorKur(ust / (".Trash-" + uid))) return Cop{ust / (".Trash-" + uid), ust};
    return std::nullopt;
}

// The path as the trash record spells it: every byte outside the unreserved set escaped, "/" kept.
std::string yuzdeKodla(const std::string& s) {
    static const char rakam[] = "0123456789ABCDEF";
    std::string sonuc;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            sonuc += static_cast<char>(c);
        } else {
            sonuc += '%';
            sonuc += rakam[c >> 4];
            sonuc += rakam[c & 15];
        }
    }
    return sonuc;
}

std::string simdi() {
    std::time_t t = std::time(nullptr);
    std::tm yerel{};
    ::localtime_r(&t, &yerel);
    char tampon[32];
    std::strftime(tampon, sizeof tampon, "%Y-%m-%dT%H:%M:%S", &yerel);
    return tampon;
}

// The n-th name tried for `ad` in the trash ("rapor.pdf", "rapor.2.pdf", …), short enough that
// its record's name fits too (cut on a character boundary).
std::string aday(std::string ad, int n) {
    std::string ek = n == 1 ? "" : "." + std::to_string(n);
    auto nokta = ad.rfind('.');
    std::string uzanti = nokta == std::string::npos || nokta == 0 ? "" : ad.substr(nokta);
    std::string kok = ad.substr(0, ad.size() - uzanti.size());
    if (uzanti.size() > 32) {  // an "extension" that long is just part of the name
        kok = ad;
        uzanti.clear();
    }
    std::size_t sigan = enUzunAd - ek.size() - uzanti.size();
    if (kok.size() > sigan) {
        kok.resize(sigan);
        while (!kok.empty() && (static_cast<unsigned char>(kok.back()) & 0xC0) == 0x80) kok.pop_back();
        if (!kok.empty() && static_cast<unsigned char>(kok.back()) >= 0xC0) kok.pop_back();
    }
    return kok + ek + uzanti;
}

bool hepsiniYaz(int fd, const std::string& s) {
    std::size_t yazilan = 0;
    while (yazilan < s.size()) {
        ssize_t n = ::write(fd, s.data() + yazilan, s.size() - yazilan);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        yazilan += static_cast<std::size_t>(n);
    }
    return true;
}

bool yeniAdlaTasi(const fs::path& kaynak, const fs::path& hedef) {
    if (::renameat2(AT_FDCWD, kaynak.c_str(), AT_FDCWD, hedef.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A file system that cannot refuse to replace: the name was reserved through its record, so
    // nobody else of ours picks it; check once more and rename.
    return !durum(hedef) && ::rename(kaynak.c_str(), hedef.c_str()) == 0;
}

std::optional<fs::path> copeKoy(const Cop& cop, const fs::path& oge) {
    if (!klasorKur(cop.kok / "files") || !klasorKur(cop.kok / "info")) return std::nullopt;
    const std::string kayitYolu = cop.goreli.empty() ? oge.string() : oge.lexically_relative(cop.goreli).string();
    const std::string kayit = "[Trash Info]\nPath=" + yuzdeKodla(kayitYolu) + "\nDeletionDate=" + simdi() + "\n";
    for (int n = 1; n < 10000; ++n) {
        const std::string ad = aday(oge.filename().string(), n);
        const fs::path bilgi = cop.kok / "info" / (ad + ".trashinfo"), yer = cop.kok / "files" / ad;
        // The record is made first and exclusively: it reserves the name against other programs.
        int fd = ::open(bilgi.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const bool yazildi = hepsiniYaz(fd, kayit);
        const bool kapandi = ::close(fd) == 0;
        if (!yazildi || !kapandi || durum(yer)) {
            ::unlink(bilgi.c_str());
            if (yazildi && kapandi) continue;  // a stray item under this name: try the next one
            return std::nullopt;
        }
        if (yeniAdlaTasi(oge, yer) && durum(yer) && !durum(oge)) return yer;
        ::unlink(bilgi.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

namespace copKutusu {

std::optional<fs::path> evCopu() {
    const char* veri = std::getenv("XDG_DATA_HOME");
    if (veri && fs::path(veri).is_absolute()) return fs::path(veri).lexically_normal() / "Trash";
    // A relative home, like a relative XDG_DATA_HOME, names no place of its own: it would put the
    // Trash wherever the program happens to run.
    const char* ev = std::getenv("HOME");
    if (!ev || !fs::path(ev).is_absolute()) return std::nullopt;
    return fs::path(ev).lexically_normal() / ".local/share/Trash";
}

std::optional<fs::path> tasi(const fs::path& yol) {
    std::error_code hata;
    fs::path oge = fs::absolute(yol, hata).lexically_normal();
    if (hata) return std::nullopt;
    if (!oge.has_filename()) oge = oge.parent_path();
    const auto st = durum(oge);
    if (!st || !oge.has_relative_path()) return std::nullopt;

    // Without a home trash it is not known which file system the home is on: nothing goes.
    const auto ev = evCopu();
    if (!ev) return std::nullopt;
    std::optional<Cop> cop;
    if (aygiti(*ev) == st->st_dev)
        cop = evCopuKur(*ev);
    else
        cop = ustCopuKur(ustKlasor(oge, st->st_dev));
    if (!cop) return std::nullopt;
    return copeKoy(*cop, oge);
}

}  // namespace copKutusu
