// Paths in file: URLs and back, byte for byte, names that are not UTF-8 included.
#include "dosya_adresi.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(DosyaAdresi, YolGidipAynenDoner) {
    const std::vector<std::string> yollar = {
        "/tmp/a.txt",
        "/tmp/boşluk var/Çılgın ĞÜŞİÖÇ ğüşıöç.zip",
        "/tmp/%41 + & # ? ; = ~ * [a] -rf @x",
        "/tmp/f\xff.txt",                   // not UTF-8
        "/tmp/eski\xfd\xfe/\xc3(\x80.zip",  // invalid sequences in a folder and a name
        "/tmp/satır\nsonu\x1b[31m",
    };
    for (const auto& yol : yollar) {
        SCOPED_TRACE(yol);
        const QUrl adres = dosyaAdresi(yol);
        EXPECT_TRUE(adres.isValid());
        EXPECT_TRUE(adres.isLocalFile());
        // Through the URL's text form too, as a message or a drop carries it.
        for (const QUrl& u : {adres, QUrl::fromEncoded(adres.toEncoded(), QUrl::StrictMode)}) {
            const auto geri = yerelYol(u);
            ASSERT_TRUE(geri);
            EXPECT_EQ(geri->native(), yol);
        }
    }
    // A plain UTF-8 path gives the URL Qt gives it.
    EXPECT_EQ(dosyaAdresi("/tmp/boşluk var.zip"), QUrl::fromLocalFile(QStringLiteral("/tmp/boşluk var.zip")));
}

TEST(DosyaAdresi, AdresinYolu) {
    struct Durum {
        const char* adres;
        std::optional<std::string> yol;
    };
    const Durum durumlar[] = {
        {"file:///tmp/f%FF.txt", "/tmp/f\xff.txt"},
        {"file:///tmp/bo%C5%9Fluk%20var.zip", "/tmp/boşluk var.zip"},
        {"file://localhost/tmp/a", "/tmp/a"},
        {"file://sunucu/tmp/a", std::nullopt},
        {"https://site.example/a.zip", std::nullopt},
        {"zerdodervel://islem?p=/tmp/a", std::nullopt},
        {"file:", std::nullopt},
        // No local path is relative (it would be read against whichever folder the reader is in)
        // or holds a NUL (the system would stop the name there, at another file).
        {"file:a.txt", std::nullopt},
        {"file:alt/../a.txt", std::nullopt},
        {"file:///tmp/a.txt%00.zip", std::nullopt},
        {"file:///tmp/a%00", std::nullopt},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.adres);
        const auto yol = yerelYol(QUrl::fromEncoded(d.adres));
        ASSERT_EQ(yol.has_value(), d.yol.has_value());
        if (yol) {
            EXPECT_EQ(yol->native(), *d.yol);
        }
    }
    // Qt's own file URLs read the same.
    const auto qtYolu = yerelYol(QUrl::fromLocalFile(QStringLiteral("/tmp/ş ğ.zip")));
    ASSERT_TRUE(qtYolu);
    EXPECT_EQ(qtYolu->native(), "/tmp/ş ğ.zip");
}
