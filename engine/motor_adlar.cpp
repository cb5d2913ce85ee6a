#include "desen.h"
#include "metin.h"
#include "motor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;

namespace {

std::string adi(const fs::path& p) { return p.filename().string(); }

// Byte-wise ASCII case-insensitive test that `ad` ends with `son` (lower case).
bool sonuIle(std::string_view ad, std::string_view son) {
    if (ad.size() < son.size()) return false;
    return std::equal(son.begin(), son.end(), ad.end() - son.size(),
                      [](char s, char a) { return s == (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a); });
}

bool rakam(char c) { return c >= '0' && c <= '9'; }

// "x.partNN.rar" as its stem "x" and the width of its number.
std::optional<std::pair<std::string_view, std::size_t>> yeniRarAdi(std::string_view ad) {
    if (!sonuIle(ad, ".rar")) return std::nullopt;
    std::size_t son = ad.size() - 4, bas = son;
    while (bas > 0 && rakam(ad[bas - 1])) --bas;
    if (bas == son || !sonuIle(ad.substr(0, bas), ".part")) return std::nullopt;
    return std::pair{ad.substr(0, bas - 5), son - bas};
}

// "x.rNN" as its stem "x".
std::optional<std::string_view> eskiRarAdi(std::string_view ad) {
    if (ad.size() < 4 || !rakam(ad.back()) || !rakam(ad[ad.size() - 2]) || !sonuIle(ad.substr(0, ad.size() - 2), ".r"))
        return std::nullopt;
    return ad.substr(0, ad.size() - 4);
}

// Whether `ad` may be a volume's name: true for every name one of the volume patterns below
// matches (each alternative here is one of them, with letter case ignored, which only widens it),
// so that one search settles the common name that is none.
bool parcaAdiOlabilir(std::string_view ad) {
    static const desen::Kalip kalip(R"(\.(part\d+\.rar|r\d{2}|z\d{2}|\d{3})$)", true, "0123456789rR");
    return kalip.ara(ad).has_value();
}

// Whether anything, a dangling symbolic link included, is at the path: never overwrite.
bool varMi(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

}  // namespace

namespace Motor {

const std::set<std::string>& arsivUzantilari() {
    // Made from engine/arsiv_turleri.txt, like every other consumer's list.
    static const std::set<std::string> kume{
#include "arsiv_uzantilari.inc"
    };
    return kume;
}

const std::set<std::string>& sikismisUzantilar() {
    static const std::set<std::string> kume{
        "jpg",  "jpeg", "heic", "heif", "png", "gif",  "webp", "avif", "jxl", "mp4",   "mov",     "m4v",  "mkv",
        "webm", "avi",  "mp3",  "aac",  "m4a", "flac", "ogg",  "opus", "zip", "7z",    "rar",     "gz",   "tgz",
        "bz2",  "xz",   "zst",  "dmg",  "pdf", "docx", "xlsx", "pptx", "key", "pages", "numbers", "epub", "apk",
        "ipa",  "jar",  "cr2",  "cr3",  "nef", "arw",  "raf",  "dng",  "orf", "rw2"};
    return kume;
}

// No empty, "." or ".." part and no trailing separator. Most paths are (every one of a large
// selection passes here several times), and this look at the bytes spares splitting them into
// parts.
bool ogeYoluMu(std::string_view yol) {
    if (yol.empty() || (yol.size() > 1 && yol.back() == '/')) return false;
    for (std::size_t bas = yol.front() == '/' ? 1 : 0; bas <= yol.size();) {
        const std::size_t son = std::min(yol.find('/', bas), yol.size());
        const std::string_view parca = yol.substr(bas, son - bas);
        if ((parca.empty() && yol.size() > 1) || parca == "." || parca == "..") return false;
        bas = son + 1;
    }
    return true;
}

fs::path ogeYolu(fs::path p) {
    if (ogeYoluMu(p.native())) return p;
    auto temiz = p.lexically_normal();
    return temiz.has_filename() ? temiz : temiz.parent_path();
}

std::size_t uzantiNoktasi(std::string_view ad) {
    const auto nokta = ad.rfind('.');
    return nokta == std::string_view::npos || nokta == 0 ? ad.size() : nokta;
}

KokVeUzanti kokVeUzanti(const fs::path& p) {
    std::string ad = p.filename().string();
    const std::size_t nokta = uzantiNoktasi(ad);
    if (nokta + 1 >= ad.size()) return {std::move(ad), {}};
    return {ad.substr(0, nokta), ad.substr(nokta + 1)};
}

std::string uzantisizAd(const fs::path& p) { return kokVeUzanti(p).kok; }

std::string uzantisi(const fs::path& p) { return metin::kucukHarf(kokVeUzanti(p).uzanti); }

// Each name pattern below is a function's static: compiled on its first use, once per process.

bool arsivMi(const fs::path& p) {
    if (arsivUzantilari().contains(uzantisi(p))) return true;
    static const desen::Kalip parca(R"(\.(\d{3}|r\d{2}|z\d{2})$)", false, "0123456789");
    return parca.ara(metin::kucukHarf(adi(p))).has_value();
}

bool tarSikistirilmis(const fs::path& p) {
    static const desen::Kalip tar(R"(\.(tgz|tbz2?|txz|tlz|tzst|taz|tar\.(gz|bz2|xz|lzma|zst|z))$)", false, "z2ta");
    return tar.ara(metin::kucukHarf(adi(p))).has_value();
}

std::optional<fs::path> ilkParcaAdi(const fs::path& parca) {
    const std::string ad = adi(parca);
    if (!parcaAdiOlabilir(ad)) return std::nullopt;
    static const desen::Kalip sayiliKalip(R"(\.\d{3}$)"), yeniRarKalip(R"(\.part(\d+)\.rar$)", true),
        eskiRarKalip(R"(\.r\d{2}$)", true), eskiZipKalip(R"(\.z\d{2}$)", true);
    std::optional<std::string> aday;
    if (auto sayili = sayiliKalip.ara(ad)) {
        aday = ad.substr(0, sayili->bas) + ".001";
    } else if (auto yeniRar = yeniRarKalip.ara(ad)) {
        auto eslesen = ad.substr(yeniRar->bas, yeniRar->son - yeniRar->bas);
        auto rakam = std::count_if(eslesen.begin(), eslesen.end(), [](char c) { return c >= '0' && c <= '9'; });
        aday = ad.substr(0, yeniRar->bas) + ".part" + std::string(std::max<long>(rakam - 1, 0), '0') + "1.rar";
    } else if (auto eskiRar = eskiRarKalip.ara(ad)) {
        aday = ad.substr(0, eskiRar->bas) + ".rar";
    } else if (auto eskiZip = eskiZipKalip.ara(ad)) {
        aday = ad.substr(0, eskiZip->bas) + ".zip";
    }
    if (!aday) return std::nullopt;
    return parca.parent_path() / *aday;
}

fs::path ilkParca(const fs::path& parca) {
    const auto aday = ilkParcaAdi(parca);
    std::error_code hata;
    return aday && fs::exists(*aday, hata) ? *aday : parca;
}

fs::path okunacakParca(const fs::path& parca) {
    const auto birinci = ilkParcaAdi(parca);
    if (!birinci) return parca;
    std::error_code hata;
    if (fs::exists(*birinci, hata)) return *birinci;
    // A later volume whose first one is missing: 7zz would read it as a whole, damaged archive.
    if (*birinci != parca) throw MotorHatasi::hata(eksikSetMesaji);
    return parca;
}

std::vector<fs::path> parcalar(const fs::path& arsiv) {
    const std::string onek = adi(arsiv) + ".";
    std::vector<std::string> adlar;
    std::error_code hata;
    auto klasor = arsiv.parent_path().empty() ? fs::path(".") : arsiv.parent_path();
    for (fs::directory_iterator it(klasor, hata), son; !hata && it != son; it.increment(hata)) {
        std::string ad = adi(it->path());
        if (ad.size() != onek.size() + 3 || !ad.starts_with(onek)) continue;
        if (std::all_of(ad.end() - 3, ad.end(), [](char c) { return c >= '0' && c <= '9'; })) adlar.push_back(ad);
    }
    std::sort(adlar.begin(), adlar.end());
    std::vector<fs::path> sonuc;
    for (const auto& ad : adlar) sonuc.push_back(arsiv.parent_path() / ad);
    return sonuc;
}

std::vector<fs::path> setParcalari(const fs::path& arsiv) {
    const fs::path ilk = ilkParca(arsiv);
    const std::string ilkAd = adi(ilk);
    if (ilkAd.ends_with(".001")) {
        auto hepsi = parcalar(fs::path(ilk).replace_extension());
        if (!hepsi.empty()) return hepsi;
    }
    if (uzantisi(ilk) != "rar") return {ilk};
    const auto yeni = yeniRarAdi(ilkAd);
    const std::string kok = yeni ? std::string(yeni->first) : uzantisizAd(ilk);
    std::vector<fs::path> digerleri;
    std::error_code hata;
    for (fs::directory_iterator it(ilk.parent_path(), hata), son; !hata && it != son; it.increment(hata)) {
        if (it->path() == ilk) continue;
        const std::string ad = adi(it->path());
        if (yeni) {
            const auto e = yeniRarAdi(ad);
            if (e && e->first == kok && e->second == yeni->second) digerleri.push_back(it->path());
        } else if (eskiRarAdi(ad) == std::optional<std::string_view>(kok)) {
            digerleri.push_back(it->path());
        }
    }
    std::sort(digerleri.begin(), digerleri.end());
    digerleri.insert(digerleri.begin(), ilk);
    return digerleri;
}

std::string temelAd(const fs::path& p) {
    std::string ad = adi(p);
    if (parcaAdiOlabilir(ad)) {
        static const desen::Kalip parcaEkleri[]{desen::Kalip(R"(\.part\d+\.rar$)", true),
                                                desen::Kalip(R"(\.(r|z)\d{2}$)", true),
                                                desen::Kalip(R"(\.\d{3}$)", true)};
        for (const auto& kalip : parcaEkleri) {
            if (auto e = kalip.ara(ad)) {
                ad = ad.substr(0, e->bas);
                break;
            }
        }
    }
    if (arsivUzantilari().contains(uzantisi(ad))) ad = uzantisizAd(ad);
    if (uzantisi(ad) == "tar") ad = uzantisizAd(ad);
    return ad.empty() ? "Arşiv" : ad;
}

bool adDoluMu(const fs::path& arsiv, bool parcali) { return varMi(arsiv) || (parcali && !parcalar(arsiv).empty()); }

bool parcaliMi(const fs::path& arsiv) {
    if (ilkParcaAdi(arsiv)) return true;
    const std::string uz = uzantisi(arsiv);
    const fs::path klasor = arsiv.parent_path();
    return (uz == "rar" && varMi(klasor / (uzantisizAd(arsiv) + ".r00"))) ||
           (uz == "zip" && varMi(klasor / (uzantisizAd(arsiv) + ".z01")));
}

fs::path benzersiz(const fs::path& klasor, const std::string& kok, const std::string& uzanti, bool parcali) {
    // The listing already saw the volumes; what came since shows at the name or its first volume.
    return ilkBosAd(klasor, kok, uzanti, parcali, [parcali](const fs::path& aday) {
        return !varMi(aday) && !(parcali && varMi(aday.string() + ".001"));
    });
}

bool uzerineYazmadanTasi(const fs::path& kaynak, const fs::path& hedef) {
    if (::renameat2(AT_FDCWD, kaynak.c_str(), AT_FDCWD, hedef.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS)
        throw fs::filesystem_error("rename", kaynak, hedef, std::error_code(errno, std::generic_category()));
    // The file system cannot refuse to replace: check first (a narrow window, the best there is).
    if (varMi(hedef)) return false;
    fs::rename(kaynak, hedef);
    return true;
}

}  // namespace Motor
