// Free names ("kok", "kok 2", …) in a folder. The first naming there that finds its plain name
// taken lists the folder for itself; a second one soon after lists it once more and from then on
// keeps it current by the kernel's change notifications (inotify), so that putting thousands of
// results into one folder costs two listings, not one per result: the time stays linear in their
// number.
// Whatever the notebook believes, the caller's `dene` has the last word: it never overwrites.
#include "motor.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

using Saat = std::chrono::steady_clock;

// Folders watched at once; one idle this long gives its watch back (checked at the next naming).
constexpr std::size_t enFazlaKlasor = 8;
constexpr auto bosKalma = std::chrono::seconds(30);
// A folder with more names than this is listed for the one naming only, never kept.
constexpr std::size_t enFazlaAd = 500000;
// Folders listed once and remembered, so that a second naming there starts following them.
constexpr std::size_t enFazlaBakilan = 64;
// Series remembered per folder before the oldest are forgotten.
constexpr std::size_t enFazlaSeri = 256;

// "name.NNN" (three digits: a volume of a split archive) → "name".
std::optional<std::string_view> ciltKoku(std::string_view ad) {
    if (ad.size() < 4 || ad[ad.size() - 4] != '.') return std::nullopt;
    for (char c : ad.substr(ad.size() - 3))
        if (c < '0' || c > '9') return std::nullopt;
    return ad.substr(0, ad.size() - 4);
}

// The names in one folder as the notebook knows them.
struct Klasor {
    dev_t aygit = 0;
    ino_t dugum = 0;
    int izleme = -1;  // the inotify watch; -1 for a listing of the moment
    std::unordered_set<std::string> adlar;
    std::unordered_map<std::string, int> ciltler;  // "name" → how many "name.NNN" there are
    // A series ("kok\0uzanti\0parcali") → a number below which every name of it was taken.
    std::unordered_map<std::string, long long> alt;
    Saat::time_point kullanildi;

    void ekle(std::string ad) {
        const auto kok = ciltKoku(ad);
        std::string ciltli = kok ? std::string(*kok) : std::string();
        if (adlar.insert(std::move(ad)).second && kok) ++ciltler[std::move(ciltli)];
    }
    void sil(const std::string& ad) {
        if (adlar.erase(ad) == 0) return;
        if (auto kok = ciltKoku(ad)) {
            auto it = ciltler.find(std::string(*kok));
            if (it != ciltler.end() && --it->second == 0) ciltler.erase(it);
        }
        // A name of a series may have freed a number below what the series remembers.
        std::erase_if(alt, [&](const auto& s) { return ad.starts_with(std::string_view(s.first.c_str())); });
    }
    bool doluMu(const std::string& ad, bool parcali) const {
        return adlar.contains(ad) || (parcali && ciltler.contains(ad));
    }
};

bool listele(const fs::path& yol, Klasor& k) {
    DIR* d = ::opendir(yol.c_str());
    if (!d) return false;
    while (const dirent* g = ::readdir(d)) {
        std::string_view ad = g->d_name;
        if (ad == "." || ad == "..") continue;
        if (k.adlar.size() >= enFazlaAd) {
            ::closedir(d);
            return false;
        }
        k.ekle(std::string(ad));
    }
    ::closedir(d);
    return true;
}

class Defter {
public:
    Defter() : bildirim_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~Defter() {
        if (bildirim_ >= 0) ::close(bildirim_);
    }
    Defter(const Defter&) = delete;
    Defter& operator=(const Defter&) = delete;

    fs::path ilkBosAd(const fs::path& klasor, const std::string& kok, const std::string& uzanti, bool parcali,
                      const std::function<bool(const fs::path&)>& dene) {
        std::lock_guard kilit(kilit_);
        if (!parcali && !klasorler_.contains(klasor.string())) {
            // The plain name, free in a folder not yet followed, needs no listing: one result
            // among 100,000 files would otherwise list them all.
            const fs::path ilk = klasor / (uzanti.empty() ? kok : kok + "." + uzanti);
            struct stat st {};
            if (::lstat(ilk.c_str(), &st) != 0 && errno == ENOENT && dene(ilk)) return ilk;
        }
        Klasor gecici;
        Klasor* k = tekrarMi(klasor) ? bul(klasor) : nullptr;
        if (!k) {
            // Not watched: a listing for this naming only (an unreadable folder lists nothing and
            // `dene` alone decides).
            listele(klasor.empty() ? fs::path(".") : klasor, gecici);
            k = &gecici;
        }
        const std::string seri = kok + '\0' + uzanti + '\0' + (parcali ? '1' : '0');
        auto bilinen = k->alt.find(seri);
        for (long long n = bilinen == k->alt.end() ? 1 : bilinen->second;; ++n) {
            std::string ad = n == 1 ? kok : kok + " " + std::to_string(n);
            if (!uzanti.empty()) ad += "." + uzanti;
            if (k->doluMu(ad, parcali)) continue;
            if (!dene(klasor / ad)) continue;
            if (k != &gecici) {
                if (k->alt.size() >= enFazlaSeri) k->alt.clear();
                k->alt[seri] = n;  // `dene` may not have written the name: n itself stays a candidate
            }
            return klasor / ad;
        }
    }

private:
    // Whether `yol` is worth following: already followed, or named into before, not long ago. A
    // single clash is settled by one listing, as following it would cost more: closing an inotify
    // instance that has watched a folder waits for the kernel (10-20 ms, at every exit).
    bool tekrarMi(const fs::path& yol) {
        if (klasorler_.contains(yol.string())) return true;
        const auto simdi = Saat::now();
        if (auto it = bakilanlar_.find(yol.string()); it != bakilanlar_.end()) {
            const bool yakin = simdi - it->second <= bosKalma;
            bakilanlar_.erase(it);
            if (yakin) return true;
        }
        if (bakilanlar_.size() >= enFazlaBakilan) {
            std::erase_if(bakilanlar_, [&](const auto& b) { return simdi - b.second > bosKalma; });
            if (bakilanlar_.size() >= enFazlaBakilan) bakilanlar_.clear();
        }
        bakilanlar_.emplace(yol.string(), simdi);
        return false;
    }

    // The watched folder at `yol`, current as of now; nothing when it cannot be watched.
    Klasor* bul(const fs::path& yol) {
        if (bildirim_ < 0) return nullptr;
        bosalt();
        struct stat st {};
        if (::stat(yol.empty() ? "." : yol.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
        const auto simdi = Saat::now();
        for (auto it = klasorler_.begin(); it != klasorler_.end();) {
            Klasor& k = it->second;
            if (simdi - k.kullanildi > bosKalma ||
                (it->first == yol.string() && (k.aygit != st.st_dev || k.dugum != st.st_ino))) {
                izlemeyiBirak(k);
                it = klasorler_.erase(it);
            } else {
                ++it;
            }
        }
        if (auto it = klasorler_.find(yol.string()); it != klasorler_.end()) {
            it->second.kullanildi = simdi;
            return &it->second;
        }
        if (klasorler_.size() >= enFazlaKlasor) {
            auto eski = klasorler_.begin();
            for (auto it = klasorler_.begin(); it != klasorler_.end(); ++it)
                if (it->second.kullanildi < eski->second.kullanildi) eski = it;
            izlemeyiBirak(eski->second);
            klasorler_.erase(eski);
        }
        // The watch comes first: what changes while the folder is listed arrives as events.
        const int izleme = ::inotify_add_watch(
            bildirim_, yol.empty() ? "." : yol.c_str(),
            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        // A second path to a folder already watched (a link) shares its watch: list it afresh.
        if (izleme < 0 || izlemeler_.contains(izleme)) return nullptr;
        Klasor k;
        k.aygit = st.st_dev;
        k.dugum = st.st_ino;
        k.izleme = izleme;
        k.kullanildi = simdi;
        if (!listele(yol.empty() ? fs::path(".") : yol, k)) {
            ::inotify_rm_watch(bildirim_, izleme);
            return nullptr;
        }
        izlemeler_[izleme] = yol.string();
        return &(klasorler_[yol.string()] = std::move(k));
    }

    void izlemeyiBirak(Klasor& k) {
        if (k.izleme < 0) return;
        ::inotify_rm_watch(bildirim_, k.izleme);
        izlemeler_.erase(k.izleme);
        k.izleme = -1;
    }

    void unut(int izleme) {
        auto it = izlemeler_.find(izleme);
        if (it == izlemeler_.end()) return;
        if (auto k = klasorler_.find(it->second); k != klasorler_.end()) {
            izlemeyiBirak(k->second);
            klasorler_.erase(k);
        }
        izlemeler_.erase(izleme);
    }

    // Applies every change the kernel queued since the last call.
    void bosalt() {
        alignas(inotify_event) char tampon[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(bildirim_, tampon, sizeof tampon);
            if (n <= 0) return;  // EAGAIN: nothing more queued
            for (ssize_t i = 0; i < n;) {
                const auto* o = reinterpret_cast<const inotify_event*>(tampon + i);
                i += static_cast<ssize_t>(sizeof(inotify_event) + o->len);
                if (o->mask & IN_Q_OVERFLOW) {
                    // Changes were lost: forget everything, the next naming lists afresh.
                    for (auto& [yol, k] : klasorler_) izlemeyiBirak(k);
                    klasorler_.clear();
                    izlemeler_.clear();
                    continue;
                }
                if (o->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                    unut(o->wd);
                    continue;
                }
                auto yol = izlemeler_.find(o->wd);
                if (yol == izlemeler_.end() || o->len == 0) continue;
                Klasor& k = klasorler_.at(yol->second);
                std::string ad(o->name);
                if (o->mask & (IN_CREATE | IN_MOVED_TO))
                    k.ekle(std::move(ad));
                else if (o->mask & (IN_DELETE | IN_MOVED_FROM))
                    k.sil(ad);
            }
        }
    }

    std::mutex kilit_;
    const int bildirim_;
    std::unordered_map<std::string, Klasor> klasorler_;  // by path
    std::unordered_map<int, std::string> izlemeler_;     // watch → path
    std::unordered_map<std::string, Saat::time_point> bakilanlar_;  // listed once, not followed: when
};

}  // namespace

namespace Motor {

fs::path ilkBosAd(const fs::path& klasor, const std::string& kok, const std::string& uzanti, bool parcali,
                  const std::function<bool(const fs::path&)>& dene) {
    static Defter defter;
    return defter.ilkBosAd(klasor, kok, uzanti, parcali, dene);
}

}  // namespace Motor
