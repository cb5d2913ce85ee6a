#include "var_olanlar.h"

#include "uygulama.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace fs = std::filesystem;

namespace {

// From this many items of one folder on, its listing is read once instead of looking each item
// up: a lookup is a system call per item, a listing one per few hundred names.
constexpr std::size_t listeEsigi = 256;

// An open descriptor, closed at the end.
struct Tanimlayici {
    int fd;
    explicit Tanimlayici(int acilan) : fd(acilan) {}
    Tanimlayici(const Tanimlayici&) = delete;
    Tanimlayici& operator=(const Tanimlayici&) = delete;
    ~Tanimlayici() {
        if (fd >= 0) ::close(fd);
    }
};

// A normal path's folder ("/" for "/x") and name; no name for a path that has none ("/").
struct Parcalar {
    std::string_view klasor, ad;
};
std::optional<Parcalar> parcalar(const std::string& yol) {
    const std::size_t ayirac = yol.rfind('/');
    if (ayirac == std::string::npos || ayirac + 1 == yol.size()) return std::nullopt;
    return Parcalar{std::string_view(yol).substr(0, ayirac == 0 ? 1 : ayirac),
                    std::string_view(yol).substr(ayirac + 1)};
}

// Whether the name exists in the folder open at `klasor`: a link counts when what it points at
// exists, as fs::exists says.
bool varMi(int klasor, const char* ad) { return klasor >= 0 && ::faccessat(klasor, ad, F_OK, 0) == 0; }

struct Ozet {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// A folder's names with their kinds as its listing tells them (DT_…).
using Liste = std::unordered_map<std::string, unsigned char, Ozet, std::equal_to<>>;

// The listing of the folder open at `klasor`, for `sayi` items whose names take `adBaytlari`
// bytes; nothing when it cannot be read whole, or when it looks much longer than the items
// asked about (a folder's size grows with its names on the common file systems).
std::optional<Liste> listele(int klasor, std::size_t sayi, std::size_t adBaytlari) {
    // Opened through ".", which takes the right to search the folder as well as to read it: a
    // folder that may be read but not searched shows names that no lookup finds.
    const int fd = ::openat(klasor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat durum {};
    DIR* akis = ::fstat(fd, &durum) == 0 && static_cast<std::size_t>(durum.st_size) <= 4 * (adBaytlari + 12 * sayi)
                    ? ::fdopendir(fd)
                    : nullptr;
    if (!akis) {
        ::close(fd);
        return std::nullopt;
    }
    Liste liste;
    liste.reserve(sayi);
    for (;;) {
        errno = 0;
        const dirent* girdi = ::readdir(akis);
        if (!girdi) break;
        liste.emplace(girdi->d_name, girdi->d_type);
    }
    const bool tamam = errno == 0;
    ::closedir(akis);
    if (!tamam) return std::nullopt;
    return liste;
}

}  // namespace

std::vector<fs::path> varOlanlar(std::vector<fs::path> ogeler) {
    for (auto& oge : ogeler) oge = mutlakYol(std::move(oge));
    std::size_t kalan = 0;
    const auto tut = [&](std::size_t i) {
        if (kalan != i) ogeler[kalan] = std::move(ogeler[i]);
        ++kalan;
    };
    for (std::size_t bas = 0; bas < ogeler.size();) {
        const std::optional<Parcalar> ilk = parcalar(ogeler[bas].native());
        if (!ilk) {
            std::error_code hata;
            if (fs::exists(ogeler[bas], hata)) tut(bas);
            ++bas;
            continue;
        }
        // A run of items from one folder: a large selection is one. Each name is looked up from
        // the folder, opened once, which spares the kernel walking the whole path of every item.
        const std::string klasorYolu(ilk->klasor);
        std::size_t son = bas + 1, adBaytlari = ilk->ad.size();
        for (; son < ogeler.size(); ++son) {
            const std::optional<Parcalar> p = parcalar(ogeler[son].native());
            if (!p || p->klasor != klasorYolu) break;
            adBaytlari += p->ad.size();
        }
        const Tanimlayici klasor(::open(klasorYolu.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        const std::optional<Liste> liste =
            klasor.fd >= 0 && son - bas >= listeEsigi ? listele(klasor.fd, son - bas, adBaytlari) : std::nullopt;
        for (std::size_t i = bas; i < son; ++i) {
            const std::string& yol = ogeler[i].native();
            const char* ad = yol.c_str() + yol.rfind('/') + 1;  // a name of the run, ended by the path's NUL
            bool var = false;
            if (!liste) {
                var = varMi(klasor.fd, ad);
            } else if (const auto bulunan = liste->find(std::string_view(ad)); bulunan != liste->end()) {
                // What a link points at, and an entry of a kind the listing does not tell, are
                // looked up.
                var = (bulunan->second != DT_LNK && bulunan->second != DT_UNKNOWN) || varMi(klasor.fd, ad);
            }
            if (var) tut(i);
        }
        bas = son;
    }
    ogeler.resize(kalan);
    return ogeler;
}
