#include "metin.h"
#include "motor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Walks a folder relative to its descriptor (as du does: no path is resolved twice), counting
// regular files. Takes ownership of `fd`. What cannot be opened or read counts as nothing.
void klasoruSay(int fd, Motor::Olcum& o) {
    DIR* klasor = ::fdopendir(fd);
    if (!klasor) {
        ::close(fd);
        return;
    }
    while (const dirent* g = ::readdir(klasor)) {
        const std::string_view ad = g->d_name;
        if (ad == "." || ad == "..") continue;
        unsigned char tur = g->d_type;
        struct stat st {};
        bool okundu = false;
        if (tur == DT_UNKNOWN || tur == DT_REG) {
            okundu = ::fstatat(::dirfd(klasor), g->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0;
            if (!okundu) continue;
            tur = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (tur == DT_DIR) {
            int alt = ::openat(::dirfd(klasor), g->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (alt >= 0) klasoruSay(alt, o);
        } else if (tur == DT_REG && okundu) {
            o.say(ad, static_cast<std::int64_t>(st.st_size));
        }
    }
    ::closedir(klasor);
}

}  // namespace

namespace Motor {

void Olcum::say(std::string_view ad, std::int64_t boyut) {
    if (ad == ".DS_Store" || ad.starts_with("._")) return;
    toplam += boyut;
    // The extension as uzantisi finds it, read from the name's bytes: every file of a tree passes
    // here.
    const std::size_t nokta = uzantiNoktasi(ad);
    if (nokta + 1 >= ad.size()) return;
    if (sikismisUzantilar().contains(metin::kucukHarf(ad.substr(nokta + 1)))) sikismis += boyut;
}

Olcum olc(const std::vector<fs::path>& ogeler) {
    Olcum o;
    for (const auto& oge : ogeler) {
        struct stat st {};
        if (::stat(oge.c_str(), &st) != 0) continue;  // gone: nothing to count
        if (S_ISDIR(st.st_mode)) {
            int fd = ::open(oge.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) klasoruSay(fd, o);
        } else {
            o.say(ogeYolu(oge).filename().native(), static_cast<std::int64_t>(st.st_size));
        }
    }
    return o;
}

std::string boyut(std::int64_t bayt) {
    if (bayt <= 0) return "0 KB";
    struct Birim {
        const char* ad;
        double bolen;
        int basamak;
    };
    static constexpr std::array<Birim, 4> birimler{{{"KB", 1e3, 0}, {"MB", 1e6, 1}, {"GB", 1e9, 2}, {"TB", 1e12, 2}}};
    std::size_t i = 0;
    while (i + 1 < birimler.size() && static_cast<double>(bayt) >= birimler[i + 1].bolen) ++i;
    double deger = 0;
    for (;; ++i) {
        double carpan = std::pow(10.0, birimler[i].basamak);
        deger = std::round(static_cast<double>(bayt) / birimler[i].bolen * carpan) / carpan;
        if (deger < 1000 || i + 1 == birimler.size()) break;  // 999,96 MB reads as 1 GB
    }
    deger = std::max(deger, 1.0);  // a few bytes still make "1 KB"
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.*f", birimler[i].basamak, deger);
    std::string s = tampon;
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    for (auto& c : s)
        if (c == '.') c = ',';
    return s + " " + birimler[i].ad;
}

}  // namespace Motor
