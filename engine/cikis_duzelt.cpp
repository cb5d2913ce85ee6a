#include "cikis_duzelt.h"

#include "motor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>
#include <string>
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

// "x_2.txt" → ("x.txt", 2), as 7zz names the N-th rename of x.txt: "_N" before the last
// extension, where a leading dot starts no extension.
bool yenidenAdMi(const std::string& ad, std::string& asil, unsigned long& sira) {
    const std::size_t govdeSonu = Motor::uzantiNoktasi(ad);
    const auto alt = ad.rfind('_', govdeSonu);
    if (alt == std::string::npos || alt == 0 || alt + 1 >= govdeSonu || govdeSonu - alt > 10) return false;
    for (std::size_t i = alt + 1; i < govdeSonu; ++i)
        if (ad[i] < '0' || ad[i] > '9') return false;
    sira = std::stoul(ad.substr(alt + 1, govdeSonu - alt - 1));
    asil = ad.substr(0, alt) + ad.substr(govdeSonu);
    return true;
}

struct Dolasim {
    fs::path klasor;                  // the folder 7zz ran in
    std::optional<std::string> onek;  // the same as 7zz wrote it into links, once a link needs it
    bool onekYok = false;             // it could not be resolved: no link is mended
    CikisDuzeltme sonuc;

    // Resolving the folder costs a lookup per part of its path: only a link needs it.
    const std::string* linkOnegi() {
        if (!onek && !onekYok) {
            // 7zz writes the folder it runs in as the operating system names it: links resolved.
            std::error_code hata;
            fs::path gercek = fs::canonical(klasor, hata);
            if (hata)
                onekYok = true;
            else
                onek = gercek.string();
        }
        return onek ? &*onek : nullptr;
    }
};

// Walks the folder open at `fd` (taking it over) and its subfolders, never through a link.
void dolas(int fd, const fs::path& yol, Dolasim& d) {
    DIR* klasor = ::fdopendir(fd);
    if (!klasor) {
        ::close(fd);
        return;
    }
    std::vector<std::pair<std::string, std::string>> duzeltilecek;  // name, target
    std::vector<std::string> adlar, altlar;
    const bool ust = yol.empty();
    std::vector<fs::path> ustGirdiler;
    for (;;) {
        errno = 0;
        const dirent* g = ::readdir(klasor);
        if (!g) break;
        const std::string ad = g->d_name;
        if (ad == "." || ad == "..") continue;
        if (ust) {
            if (ad == ".DS_Store")
                d.sonuc.dsStore = true;
            else
                ustGirdiler.push_back(d.klasor / ad);
        }
        adlar.push_back(ad);
        unsigned char tur = g->d_type;
        if (tur == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(klasor), g->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            tur = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        }
        std::string hedef;
        if (tur == DT_DIR) {
            altlar.push_back(ad);
        } else if (tur == DT_LNK && bagOku(::dirfd(klasor), g->d_name, hedef)) {
            const std::string* onek = d.linkOnegi();
            if (onek && hedef.starts_with(*onek) && (hedef.size() == onek->size() || hedef[onek->size()] == '/'))
                duzeltilecek.emplace_back(ad, hedef.size() == onek->size() ? "/" : hedef.substr(onek->size()));
        }
    }
    if (ust && errno == 0) d.sonuc.girdiler = std::move(ustGirdiler);
    // Changed once the listing is done, so the listing never meets its own changes.
    for (const auto& [ad, hedef] : duzeltilecek) bagiDegistir(::dirfd(klasor), ad, hedef);
    std::sort(adlar.begin(), adlar.end());
    for (const auto& ad : adlar) {
        TekrarAdayi a{yol, ad, {}, 0};
        if (yenidenAdMi(ad, a.asil, a.sira) && std::binary_search(adlar.begin(), adlar.end(), a.asil))
            d.sonuc.adaylar.push_back(std::move(a));
    }
    for (const auto& ad : altlar) {
        int alt = ::openat(::dirfd(klasor), ad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (alt >= 0) dolas(alt, yol / ad, d);
    }
    ::closedir(klasor);
}

}  // namespace

CikisDuzeltme cikisiDuzelt(const fs::path& klasor) {
    Dolasim d{klasor, std::nullopt, false, {}};
    int fd = ::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) dolas(fd, fs::path(), d);
    return std::move(d.sonuc);
}

std::set<std::string> listeYollari(const std::string& liste) {
    std::set<std::string> yollar;
    std::istringstream satirlar(liste);
    for (std::string satir; std::getline(satirlar, satir);) {
        if (!satir.starts_with("Path = ")) continue;
        fs::path temiz;
        for (const auto& parca : fs::path(satir.substr(7)))
            if (parca != "/" && parca != "." && parca != ".." && !parca.empty()) temiz /= parca;
        if (!temiz.empty()) yollar.insert(temiz.string());
    }
    return yollar;
}

void tekrarlananlariAdlandir(const fs::path& klasor, std::vector<TekrarAdayi> adaylar,
                             const std::set<std::string>& arsivdekiler) {
    std::sort(adaylar.begin(), adaylar.end(), [](const TekrarAdayi& a, const TekrarAdayi& b) {
        return std::tie(a.klasor, a.asil, a.sira) < std::tie(b.klasor, b.asil, b.sira);
    });
    for (const auto& a : adaylar) {
        if (arsivdekiler.contains((a.klasor / a.ad).string())) continue;  // a name of its own
        const fs::path yer = klasor / a.klasor;
        std::error_code yok;
        const bool klasorMu = fs::is_directory(fs::symlink_status(yer / a.ad, yok));
        const auto [kok, uzanti] = klasorMu ? Motor::KokVeUzanti{a.asil, {}} : Motor::kokVeUzanti(a.asil);
        const std::string ek = uzanti.empty() ? "" : "." + uzanti;
        for (long n = 2;; ++n) {
            try {
                if (Motor::uzerineYazmadanTasi(yer / a.ad, yer / (kok + " " + std::to_string(n) + ek))) break;
            } catch (const fs::filesystem_error&) {
                break;  // it keeps 7zz's name: nothing is lost, only the name differs
            }
        }
    }
}
