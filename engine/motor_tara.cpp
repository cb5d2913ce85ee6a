// The walk before compression: what 7zz must leave out, and which names it must store in NFC.
#include "metin.h"
#include "motor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool ozelMi(mode_t mod) { return S_ISFIFO(mod) || S_ISSOCK(mod) || S_ISCHR(mod) || S_ISBLK(mod); }

// From this many sources on, their entries are looked at from two threads: nothing else of ours
// runs before 7zz starts, and a large selection's lookups are most of that wait.
constexpr std::size_t ikiIplikEsigi = 8192;

// A source's own entry (a link itself, never what it points at), or its absence.
struct Kayit {
    bool var = false;
    mode_t mod = 0;
    std::int64_t boy = 0;
};

std::string altYol(const std::string& klasor, const std::string& ad) { return klasor.empty() ? ad : klasor + "/" + ad; }

// The last part of a path ("c" of "a/b/c").
std::string_view sonParca(std::string_view yol) { return yol.substr(yol.rfind('/') + 1); }

// Whether a name is one the archive holds in NFC: valid UTF-8 and not NFC already.
bool degisirMi(std::string_view ad) { return !metin::nfcMi(ad) && metin::utf8Gecerli(ad); }

// Whether any part of the path `yol` is such a name.
bool parcasiDegisirMi(std::string_view yol) {
    for (std::size_t bas = 0; bas <= yol.size();) {
        const std::size_t son = std::min(yol.find('/', bas), yol.size());
        if (degisirMi(yol.substr(bas, son - bas))) return true;
        bas = son + 1;
    }
    return false;
}

// The NFC names among the names of one folder of the archive: a name that is valid UTF-8 and not
// in NFC gets its NFC form unless another name of the folder has that form too. A later decision
// on the same entry replaces an earlier one.
void adlariKarar(const std::string& klasor, const std::vector<std::string>& adlar, Motor::Tarama& t) {
    // Each name's form in the archive, worked out once: NFC when it changes, else none.
    std::vector<std::optional<std::string>> yeniler(adlar.size());
    bool degisen = false;
    for (std::size_t i = 0; i < adlar.size(); ++i) {
        if (!degisirMi(adlar[i])) continue;
        yeniler[i] = metin::nfc(adlar[i]);
        degisen = true;
    }
    if (!degisen) return;
    std::unordered_map<std::string_view, int> sayi(adlar.size());
    for (std::size_t i = 0; i < adlar.size(); ++i) ++sayi[yeniler[i] ? *yeniler[i] : adlar[i]];
    // Decided before any form is moved away: the counts look at them.
    std::vector<char> tek(adlar.size());
    for (std::size_t i = 0; i < adlar.size(); ++i) tek[i] = yeniler[i] && sayi[*yeniler[i]] == 1;
    t.yeniAdlar.reserve(t.yeniAdlar.size() + adlar.size());
    for (std::size_t i = 0; i < adlar.size(); ++i) {
        if (tek[i])
            t.yeniAdlar.insert_or_assign(altYol(klasor, adlar[i]), std::move(*yeniler[i]));
        else if (yeniler[i])
            t.yeniAdlar.erase(altYol(klasor, adlar[i]));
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
    // Sources sharing 7zz's working folder are looked at from there, as 7zz finds them: a name
    // from an open folder costs the kernel one step instead of the whole path.
    const int dizin = y.dizin ? ::open(y.dizin->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
    // A source's name in the archive: as 7zz gets it from its working folder, else its last part.
    const auto arsivAdi = [&y](std::size_t i) { return y.dizin ? std::string_view(y.adlar[i]) : sonParca(y.adlar[i]); };
    // The folders of the archive that the sources themselves make (the top, and the folders on
    // the way when they sit under paths) matter only when one of their names is to be renamed.
    bool adlandirilacak = false;
    for (std::size_t i = 0; i < y.adlar.size() && !adlandirilacak; ++i) adlandirilacak = parcasiDegisirMi(arsivAdi(i));
    std::vector<Kayit> kayitlar(y.ogeler.size());
    const auto bak = [&](std::size_t bas, std::size_t son) {
        for (std::size_t i = bas; i < son; ++i) {
            struct stat st {};
            kayitlar[i].var = (dizin >= 0 ? ::fstatat(dizin, y.adlar[i].c_str(), &st, AT_SYMLINK_NOFOLLOW)
                                          : ::lstat(y.ogeler[i].c_str(), &st)) == 0;
            kayitlar[i].mod = st.st_mode;
            kayitlar[i].boy = static_cast<std::int64_t>(st.st_size);
        }
    };
    const std::size_t yari = kayitlar.size() >= ikiIplikEsigi ? kayitlar.size() / 2 : kayitlar.size();
    if (yari < kayitlar.size()) {
        try {
            std::thread ikinci(bak, yari, kayitlar.size());
            bak(0, yari);
            ikinci.join();
        } catch (const std::system_error&) {  // no second thread to be had: this one does it all
            bak(0, kayitlar.size());
        }
    } else {
        bak(0, kayitlar.size());
    }
    std::map<std::string, std::set<std::string>> ustler;
    std::vector<std::pair<std::size_t, std::string>> klasorler;
    for (std::size_t i = 0; i < y.ogeler.size(); ++i) {
        const Kayit& st = kayitlar[i];
        if (!st.var || ozelMi(st.mod)) {
            t.atlanan.push_back(i);
            continue;
        }
        if (S_ISREG(st.mod)) {
            t.olcum.say(sonParca(y.ogeler[i]), st.boy);
        } else if (S_ISLNK(st.mod)) {
            const Olcum o = olc({fs::path(y.ogeler[i])});  // what it points at, as the sizes have always been told
            t.olcum.toplam += o.toplam;
            t.olcum.sikismis += o.sikismis;
        }
        if (adlandirilacak) {
            std::string ust;
            for (const auto& parca : fs::path(arsivAdi(i))) {
                ustler[ust].insert(parca.string());
                ust = altYol(ust, parca.string());
            }
        }
        if (S_ISDIR(st.mod)) klasorler.emplace_back(i, arsivAdi(i));
    }
    if (dizin >= 0) ::close(dizin);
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
    // Every entry of the archive passes here: the path so far grows in place, each part is
    // copied once.
    std::string eski, yeni;
    eski.reserve(yol.size());
    yeni.reserve(yol.size() + 8);
    for (std::size_t bas = 0; bas <= yol.size();) {
        const std::size_t son = std::min(yol.find('/', bas), yol.size());
        if (bas > 0) {
            eski += '/';
            yeni += '/';
        }
        eski.append(yol, bas, son - bas);
        const auto bulunan = t.yeniAdlar.find(eski);
        if (bulunan != t.yeniAdlar.end())
            yeni += bulunan->second;
        else
            yeni.append(yol, bas, son - bas);
        bas = son + 1;
    }
    return yeni;
}

}  // namespace Motor
