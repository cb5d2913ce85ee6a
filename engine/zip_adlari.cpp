#include "zip_adlari.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t tasma32 = 0xFFFFFFFF;

std::uint64_t oku(const std::string& s, std::size_t konum, int bayt) {
    std::uint64_t deger = 0;
    for (int i = bayt - 1; i >= 0; --i) deger = deger << 8 | static_cast<unsigned char>(s[konum + i]);
    return deger;
}

void yaz(std::string& s, std::size_t konum, int bayt, std::uint64_t deger) {
    for (int i = 0; i < bayt; ++i, deger >>= 8) s[konum + i] = static_cast<char>(deger & 0xFF);
}

// `boy` bytes of the file at `konum`; nothing when the file is shorter.
std::optional<std::string> parca(int fd, std::uint64_t konum, std::size_t boy) {
    std::string s(boy, '\0');
    for (std::size_t okunan = 0; okunan < boy;) {
        ssize_t n = ::pread(fd, s.data() + okunan, boy - okunan, static_cast<off_t>(konum + okunan));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fs::filesystem_error("read", std::error_code(errno, std::generic_category()));
        if (n == 0) return std::nullopt;
        okunan += static_cast<std::size_t>(n);
    }
    return s;
}

// Up to `boy` bytes of the file at `konum`: fewer only at its end.
std::string enFazla(int fd, std::uint64_t konum, std::size_t boy) {
    std::string s(boy, '\0');
    std::size_t okunan = 0;
    while (okunan < boy) {
        ssize_t n = ::pread(fd, s.data() + okunan, boy - okunan, static_cast<off_t>(konum + okunan));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fs::filesystem_error("read", std::error_code(errno, std::generic_category()));
        if (n == 0) break;
        okunan += static_cast<std::size_t>(n);
    }
    s.resize(okunan);
    return s;
}

// The entries' headers and small data read through a window: they are visited in the order they
// lie, so one read serves many, and 100,000 entries cost a few hundred reads, not 200,000.
class Pencere {
public:
    explicit Pencere(int fd) : fd_(fd) {}
    // `boy` bytes at `konum` (nothing when the file is shorter), valid until the next call; a new
    // window reads on up to where `ileri()` says the caller will want to read next.
    template <typename Ileri>
    std::optional<std::string_view> oku(std::uint64_t konum, std::size_t boy, const Ileri& ileri) {
        if (konum < bas_ || konum + boy > bas_ + veri_.size()) {
            const std::uint64_t son = ileri();
            bas_ = konum;
            veri_ = enFazla(fd_, konum, std::max<std::uint64_t>(boy, son > konum ? son - konum : 0));
        }
        if (konum + boy > bas_ + veri_.size()) return std::nullopt;
        return std::string_view(veri_).substr(konum - bas_, boy);
    }

private:
    int fd_;
    std::uint64_t bas_ = 0;
    std::string veri_;
};

// Where the extra field `ek` holds the ZIP64 copy of the local header offset, if it does: its
// fields come in a fixed order, each only when the header's own field is full.
std::optional<std::size_t> zip64Ofseti(const std::string& ek, bool boyutTasti, bool sikismisTasti) {
    for (std::size_t i = 0; i + 4 <= ek.size();) {
        const auto kimlik = oku(ek, i, 2), boy = oku(ek, i + 2, 2);
        if (i + 4 + boy > ek.size()) return std::nullopt;
        if (kimlik == 1) {
            const std::size_t yer = i + 4 + 8 * (boyutTasti + sikismisTasti);
            return yer + 8 <= i + 4 + boy ? std::optional(yer) : std::nullopt;
        }
        i += 4 + boy;
    }
    return std::nullopt;
}

// A field that ties the name to other bytes (the Info-ZIP Unicode path holds a checksum of it).
bool adaBagliEkVar(const std::string& ek) {
    for (std::size_t i = 0; i + 4 <= ek.size(); i += 4 + oku(ek, i + 2, 2))
        if (oku(ek, i, 2) == 0x7075) return true;
    return false;
}

struct Girdi {
    std::string merkez;  // the central header's 46 fixed bytes
    std::string ad, yeniAd, merkezEk, yorum;
    std::string yerel;  // the local header's 30 fixed bytes
    std::string yerelEk;
    std::uint64_t yerelKonum = 0, veriBas = 0, veriSon = 0, yeniKonum = 0;
    std::optional<std::size_t> ofsetZip64;  // where in merkezEk the offset lives, when it does there
};

}  // namespace

bool zipAdlariniYaz(int kaynak, const std::function<std::string(const std::string&)>& yeniAd, ParcaYazici& yazici) {
    struct stat st {};
    if (::fstat(kaynak, &st) != 0) throw fs::filesystem_error("stat", std::error_code(errno, std::generic_category()));
    const auto boy = static_cast<std::uint64_t>(st.st_size);
    // The end record: 7zz writes no archive comment, so it closes the file.
    if (boy < 22) return false;
    auto son = parca(kaynak, boy - 22, 22);
    if (!son || oku(*son, 0, 4) != 0x06054b50 || oku(*son, 20, 2) != 0 || oku(*son, 4, 2) != 0) return false;
    std::uint64_t sayi = oku(*son, 10, 2), merkezBoyu = oku(*son, 12, 4), merkezKonumu = oku(*son, 16, 4);
    std::optional<std::string> z64, bulucu;
    if (sayi == 0xFFFF || merkezBoyu == tasma32 || merkezKonumu == tasma32) {
        if (boy < 42) return false;
        bulucu = parca(kaynak, boy - 42, 20);
        if (!bulucu || oku(*bulucu, 0, 4) != 0x07064b50) return false;
        const auto z64Konumu = oku(*bulucu, 8, 8);
        z64 = parca(kaynak, z64Konumu, 56);
        if (!z64 || oku(*z64, 0, 4) != 0x06064b50 || oku(*z64, 4, 8) != 44 || z64Konumu + 56 != boy - 42) return false;
        sayi = oku(*z64, 32, 8);
        merkezBoyu = oku(*z64, 40, 8);
        merkezKonumu = oku(*z64, 48, 8);
    }
    const std::uint64_t merkezSonu = merkezKonumu + merkezBoyu;
    if (merkezSonu != (z64 ? boy - 98 : boy - 22)) return false;
    auto merkez = parca(kaynak, merkezKonumu, merkezBoyu);
    if (!merkez) return false;

    std::vector<Girdi> girdiler;
    for (std::size_t i = 0; i < merkez->size();) {
        if (i + 46 > merkez->size() || oku(*merkez, i, 4) != 0x02014b50) return false;
        Girdi g;
        g.merkez = merkez->substr(i, 46);
        const auto adBoyu = oku(g.merkez, 28, 2), ekBoyu = oku(g.merkez, 30, 2), yorumBoyu = oku(g.merkez, 32, 2);
        if (i + 46 + adBoyu + ekBoyu + yorumBoyu > merkez->size() || oku(g.merkez, 34, 2) != 0) return false;
        g.ad = merkez->substr(i + 46, adBoyu);
        g.merkezEk = merkez->substr(i + 46 + adBoyu, ekBoyu);
        g.yorum = merkez->substr(i + 46 + adBoyu + ekBoyu, yorumBoyu);
        g.yerelKonum = oku(g.merkez, 42, 4);
        if (g.yerelKonum == tasma32) {
            g.ofsetZip64 = zip64Ofseti(g.merkezEk, oku(g.merkez, 24, 4) == tasma32, oku(g.merkez, 20, 4) == tasma32);
            if (!g.ofsetZip64) return false;
            g.yerelKonum = oku(g.merkezEk, *g.ofsetZip64, 8);
        }
        if (adaBagliEkVar(g.merkezEk)) return false;
        const bool klasor = g.ad.ends_with('/');
        g.yeniAd = yeniAd(klasor ? g.ad.substr(0, g.ad.size() - 1) : g.ad) + (klasor ? "/" : "");
        if (g.yeniAd.size() > 0xFFFF) return false;
        girdiler.push_back(std::move(g));
        i += 46 + adBoyu + ekBoyu + yorumBoyu;
    }
    if (girdiler.size() != sayi) return false;

    // The entries in the order they lie, each up to the next (its data and any descriptor).
    std::vector<Girdi*> sirali;
    for (auto& g : girdiler) sirali.push_back(&g);
    std::sort(sirali.begin(), sirali.end(),
              [](const Girdi* a, const Girdi* b) { return a->yerelKonum < b->yerelKonum; });
    const std::uint64_t onEk = sirali.empty() ? merkezKonumu : sirali.front()->yerelKonum;
    const auto sonrakininKonumu = [&](std::size_t i) {
        return i + 1 < sirali.size() ? sirali[i + 1]->yerelKonum : merkezKonumu;
    };
    // How far a window opened at entry `i` is worth reading: over the whole entries from there
    // that fit in a megabyte (a large entry's data is copied, never read here).
    const auto ileri = [&](std::size_t i) {
        constexpr std::uint64_t enCok = 1u << 20;
        std::uint64_t bitis = 0;
        for (std::size_t j = i; j < sirali.size() && sonrakininKonumu(j) - sirali[i]->yerelKonum <= enCok; ++j)
            bitis = sonrakininKonumu(j);
        return bitis;
    };
    Pencere pencere(kaynak);
    std::uint64_t konum = onEk;
    for (std::size_t i = 0; i < sirali.size(); ++i) {
        Girdi& g = *sirali[i];
        // The local header with the name and extra field the central one gives, in one read that
        // stops at the next entry; a second read only when the local fields are longer.
        const std::uint64_t sonraki = sonrakininKonumu(i);
        if (sonraki < g.yerelKonum + 30) return false;
        const auto okunan = pencere.oku(
            g.yerelKonum, std::min<std::uint64_t>(30 + g.ad.size() + g.merkezEk.size(), sonraki - g.yerelKonum),
            [&] { return ileri(i); });
        if (!okunan) return false;
        std::string yerel(*okunan);
        if (oku(yerel, 0, 4) != 0x04034b50) return false;
        const auto adBoyu = oku(yerel, 26, 2), ekBoyu = oku(yerel, 28, 2);
        if (yerel.size() < 30 + adBoyu + ekBoyu) {
            auto kalan = parca(kaynak, g.yerelKonum + yerel.size(), 30 + adBoyu + ekBoyu - yerel.size());
            if (!kalan) return false;
            yerel += *kalan;
        }
        if (yerel.compare(30, adBoyu, g.ad) != 0) return false;
        g.yerelEk = yerel.substr(30 + adBoyu, ekBoyu);
        yerel.resize(30);
        g.yerel = std::move(yerel);
        if (adaBagliEkVar(g.yerelEk)) return false;
        g.veriBas = g.yerelKonum + 30 + adBoyu + ekBoyu;
        g.veriSon = sonraki;
        if (g.veriSon < g.veriBas) return false;
        g.yeniKonum = konum;
        if (g.yeniKonum >= tasma32 && !g.ofsetZip64) return false;  // it would need a field it lacks
        konum += 30 + g.yeniAd.size() + g.yerelEk.size() + (g.veriSon - g.veriBas);
    }
    const std::uint64_t yeniMerkezKonumu = konum;
    std::uint64_t yeniMerkezBoyu = 0;
    for (const auto& g : girdiler) yeniMerkezBoyu += 46 + g.yeniAd.size() + g.merkezEk.size() + g.yorum.size();
    if (!z64 && (yeniMerkezKonumu >= tasma32 || yeniMerkezBoyu >= tasma32)) return false;

    // An entry that keeps its name lies in the new archive byte for byte as in the old one, up to
    // the next entry: a run of them is one copy. The rest goes through a buffer: a renamed entry's
    // header, and its data when small, cost no system call of their own. So 100,000 entries cost
    // a few hundred calls, not half a million.
    constexpr std::uint64_t kucukVeri = 64u << 10, dolu = 1u << 20;
    std::string tampon;
    auto bosalt = [&] {
        yazici.yaz(tampon);
        tampon.clear();
    };
    std::uint64_t kopyaBas = 0, kopyaSon = onEk;
    auto kopyala = [&] {
        if (kopyaSon > kopyaBas) {
            bosalt();
            yazici.kopyala(kaynak, kopyaBas, kopyaSon - kopyaBas);
        }
        kopyaBas = kopyaSon;
    };
    for (std::size_t i = 0; i < sirali.size(); ++i) {
        Girdi* g = sirali[i];
        if (g->yeniAd == g->ad) {
            kopyaSon = g->veriSon;
            continue;
        }
        kopyala();
        yaz(g->yerel, 26, 2, g->yeniAd.size());
        tampon.append(g->yerel).append(g->yeniAd).append(g->yerelEk);
        const std::uint64_t veriBoyu = g->veriSon - g->veriBas;
        if (veriBoyu <= kucukVeri) {
            const auto veri = pencere.oku(g->veriBas, veriBoyu, [&] { return ileri(i); });
            if (!veri) throw fs::filesystem_error("read", std::make_error_code(std::errc::io_error));  // cut meanwhile
            tampon += *veri;
            kopyaBas = kopyaSon = g->veriSon;
        } else {
            kopyaBas = g->veriBas;
            kopyaSon = g->veriSon;
        }
        if (tampon.size() >= dolu) bosalt();
    }
    kopyala();
    for (auto& g : girdiler) {
        yaz(g.merkez, 28, 2, g.yeniAd.size());
        if (g.ofsetZip64)
            yaz(g.merkezEk, *g.ofsetZip64, 8, g.yeniKonum);
        else
            yaz(g.merkez, 42, 4, g.yeniKonum);
        tampon.append(g.merkez).append(g.yeniAd).append(g.merkezEk).append(g.yorum);
    }
    bosalt();
    if (z64) {
        yaz(*z64, 40, 8, yeniMerkezBoyu);
        yaz(*z64, 48, 8, yeniMerkezKonumu);
        yaz(*bulucu, 8, 8, yazici.yazilan());
        yazici.yaz(*z64);
        yazici.yaz(*bulucu);
    }
    if (oku(*son, 12, 4) != tasma32) yaz(*son, 12, 4, yeniMerkezBoyu);
    if (oku(*son, 16, 4) != tasma32) yaz(*son, 16, 4, yeniMerkezKonumu);
    yazici.yaz(*son);
    return true;
}
