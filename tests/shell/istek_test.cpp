// Reading the command line into a request, and the request's form on the single-instance socket.
#include "istek.h"
#include "model/model_yardimci.h"
#include "yardimci.h"

#include <gtest/gtest.h>

using yardimci::GeciciKlasor;
using yardimci::yaz;

namespace {

QUrl dosya(const std::filesystem::path& p) { return QUrl::fromLocalFile(QString::fromStdString(p.string())); }

}  // namespace

TEST(Istek, KomutSatiriOkunur) {
    GeciciKlasor k;
    const QString dizin = QString::fromStdString(k.yol().string());
    yaz(k / "notlar:2024.txt", "var");  // a file whose name looks like a URL
    const QString sema = QStringLiteral("zerdodervel://islem?tur=cikar&k=ABC&p=%2Ftmp%2Fa%26b.zip");
    struct Durum {
        const char* ad;
        QStringList argumanlar;
        std::optional<Istek> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"hiç argüman yok", {}, std::nullopt},
        {"boş argüman bir yol değildir", {""}, std::nullopt},
        {"yalnız seçenek sonu", {"--"}, std::nullopt},
        {"göreli yol çağıranın klasörüne göre", {"a.txt", "alt/../b.zip"},
         Istek{Istek::Tur::ac, {dosya(k / "a.txt"), dosya(k / "b.zip")}}},
        {"mutlak yol ve sondaki ayraç", {"/tmp/x/"}, Istek{Istek::Tur::ac, {QUrl::fromLocalFile("/tmp/x")}}},
        {"file: adresi", {"file:///tmp/bo%C5%9Fluk%20var.zip"},
         Istek{Istek::Tur::ac, {QUrl::fromLocalFile(QStringLiteral("/tmp/boşluk var.zip"))}}},
        {"şema adresi olduğu gibi", {sema}, Istek{Istek::Tur::ac, {QUrl(sema)}}},
        {"başka şema da adres olarak geçer", {"https://ornek.example/a.zip"},
         Istek{Istek::Tur::ac, {QUrl("https://ornek.example/a.zip")}}},
        {"adrese benzeyen var olan dosya dosyadır", {"notlar:2024.txt"},
         Istek{Istek::Tur::ac, {dosya(k / "notlar:2024.txt")}}},
        {"sıkıştırma servisi", {"--servis-sikistir", "a.zip", "b"},
         Istek{Istek::Tur::sikistirServisi, {dosya(k / "a.zip"), dosya(k / "b")}}},
        {"açma servisi, dosyasız", {"--servis-ac"}, Istek{Istek::Tur::acServisi, {}}},
        {"içine bak", {"--icine-bak", "a.zip", "--", "-b.7z"},
         Istek{Istek::Tur::icineBak, {dosya(k / "a.zip"), dosya(k / "-b.7z")}}},
        {"seçenek sonundan sonra tire ile başlayan ad", {"--servis-ac", "--", "-x.zip", "--servis-ac"},
         Istek{Istek::Tur::acServisi, {dosya(k / "-x.zip"), dosya(k / "--servis-ac")}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const KomutSatiri okunan = komutSatiriOku(d.argumanlar, dizin);
        EXPECT_EQ(okunan.hata, QString());
        ASSERT_EQ(okunan.istek.has_value(), d.beklenen.has_value());
        if (d.beklenen) {
            EXPECT_EQ(okunan.istek->tur, d.beklenen->tur);
            EXPECT_EQ(okunan.istek->adresler, d.beklenen->adresler);
        }
    }
}

TEST(Istek, YanlisKomutSatiriHataVerir) {
    const std::vector<std::pair<QStringList, QString>> durumlar = {
        {{"--yardim"}, "Bilinmeyen seçenek: --yardim"},
        {{"-x"}, "Bilinmeyen seçenek: -x"},
        {{"a.zip", "--servis-ac"}, "--servis-ac ilk argüman olmalı."},
        {{"--servis-sikistir", "--servis-ac"}, "--servis-ac ilk argüman olmalı."},
        {{"a.zip", "--icine-bak"}, "--icine-bak ilk argüman olmalı."},
    };
    for (const auto& [argumanlar, hata] : durumlar) {
        const KomutSatiri okunan = komutSatiriOku(argumanlar, "/tmp");
        EXPECT_EQ(okunan.hata, hata) << argumanlar.join(' ').toStdString();
        EXPECT_FALSE(okunan.istek);
    }
    EXPECT_TRUE(kullanim().contains("--servis-sikistir YOL…"));
}

TEST(Istek, PaketGidipGelir) {
    const std::vector<std::optional<Istek>> durumlar = {
        std::nullopt,
        Istek{Istek::Tur::ac, {QUrl::fromLocalFile("/tmp/ş ğ.zip"), QUrl("zerdodervel://islem?tur=cikar&p=%2B")}},
        Istek{Istek::Tur::acServisi, {}},
        Istek{Istek::Tur::icineBak, {QUrl::fromLocalFile("/tmp/a.rar")}},
    };
    for (const auto& istek : durumlar) {
        const auto acilan = paketiAc(paketle(istek));
        ASSERT_TRUE(acilan);
        EXPECT_EQ(*acilan, istek);
    }
}

TEST(Istek, BozukPaketReddedilir) {
    const QByteArray saglam = paketle(Istek{Istek::Tur::sikistirServisi, {QUrl::fromLocalFile("/tmp/a")}});
    QByteArray baskaIm = saglam;
    baskaIm[9] = static_cast<char>(baskaIm[9] ^ 0x20);  // a letter of the leading mark in another case
    for (const QByteArray& bozuk : {QByteArray(), QByteArray("rastgele baytlar"), saglam.left(saglam.size() - 1),
                                    saglam + 'x', baskaIm})
        EXPECT_FALSE(paketiAc(bozuk)) << bozuk.toHex().toStdString();
}
