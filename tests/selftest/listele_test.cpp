#include "oztest.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;

namespace {

// Writes the test archives with Python's zipfile, which checks each one by reading it back.
// ZIP64 and the comment are written by hand where zipfile would not choose them by itself.
const char* const arsivBetigi = R"(import io, struct, sys, zipfile
kok = sys.argv[1]

def yaz(ad, veri):
    open(kok + '/' + ad, 'wb').write(veri)
    assert zipfile.ZipFile(kok + '/' + ad).namelist() == ['Öğrenci.txt', 'alt/b.txt']

def arsiv(yuk=b'a', yorum=b''):
    b = io.BytesIO()
    with zipfile.ZipFile(b, 'w', zipfile.ZIP_STORED) as z:
        z.writestr('Öğrenci.txt', yuk); z.writestr('alt/b.txt', 'b'); z.comment = yorum
    return b.getvalue()

imza = b'PK\x01\x02' + b'\xff' * 60 + b'PK\x05\x06' + b'\xff' * 30
yaz('duz.zip', arsiv())
yaz('imzali.zip', arsiv(imza * 3))
yaz('yorumlu.zip', arsiv(imza, (b'PK\x01\x02' + b'\xff' * 60) * 20))

# ZIP64: the plain end record says every value overflowed; the real ones are in the ZIP64 record.
v = arsiv(imza)
_, _, _, _, sayi, boy, bas, _ = struct.unpack('<IHHHHIIH', v[-22:])
govde = v[:-22]
kayit64 = len(govde)
govde += struct.pack('<IQHHIIQQQQ', 0x06064b50, 44, 45, 45, 0, 0, sayi, sayi, boy, bas)
govde += struct.pack('<IIQI', 0x07064b50, 0, kayit64, 1)
govde += struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
yaz('zip64.zip', govde)
)";

struct Arsivler {
    GeciciKlasor k;
    Arsivler() {
        yardimci::yaz(k / "y.py", arsivBetigi);
        if (yardimci::kabuk("python3 '" + (k / "y.py").string() + "' '" + k.yol().string() + "'") != 0)
            throw std::runtime_error("test arşivleri yazılamadı");
    }
};

void yaz32(std::string& b, std::size_t konum, std::uint32_t deger) {
    for (int i = 0; i < 4; ++i) b[konum + i] = static_cast<char>(deger >> (8 * i));
}

std::size_t oku32(const std::string& b, std::size_t konum) {
    std::size_t deger = 0;
    for (int i = 3; i >= 0; --i) deger = deger << 8 | static_cast<unsigned char>(b[konum + i]);
    return deger;
}

}  // namespace

TEST(Listele, MerkeziDizindenOkur) {
    GeciciKlasor k;
    yardimci::yaz(k / "y.py",
                  "import sys, zipfile\n"
                  "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                  "    z.writestr('Öğrenci.txt', 'a'); z.writestr('alt/b.txt', 'b'); z.comment = b'yorum'\n");
    ASSERT_EQ(yardimci::kabuk("python3 '" + (k / "y.py").string() + "' '" + (k / "a.zip").string() + "'"), 0);
    EXPECT_EQ(OzTest::listele(k / "a.zip"), (std::vector<std::string>{"Öğrenci.txt", "alt/b.txt"}));
    EXPECT_THROW(OzTest::listele(k / "yok.zip"), std::runtime_error);
}

// The directory's signatures inside a stored file, a comment holding an end-record signature and
// a ZIP64 end record must not change what is read.
TEST(Listele, ImzaBarindiranYukYorumVeZip64) {
    Arsivler a;
    for (const char* ad : {"duz.zip", "imzali.zip", "yorumlu.zip", "zip64.zip"})
        EXPECT_EQ(OzTest::listele(a.k / ad), (std::vector<std::string>{"Öğrenci.txt", "alt/b.txt"})) << ad;
}

// A damaged or cut file is refused with an error, never read as garbage names.
TEST(Listele, BozukVeKesikDosyaHataVerir) {
    Arsivler a;
    const std::string duz = yardimci::oku(a.k / "duz.zip"), zip64 = yardimci::oku(a.k / "zip64.zip");
    const std::size_t son = duz.size() - 22;  // the plain archive has no comment
    auto degistir = [](std::string b, std::size_t konum, std::uint32_t deger) {
        yaz32(b, konum, deger);
        return b;
    };
    struct {
        const char* ad;
        std::string icerik;
    } durumlar[] = {
        {"boş", ""},
        {"yalnız yedi", std::string(5000, '\x07')},
        {"yarıda kesik", duz.substr(0, duz.size() / 2)},
        {"son kaydın sonu yok", duz.substr(0, duz.size() - 5)},
        {"dizin dosyanın dışında", degistir(duz, son + 16, 0x7fffffff)},
        {"dizin son kaydı aşıyor", degistir(duz, son + 12, static_cast<std::uint32_t>(son))},
        {"fazla kayıt sayısı", degistir(duz, son + 8, 0x00030003)},
        {"dizinde imza yok", degistir(duz, oku32(duz, son + 16), 0)},
        {"ZIP64 bulucusu yok", degistir(zip64, zip64.size() - 42, 0)},
        {"ZIP64 kaydı dışarıda", degistir(zip64, zip64.size() - 34, 0x7fffffff)},
    };
    for (const auto& d : durumlar) {
        yardimci::yaz(a.k / "bozuk.zip", d.icerik);
        try {
            const auto adlar = OzTest::listele(a.k / "bozuk.zip");
            ADD_FAILURE() << d.ad << ": " << adlar.size() << " ad okundu";
        } catch (const std::runtime_error& h) {
            EXPECT_NE(std::string(h.what()).find("bozuk.zip"), std::string::npos) << d.ad << ": " << h.what();
        }
    }
}
