// Entry names of a ZIP read from its central directory, found through the end record at the back
// of the file: scanning forward for the directory's signature would also hit those four bytes
// inside stored data.

#include "oztest.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t sonImzasi = 0x06054b50, zip64SonImzasi = 0x06064b50, zip64BulucuImzasi = 0x07064b50,
                        dizinImzasi = 0x02014b50;
constexpr std::uint64_t sonBoyu = 22, enUzunYorum = 0xFFFF, bulucuBoyu = 20, zip64SonBoyu = 56, kayitBoyu = 46;

// The little-endian number of `n` bytes at `i`; the caller has checked that they are there.
std::uint64_t sayi(const std::string& b, std::uint64_t i, int n) {
    std::uint64_t deger = 0;
    for (int k = n - 1; k >= 0; --k) deger = deger << 8 | static_cast<unsigned char>(b[i + k]);
    return deger;
}

// The file, read a piece at a time; every error names it.
class Zip {
public:
    explicit Zip(const fs::path& yol) : yol_(yol), f_(yol, std::ios::binary | std::ios::ate) {
        if (!f_) throw std::runtime_error("Dosya okunamadı: " + yol.string());
        boy_ = static_cast<std::uint64_t>(f_.tellg());
    }

    std::uint64_t boy() const { return boy_; }

    // `n` bytes from `konum`; a range past the end means the file is cut or damaged.
    std::string oku(std::uint64_t konum, std::uint64_t n) {
        if (konum > boy_ || n > boy_ - konum) bozuk("kayıt dosyanın dışını gösteriyor");
        std::string b(n, '\0');
        f_.seekg(static_cast<std::streamoff>(konum));
        if (!f_.read(b.data(), static_cast<std::streamsize>(n)))
            throw std::runtime_error("Dosya okunamadı: " + yol_.string());
        return b;
    }

    [[noreturn]] void bozuk(const std::string& neden) const {
        throw std::runtime_error("ZIP dosyası bozuk (" + neden + "): " + yol_.string());
    }

private:
    const fs::path yol_;
    std::ifstream f_;
    std::uint64_t boy_ = 0;
};

struct Dizin {
    std::uint64_t konum, boy, kayitlar;
};

// The position of the end record: the last signature whose comment reaches exactly to the end of
// the file, so a comment that happens to hold the signature is not taken for the record.
std::uint64_t sonKayit(Zip& z) {
    const std::uint64_t kuyrukBoyu = std::min(z.boy(), sonBoyu + enUzunYorum);
    const std::uint64_t kuyrukBasi = z.boy() - kuyrukBoyu;
    const std::string kuyruk = z.oku(kuyrukBasi, kuyrukBoyu);
    for (std::uint64_t i = kuyrukBoyu >= sonBoyu ? kuyrukBoyu - sonBoyu + 1 : 0; i-- > 0;)
        if (sayi(kuyruk, i, 4) == sonImzasi && i + sonBoyu + sayi(kuyruk, i + 20, 2) == kuyrukBoyu)
            return kuyrukBasi + i;
    z.bozuk("son kayıt bulunamadı");
}

Dizin dizinBul(Zip& z) {
    const std::uint64_t son = sonKayit(z);
    const std::string kayit = z.oku(son, sonBoyu);
    Dizin d{sayi(kayit, 16, 4), sayi(kayit, 12, 4), sayi(kayit, 10, 2)};
    std::uint64_t dizinSinari = son;
    // All ones in a field means the value did not fit; the ZIP64 record before the end holds them all.
    if (d.kayitlar == 0xFFFF || d.boy == 0xFFFFFFFF || d.konum == 0xFFFFFFFF) {
        if (son < bulucuBoyu) z.bozuk("ZIP64 bulucusu yok");
        const std::string bulucu = z.oku(son - bulucuBoyu, bulucuBoyu);
        if (sayi(bulucu, 0, 4) != zip64BulucuImzasi) z.bozuk("ZIP64 bulucusu yok");
        dizinSinari = sayi(bulucu, 8, 8);
        const std::string kayit64 = z.oku(dizinSinari, zip64SonBoyu);
        if (sayi(kayit64, 0, 4) != zip64SonImzasi) z.bozuk("ZIP64 son kaydı yok");
        d = {sayi(kayit64, 48, 8), sayi(kayit64, 40, 8), sayi(kayit64, 32, 8)};
    }
    if (d.boy > dizinSinari || d.konum > dizinSinari - d.boy) z.bozuk("merkez dizin son kaydı aşıyor");
    return d;
}

}  // namespace

namespace OzTest {

std::vector<std::string> listele(const fs::path& zip) {
    Zip z(zip);
    const Dizin d = dizinBul(z);
    const std::string dizin = z.oku(d.konum, d.boy);
    std::vector<std::string> adlar;
    std::uint64_t i = 0;
    for (std::uint64_t k = 0; k < d.kayitlar; ++k) {
        if (d.boy - i < kayitBoyu || sayi(dizin, i, 4) != dizinImzasi) z.bozuk("merkez dizin kaydı bozuk");
        const std::uint64_t ad = sayi(dizin, i + 28, 2), ek = sayi(dizin, i + 30, 2), yorum = sayi(dizin, i + 32, 2);
        if (d.boy - i - kayitBoyu < ad + ek + yorum) z.bozuk("merkez dizin kaydı bozuk");
        adlar.push_back(dizin.substr(i + kayitBoyu, ad));
        i += kayitBoyu + ad + ek + yorum;
    }
    if (i != d.boy) z.bozuk("merkez dizin kayıt sayısıyla uyuşmuyor");
    return adlar;
}

}  // namespace OzTest
