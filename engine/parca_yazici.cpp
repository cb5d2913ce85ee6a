/*
 * Writes one byte stream to a single file or to numbered volumes. yaz and kopyala both loop: they
 * ask yer for the current descriptor and its room, write at most that much, then advance yazilan_.
 * yer opens the next volume exactly when yazilan_ reaches a multiple of the volume size. bitir
 * closes the last file and returns the list.
 */
#include "parca_yazici.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void hata(const char* islem, const fs::path& yol) {
    throw fs::filesystem_error(islem, yol, std::error_code(errno, std::generic_category()));
}

void hepsiniYaz(int fd, const char* veri, std::size_t boy) {
    while (boy > 0) {
        ssize_t n = ::write(fd, veri, boy);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that reports zero bytes is treated as a full disk, so the loop cannot spin.
            if (n == 0) errno = ENOSPC;
            hata("write", {});
        }
        veri += n;
        boy -= static_cast<std::size_t>(n);
    }
}

}  // namespace

void dosyadanKopyala(int kaynak, std::uint64_t konum, int hedef, std::uint64_t boy) {
    auto girisKonumu = static_cast<off_t>(konum);
    while (boy > 0) {
        ssize_t n = ::copy_file_range(kaynak, &girisKonumu, hedef, nullptr, boy, 0);
        if (n > 0) {
            boy -= static_cast<std::uint64_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // These errors mean no kernel copy is possible for this pair of files, for example across
        // file systems. The rest then goes through pread/write from the offset reached. If n is 0,
        // the read loop reports the short file.
        if (n == 0 || errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) break;
        hata("copy_file_range", {});
    }
    // What the kernel would not copy goes through a buffer.
    std::string tampon(std::min<std::uint64_t>(boy, 1 << 20), '\0');
    while (boy > 0) {
        ssize_t n = ::pread(kaynak, tampon.data(), std::min<std::uint64_t>(boy, tampon.size()), girisKonumu);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // the file ended before the bytes it should hold
            hata("read", {});
        }
        hepsiniYaz(hedef, tampon.data(), static_cast<std::size_t>(n));
        girisKonumu += n;
        boy -= static_cast<std::uint64_t>(n);
    }
}

ParcaYazici::ParcaYazici(fs::path yol, std::uint64_t parcaBoyu) : yol_(std::move(yol)), parcaBoyu_(parcaBoyu) {}

ParcaYazici::~ParcaYazici() {
    if (fd_ >= 0) ::close(fd_);
}

int ParcaYazici::yer(std::uint64_t& kalan) {
    // With parcaBoyu_ 100, once 100 bytes are written, 100 % 100 == 0, so the next write opens
    // name.002. The yazilan_ > 0 test stops a second call made before any byte is written from
    // opening another volume.
    const bool yeniParca = fd_ < 0 || (parcaBoyu_ > 0 && yazilan_ % parcaBoyu_ == 0 && yazilan_ > 0);
    if (yeniParca) {
        if (fd_ >= 0 && ::close(fd_) != 0) {
            fd_ = -1;
            hata("close", dosyalar_.back());
        }
        fd_ = -1;
        fs::path ad = yol_;
        if (parcaBoyu_ > 0) {
            char ek[16];
            // Volumes are numbered from 1 with three padded digits, so the third volume is yol_
            // plus ".003".
            std::snprintf(ek, sizeof ek, ".%03zu", dosyalar_.size() + 1);
            ad += ek;
        }
        fd_ = ::open(ad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) hata("open", ad);
        dosyalar_.push_back(std::move(ad));
    }
    // With a volume size of 100 and 250 bytes written, kalan is 50. Without splitting, the room is
    // unlimited.
    kalan = parcaBoyu_ > 0 ? parcaBoyu_ - yazilan_ % parcaBoyu_ : UINT64_MAX;
    return fd_;
}

void ParcaYazici::yaz(std::string_view veri) {
    while (!veri.empty()) {
        std::uint64_t kalan;
        int fd = yer(kalan);
        const auto parca = static_cast<std::size_t>(std::min<std::uint64_t>(kalan, veri.size()));
        hepsiniYaz(fd, veri.data(), parca);
        yazilan_ += parca;
        veri.remove_prefix(parca);
    }
}

void ParcaYazici::kopyala(int kaynak, std::uint64_t konum, std::uint64_t boy) {
    while (boy > 0) {
        std::uint64_t kalan;
        int fd = yer(kalan);
        const std::uint64_t parca = std::min(kalan, boy);
        dosyadanKopyala(kaynak, konum, fd, parca);
        yazilan_ += parca;
        konum += parca;
        boy -= parca;
    }
}

std::vector<fs::path> ParcaYazici::bitir() {
    // Even with nothing written, bitir creates the file, or its .001 volume.
    if (fd_ < 0 && dosyalar_.empty()) {
        std::uint64_t kalan;
        yer(kalan);  // an empty stream is still one (empty) file
    }
    if (fd_ >= 0) {
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) hata("close", dosyalar_.back());
    }
    return dosyalar_;
}
