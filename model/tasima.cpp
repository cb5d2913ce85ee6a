#include "tasima.h"

#include "motor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Kopya { tamam, olusturulamadi, yarimKaldi };

bool zamanlariVer(int klasorFd, const char* ad, const struct stat& st, int bayrak) {
    const timespec zamanlar[2] = {st.st_atim, st.st_mtim};
    return ::utimensat(klasorFd, ad, zamanlar, bayrak) == 0;
}

bool icerikKopyala(int kaynak, int hedef) {
    // copy_file_range lets the kernel move the data; older kernels refuse it across file systems.
    for (;;) {
        ssize_t n = ::copy_file_range(kaynak, nullptr, hedef, nullptr, 1 << 30, 0);
        if (n == 0) return true;
        if (n > 0) continue;
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
        break;
    }
    std::vector<char> tampon(1 << 20);
    for (;;) {
        ssize_t okunan = ::read(kaynak, tampon.data(), tampon.size());
        if (okunan == 0) return true;
        if (okunan < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        for (ssize_t yazilan = 0; yazilan < okunan;) {
            ssize_t n = ::write(hedef, tampon.data() + yazilan, static_cast<std::size_t>(okunan - yazilan));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            yazilan += n;
        }
    }
}

// Copies one entry, not following symbolic links, keeping its mode, times and (where allowed)
// owner as mv does across file systems. `hedef` is created exclusively: olusturulamadi means
// nothing of ours exists there, yarimKaldi that a partial copy does.
Kopya kopyala(const fs::path& kaynak, const fs::path& hedef) {
    struct stat st {};
    if (::lstat(kaynak.c_str(), &st) != 0) return Kopya::olusturulamadi;
    const mode_t kip = st.st_mode & 07777;

    if (S_ISLNK(st.st_mode)) {
        std::error_code hata;
        const fs::path isaret = fs::read_symlink(kaynak, hata);
        if (hata || ::symlink(isaret.c_str(), hedef.c_str()) != 0) return Kopya::olusturulamadi;
        [[maybe_unused]] int sahip = ::lchown(hedef.c_str(), st.st_uid, st.st_gid);  // only root may; mv ignores it too
        return zamanlariVer(AT_FDCWD, hedef.c_str(), st, AT_SYMLINK_NOFOLLOW) ? Kopya::tamam : Kopya::yarimKaldi;
    }
    if (S_ISDIR(st.st_mode)) {
        if (::mkdir(hedef.c_str(), 0700) != 0) return Kopya::olusturulamadi;
        std::error_code hata;
        for (fs::directory_iterator it(kaynak, hata), son; !hata && it != son; it.increment(hata))
            if (kopyala(it->path(), hedef / it->path().filename()) != Kopya::tamam) return Kopya::yarimKaldi;
        if (hata) return Kopya::yarimKaldi;
        // Owner before mode (a change of owner clears set-id bits); mode and times last, after
        // the contents, so a read-only folder could be filled and its time is not disturbed.
        [[maybe_unused]] int sahip = ::chown(hedef.c_str(), st.st_uid, st.st_gid);
        if (::chmod(hedef.c_str(), kip) != 0 || !zamanlariVer(AT_FDCWD, hedef.c_str(), st, 0)) return Kopya::yarimKaldi;
        return Kopya::tamam;
    }
    if (!S_ISREG(st.st_mode)) return Kopya::olusturulamadi;  // devices, sockets, pipes: left where they are

    int giris = ::open(kaynak.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (giris < 0) return Kopya::olusturulamadi;
    int cikis = ::open(hedef.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (cikis < 0) {
        ::close(giris);
        return Kopya::olusturulamadi;
    }
    bool tamam = icerikKopyala(giris, cikis);
    [[maybe_unused]] int sahip = ::fchown(cikis, st.st_uid, st.st_gid);
    const timespec zamanlar[2] = {st.st_atim, st.st_mtim};
    tamam = tamam && ::fchmod(cikis, kip) == 0 && ::futimens(cikis, zamanlar) == 0;
    tamam = ::close(cikis) == 0 && tamam;  // a full disk may only show when the data is flushed
    ::close(giris);
    return tamam ? Kopya::tamam : Kopya::yarimKaldi;
}

// Removes `yol` and everything under it, not following symbolic links, going on past what
// cannot be removed so that only that stays (as mv does after copying). True when all went.
bool sil(const fs::path& yol) {
    struct stat st {};
    if (::lstat(yol.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlink(yol.c_str()) == 0;
    bool hepsi = true;
    std::error_code hata;
    for (fs::directory_iterator it(yol, hata), son; !hata && it != son; it.increment(hata))
        hepsi = sil(it->path()) && hepsi;
    return ::rmdir(yol.c_str()) == 0 && !hata && hepsi;
}

// What is left under `kok`: its files and links, or its folders when it holds nothing else.
std::vector<fs::path> kalanlar(const fs::path& kok) {
    std::vector<fs::path> dosyalar, klasorler;
    std::error_code hata;
    if (!fs::exists(fs::symlink_status(kok, hata))) return {};
    if (!fs::is_directory(fs::symlink_status(kok, hata))) return {kok};
    for (fs::recursive_directory_iterator it(kok, fs::directory_options::skip_permission_denied, hata), son;
         !hata && it != son; it.increment(hata))
        (it->is_directory(hata) && !it->is_symlink(hata) ? klasorler : dosyalar).push_back(it->path());
    if (!dosyalar.empty()) return dosyalar;
    return klasorler.empty() ? std::vector<fs::path>{kok} : klasorler;
}

fs::path cozulmus(const fs::path& yol) {
    std::error_code hata;
    const fs::path c = fs::weakly_canonical(yol, hata);
    return hata ? yol.lexically_normal() : c;
}

}  // namespace

namespace tasima {

bool icinde(const fs::path& yol, const fs::path& klasor) {
    const fs::path y = cozulmus(yol), k = cozulmus(klasor);
    auto a = y.begin();
    for (auto b = k.begin(); b != k.end(); ++a, ++b)
        if (a == y.end() || *a != *b) return false;
    return true;
}

bool ayniMi(const fs::path& a, const fs::path& b) { return cozulmus(a) == cozulmus(b); }

Sonuc tasi(const fs::path& kaynak, const fs::path& hedef) {
    // A folder copied into itself would never end.
    if (icinde(hedef, kaynak)) return {Sonuc::Durum::tasinamadi, {}};
    try {
        if (Motor::uzerineYazmadanTasi(kaynak, hedef)) return {Sonuc::Durum::tasindi, {}};
        return {Sonuc::Durum::tasinamadi, {}};
    } catch (const fs::filesystem_error& h) {
        if (h.code() != std::errc::cross_device_link) return {Sonuc::Durum::tasinamadi, {}};
    }
    switch (kopyala(kaynak, hedef)) {
    case Kopya::olusturulamadi: return {Sonuc::Durum::tasinamadi, {}};
    case Kopya::yarimKaldi:
        Motor::agaciSil(hedef);  // ours, whatever modes it got; the original is still whole
        return {Sonuc::Durum::tasinamadi, {}};
    case Kopya::tamam: break;
    }
    if (sil(kaynak)) return {Sonuc::Durum::tasindi, {}};
    return {Sonuc::Durum::kopyalandi, kalanlar(kaynak)};
}

}  // namespace tasima
