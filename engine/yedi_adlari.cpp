// The 7z header as 7zFormat.txt lays it out: a 32-byte start header pointing at the header at the
// end of the file. Only the file names (property kName) change; every other byte is kept.
#include "yedi_adlari.h"

#include <unicode/unistr.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Property and record identifiers of the format.
enum Kimlik : std::uint8_t {
    bitis = 0x00,
    baslik = 0x01,
    arsivOzellikleri = 0x02,
    ekAkislar = 0x03,
    anaAkislar = 0x04,
    dosyalar = 0x05,
    paketBilgisi = 0x06,
    cikarmaBilgisi = 0x07,
    altAkislar = 0x08,
    boyut = 0x09,
    crc = 0x0A,
    klasor = 0x0B,
    acikBoyutlar = 0x0C,
    acikAkisSayisi = 0x0D,
    ad = 0x11,
    kodlanmisBaslik = 0x17,
};

struct Bozuk {};  // the header is not what the format describes

std::uint32_t crc32(const std::string& s) {
    static const auto tablo = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFF;
    for (unsigned char b : s) c = tablo[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFF;
}

std::uint64_t le(const std::string& s, std::size_t konum, int bayt) {
    std::uint64_t deger = 0;
    for (int i = bayt - 1; i >= 0; --i) deger = deger << 8 | static_cast<unsigned char>(s[konum + i]);
    return deger;
}

void leYaz(std::string& s, std::size_t konum, int bayt, std::uint64_t deger) {
    for (int i = 0; i < bayt; ++i, deger >>= 8) s[konum + i] = static_cast<char>(deger & 0xFF);
}

// The format's variable-length number: the first byte's leading ones count the bytes that follow.
std::string sayiKodla(std::uint64_t deger) {
    for (int ek = 0; ek < 8; ++ek) {
        if (deger >> (8 * ek + 7 - ek) == 0) {
            std::string s(1, static_cast<char>(((0xFF00 >> ek) & 0xFF) | (deger >> (8 * ek))));
            for (int i = 0; i < ek; ++i) s += static_cast<char>(deger >> (8 * i) & 0xFF);
            return s;
        }
    }
    std::string s(1, '\xFF');
    for (int i = 0; i < 8; ++i) s += static_cast<char>(deger >> (8 * i) & 0xFF);
    return s;
}

class Okuyucu {
public:
    explicit Okuyucu(const std::string& s) : s_(s) {}
    std::uint8_t bayt() {
        if (i_ >= s_.size()) throw Bozuk{};
        return static_cast<std::uint8_t>(s_[i_++]);
    }
    std::uint64_t sayi() {
        const std::uint8_t ilk = bayt();
        std::uint64_t deger = 0;
        for (int i = 0; i < 8; ++i) {
            const std::uint8_t maske = 0x80 >> i;
            if ((ilk & maske) == 0) return deger | static_cast<std::uint64_t>(ilk & (maske - 1)) << (8 * i);
            deger |= static_cast<std::uint64_t>(bayt()) << (8 * i);
        }
        return deger;
    }
    void atla(std::uint64_t n) {
        if (n > s_.size() - i_) throw Bozuk{};
        i_ += n;
    }
    std::size_t konum() const { return i_; }
    bool sonda() const { return i_ == s_.size(); }

private:
    const std::string& s_;
    std::size_t i_ = 0;
};

// A list of `n` checksums, some possibly absent; returns which are there.
std::vector<bool> ozetler(Okuyucu& o, std::uint64_t n) {
    std::vector<bool> var(n, true);
    if (o.bayt() == 0) {
        std::uint8_t b = 0;
        for (std::uint64_t i = 0; i < n; ++i) {
            if (i % 8 == 0) b = o.bayt();
            var[i] = b & (0x80 >> (i % 8));
        }
    }
    std::uint64_t sayi = 0;
    for (bool v : var) sayi += v;
    o.atla(4 * sayi);
    return var;
}

// Skips a StreamsInfo record (after its identifier).
void akislariAtla(Okuyucu& o) {
    std::vector<std::uint64_t> ciktilar;  // per folder: its coders' output streams
    std::vector<bool> klasorOzeti;
    for (std::uint8_t k = o.bayt(); k != bitis; k = o.bayt()) {
        if (k == paketBilgisi) {
            o.sayi();
            const auto paketler = o.sayi();
            for (std::uint8_t t = o.bayt(); t != bitis; t = o.bayt()) {
                if (t == boyut)
                    for (std::uint64_t i = 0; i < paketler; ++i) o.sayi();
                else if (t == crc)
                    ozetler(o, paketler);
                else
                    throw Bozuk{};
            }
        } else if (k == cikarmaBilgisi) {
            if (o.bayt() != klasor) throw Bozuk{};
            const auto klasorSayisi = o.sayi();
            if (o.bayt() != 0) throw Bozuk{};  // folders kept elsewhere: 7zz never writes that
            for (std::uint64_t f = 0; f < klasorSayisi; ++f) {
                std::uint64_t girenler = 0, cikanlar = 0;
                for (auto kodlayici = o.sayi(); kodlayici > 0; --kodlayici) {
                    const std::uint8_t bayrak = o.bayt();
                    if (bayrak & 0xC0) throw Bozuk{};
                    o.atla(bayrak & 0x0F);
                    const bool karmasik = bayrak & 0x10;
                    girenler += karmasik ? o.sayi() : 1;
                    cikanlar += karmasik ? o.sayi() : 1;
                    if (bayrak & 0x20) o.atla(o.sayi());
                }
                if (cikanlar == 0 || girenler + 1 < cikanlar) throw Bozuk{};
                for (std::uint64_t b = 0; b + 1 < cikanlar; ++b) o.sayi(), o.sayi();
                const std::uint64_t paketli = girenler - (cikanlar - 1);
                if (paketli > 1)
                    for (std::uint64_t p = 0; p < paketli; ++p) o.sayi();
                ciktilar.push_back(cikanlar);
            }
            if (o.bayt() != acikBoyutlar) throw Bozuk{};
            for (auto c : ciktilar)
                for (std::uint64_t i = 0; i < c; ++i) o.sayi();
            klasorOzeti.assign(ciktilar.size(), false);
            for (std::uint8_t t = o.bayt(); t != bitis; t = o.bayt()) {
                if (t != crc) throw Bozuk{};
                klasorOzeti = ozetler(o, ciktilar.size());
            }
        } else if (k == altAkislar) {
            std::vector<std::uint64_t> akislar(ciktilar.size(), 1);
            std::uint8_t t = o.bayt();
            if (t == acikAkisSayisi) {
                for (auto& a : akislar) a = o.sayi();
                t = o.bayt();
            }
            if (t == boyut) {
                for (auto a : akislar)
                    for (std::uint64_t i = 1; i < a; ++i) o.sayi();
                t = o.bayt();
            }
            std::uint64_t ozetSayisi = 0;
            for (std::size_t f = 0; f < akislar.size(); ++f)
                ozetSayisi += akislar[f] == 1 && klasorOzeti.size() > f && klasorOzeti[f] ? 0 : akislar[f];
            for (; t != bitis; t = o.bayt()) {
                if (t != crc) throw Bozuk{};
                ozetler(o, ozetSayisi);
            }
        } else {
            throw Bozuk{};
        }
    }
}

std::string utf8(const std::string& utf16) {
    std::u16string birimler(utf16.size() / 2, u'\0');
    for (std::size_t i = 0; i < birimler.size(); ++i) birimler[i] = static_cast<char16_t>(le(utf16, 2 * i, 2));
    std::string s;
    icu::UnicodeString(birimler.data(), static_cast<std::int32_t>(birimler.size())).toUTF8String(s);
    return s;
}

std::string utf16(const std::string& utf8) {
    const auto u = icu::UnicodeString::fromUTF8(utf8);
    std::string s(2 * static_cast<std::size_t>(u.length()), '\0');
    for (std::int32_t i = 0; i < u.length(); ++i) leYaz(s, 2 * static_cast<std::size_t>(i), 2, u.charAt(i));
    return s;
}

// The header with its names rewritten; nothing when it holds no names.
std::string adlariDegistir(const std::string& baslikBaytlari,
                           const std::function<std::string(const std::string&)>& yeniAd) {
    Okuyucu o(baslikBaytlari);
    if (o.bayt() != baslik) throw Bozuk{};
    std::uint8_t k = o.bayt();
    if (k == arsivOzellikleri) {
        for (std::uint8_t t = o.bayt(); t != bitis; t = o.bayt()) o.atla(o.sayi());
        k = o.bayt();
    }
    if (k == ekAkislar) {
        akislariAtla(o);
        k = o.bayt();
    }
    if (k == anaAkislar) {
        akislariAtla(o);
        k = o.bayt();
    }
    if (k != dosyalar) throw Bozuk{};
    const auto dosyaSayisi = o.sayi();
    std::size_t adBas = 0, adSon = 0, veriBas = 0;
    for (;;) {
        const std::size_t ozellikBas = o.konum();
        const auto tur = o.sayi();
        if (tur == bitis) break;
        const auto boy = o.sayi();
        if (tur == ad) {
            adBas = ozellikBas;
            veriBas = o.konum();
            adSon = veriBas + boy;
        }
        o.atla(boy);
    }
    if (o.bayt() != bitis || !o.sonda() || adSon == 0) throw Bozuk{};
    if (baslikBaytlari[veriBas] != 0) throw Bozuk{};  // names kept elsewhere: 7zz never writes that

    std::string yeni(1, '\0');
    std::uint64_t sayilan = 0;
    std::size_t bas = veriBas + 1;
    for (std::size_t i = bas; i + 1 < adSon; i += 2) {
        if (baslikBaytlari[i] != 0 || baslikBaytlari[i + 1] != 0) continue;
        const std::string eski = baslikBaytlari.substr(bas, i - bas);
        const std::string eskiUtf8 = utf8(eski), yeniUtf8 = yeniAd(eskiUtf8);
        yeni += (yeniUtf8 == eskiUtf8 ? eski : utf16(yeniUtf8)) + std::string(2, '\0');
        ++sayilan;
        bas = i + 2;
    }
    if (sayilan != dosyaSayisi || bas != adSon) throw Bozuk{};
    return baslikBaytlari.substr(0, adBas) + sayiKodla(ad) + sayiKodla(yeni.size()) + yeni +
           baslikBaytlari.substr(adSon);
}

std::string oku(int fd, std::uint64_t konum, std::size_t boy) {
    std::string s(boy, '\0');
    for (std::size_t okunan = 0; okunan < boy;) {
        ssize_t n = ::pread(fd, s.data() + okunan, boy - okunan, static_cast<off_t>(konum + okunan));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fs::filesystem_error("read", std::error_code(errno, std::generic_category()));
        if (n == 0) throw Bozuk{};
        okunan += static_cast<std::size_t>(n);
    }
    return s;
}

void yaz(int fd, std::uint64_t konum, const std::string& s) {
    for (std::size_t yazilan = 0; yazilan < s.size();) {
        ssize_t n = ::pwrite(fd, s.data() + yazilan, s.size() - yazilan, static_cast<off_t>(konum + yazilan));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw fs::filesystem_error("write", std::error_code(n < 0 ? errno : ENOSPC, std::generic_category()));
        yazilan += static_cast<std::size_t>(n);
    }
}

}  // namespace

bool yediAdlariniYaz(int fd, const std::function<std::string(const std::string&)>& yeniAd) {
    std::string baslangic, yeni;
    std::uint64_t konum = 0;
    try {
        baslangic = oku(fd, 0, 32);
        if (baslangic.compare(0, 6, "7z\xBC\xAF\x27\x1C") != 0 || crc32(baslangic.substr(12)) != le(baslangic, 8, 4))
            return false;
        konum = 32 + le(baslangic, 12, 8);
        const auto boy = le(baslangic, 20, 8);
        if (boy == 0 || boy > (1ull << 31)) return false;
        const std::string baslikBaytlari = oku(fd, konum, static_cast<std::size_t>(boy));
        if (crc32(baslikBaytlari) != le(baslangic, 28, 4) || baslikBaytlari[0] == static_cast<char>(kodlanmisBaslik))
            return false;
        yeni = adlariDegistir(baslikBaytlari, yeniAd);
    } catch (const Bozuk&) {
        return false;
    }
    yaz(fd, konum, yeni);
    if (::ftruncate(fd, static_cast<off_t>(konum + yeni.size())) != 0)
        throw fs::filesystem_error("truncate", std::error_code(errno, std::generic_category()));
    leYaz(baslangic, 20, 8, yeni.size());
    leYaz(baslangic, 28, 4, crc32(yeni));
    leYaz(baslangic, 8, 4, crc32(baslangic.substr(12)));
    yaz(fd, 0, baslangic);
    return true;
}
