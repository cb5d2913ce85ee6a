#include "cikis_duzelt.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The target of the link `ad` in the folder `klasor`; nothing when it cannot be read.
bool bagOku(int klasor, const char* ad, std::string& hedef) {
    for (std::size_t boy = 256;; boy *= 2) {
        hedef.resize(boy);
        ssize_t n = ::readlinkat(klasor, ad, hedef.data(), boy);
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < boy) {
            hedef.resize(static_cast<std::size_t>(n));
            return true;
        }
    }
}

// Makes `ad` in `klasor` a link to `hedef`: a new link under a free name, renamed over the old.
void bagiDegistir(int klasor, const std::string& ad, const std::string& hedef) {
    for (int deneme = 0; deneme < 16; ++deneme) {
        unsigned rastgele = 0;
        if (::getrandom(&rastgele, sizeof rastgele, 0) != sizeof rastgele) return;
        char gecici[32];
        std::snprintf(gecici, sizeof gecici, ".zerdo-bag-%08X", rastgele);
        if (::symlinkat(hedef.c_str(), klasor, gecici) != 0) {
            if (errno == EEXIST) continue;
            return;  // left as 7zz made it: it points into the folder, which harms nothing
        }
        if (::renameat(klasor, gecici, klasor, ad.c_str()) != 0) ::unlinkat(klasor, gecici, 0);
        return;
    }
}

// Walks the folder open at `fd` (taking it over) and its subfolders, never through a link.
void dolas(int fd, const std::string& onek) {
    DIR* klasor = ::fdopendir(fd);
    if (!klasor) {
        ::close(fd);
        return;
    }
    std::vector<std::pair<std::string, std::string>> duzeltilecek;  // name, target
    std::vector<std::string> altlar;
    while (const dirent* g = ::readdir(klasor)) {
        const std::string ad = g->d_name;
        if (ad == "." || ad == "..") continue;
        unsigned char tur = g->d_type;
        if (tur == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(klasor), g->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            tur = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        }
        std::string hedef;
        if (tur == DT_DIR) {
            altlar.push_back(ad);
        } else if (tur == DT_LNK && bagOku(::dirfd(klasor), g->d_name, hedef) && hedef.starts_with(onek) &&
                   (hedef.size() == onek.size() || hedef[onek.size()] == '/')) {
            duzeltilecek.emplace_back(ad, hedef.size() == onek.size() ? "/" : hedef.substr(onek.size()));
        }
    }
    // Changed once the listing is done, so the listing never meets its own changes.
    for (const auto& [ad, hedef] : duzeltilecek) bagiDegistir(::dirfd(klasor), ad, hedef);
    for (const auto& ad : altlar) {
        int alt = ::openat(::dirfd(klasor), ad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (alt >= 0) dolas(alt, onek);
    }
    ::closedir(klasor);
}

}  // namespace

void mutlakBaglariDuzelt(const fs::path& klasor) {
    // 7zz writes the folder it runs in as the operating system names it: links resolved.
    std::error_code hata;
    const fs::path gercek = fs::canonical(klasor, hata);
    if (hata) return;
    int fd = ::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) dolas(fd, gercek.string());
}
