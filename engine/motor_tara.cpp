// The walk before compression: what 7zz must leave out, and which names it must store in NFC.
#include "metin.h"
#include "motor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

bool ozelMi(mode_t mod) { return S_ISFIFO(mod) || S_ISSOCK(mod) || S_ISCHR(mod) || S_ISBLK(mod); }

std::string altYol(const std::string& klasor, const std::string& ad) { return klasor.empty() ? ad : klasor + "/" + ad; }

// The NFC names among the names of one folder of the archive: a name that is valid UTF-8 and not
// in NFC gets its NFC form unless another name of the folder has that form too. A later decision
// on the same entry replaces an earlier one.
void adlariKarar(const std::string& klasor, const std::vector<std::string>& adlar, Motor::Tarama& t) {
    auto degisirMi = [](const std::string& ad) { return !metin::nfcMi(ad) && metin::utf8Gecerli(ad); };
    if (std::none_of(adlar.begin(), adlar.end(), degisirMi)) return;
    std::unordered_map<std::string, int> sayi;
    for (const auto& ad : adlar) ++sayi[degisirMi(ad) ? metin::nfc(ad) : ad];
    for (const auto& ad : adlar) {
        if (!degisirMi(ad)) continue;
        auto yeni = metin::nfc(ad);
        if (sayi[yeni] == 1)
            t.yeniAdlar.insert_or_assign(altYol(klasor, ad), std::move(yeni));
        else
            t.yeniAdlar.erase(altYol(klasor, ad));
    }
}

// Walks the folder open at `fd` (taking it over), which the archive holds as `yol`.
void dolas(int fd, const std::string& yol, Motor::Tarama& t) {
    DIR* klasor = ::fdopendir(fd);
    if (!klasor) {
        ::close(fd);
        return;  // 7zz meets the same refusal and reports the folder as unreadable
    }
    std::vector<std::string> adlar, altlar;
    while (const dirent* g = ::readdir(klasor)) {
        const std::string ad = g->d_name;
        if (ad == "." || ad == "..") continue;
        mode_t tur = DTTOIF(g->d_type);
        if (g->d_type == DT_UNKNOWN || g->d_type == DT_REG) {
            // A regular file's size is counted on the way, so no other walk needs to stat it.
            struct stat st {};
            if (::fstatat(::dirfd(klasor), g->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                tur = st.st_mode;
                if (S_ISREG(tur)) t.olcum.say(ad, static_cast<std::int64_t>(st.st_size));
            } else if (g->d_type == DT_UNKNOWN) {
                continue;
            }
        }
        if (ozelMi(tur)) {
            t.haric.push_back(altYol(yol, ad));
            continue;
        }
        adlar.push_back(ad);
        if (S_ISDIR(tur)) altlar.push_back(ad);
    }
    adlariKarar(yol, adlar, t);
    for (const auto& ad : altlar) {
        int alt = ::openat(::dirfd(klasor), ad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (alt >= 0) dolas(alt, altYol(yol, ad), t);
    }
    ::closedir(klasor);
}

}  // namespace

namespace Motor {

Tarama tara(const Yerlesim& y) {
    Tarama t;
    // The folders of the archive that the sources themselves make: the top, and the folders on
    // the way when they sit under paths.
    std::map<std::string, std::set<std::string>> ustler;
    std::vector<std::pair<std::size_t, std::string>> klasorler;
    for (std::size_t i = 0; i < y.ogeler.size(); ++i) {
        struct stat st {};
        if (::lstat(y.ogeler[i].c_str(), &st) != 0 || ozelMi(st.st_mode)) {
            t.atlanan.push_back(i);
            continue;
        }
        if (S_ISREG(st.st_mode)) {
            t.olcum.say(y.ogeler[i].filename().native(), static_cast<std::int64_t>(st.st_size));
        } else if (S_ISLNK(st.st_mode)) {
            const Olcum o = olc({y.ogeler[i]});  // what it points at, as the sizes have always been told
            t.olcum.toplam += o.toplam;
            t.olcum.sikismis += o.sikismis;
        }
        const std::string ad = y.dizin ? y.adlar[i] : fs::path(y.adlar[i]).filename().string();
        std::string ust;
        for (const auto& parca : fs::path(ad)) {
            ustler[ust].insert(parca.string());
            ust = altYol(ust, parca.string());
        }
        if (S_ISDIR(st.st_mode)) klasorler.emplace_back(i, ad);
    }
    for (const auto& [ust, adlar] : ustler) adlariKarar(ust, {adlar.begin(), adlar.end()}, t);
    // A folder's own entries decide last: they are all the names it holds.
    for (const auto& [i, ad] : klasorler) {
        int fd = ::open(y.ogeler[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) dolas(fd, ad, t);
    }
    return t;
}

std::string yeniYol(const Tarama& t, const std::string& yol) {
    if (t.yeniAdlar.empty()) return yol;
    std::string eski, yeni;
    for (std::size_t bas = 0; bas <= yol.size();) {
        std::size_t son = std::min(yol.find('/', bas), yol.size());
        const std::string parca = yol.substr(bas, son - bas);
        eski = bas == 0 ? parca : eski + "/" + parca;
        const auto bulunan = t.yeniAdlar.find(eski);
        yeni += (bas == 0 ? "" : "/") + (bulunan != t.yeniAdlar.end() ? bulunan->second : parca);
        bas = son + 1;
    }
    return yeni;
}

}  // namespace Motor
