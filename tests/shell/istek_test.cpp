// Reading the command line into a request, and the request's form on the single-instance socket.
#include "istek.h"
#include "dosya_adresi.h"
#include "model/model_yardimci.h"
#include "tek_ornek.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <QDataStream>
#include <QIODevice>

using yardimci::GeciciKlasor;
using yardimci::yaz;

namespace fs = std::filesystem;

namespace {

using Argumanlar = std::vector<std::string>;
using Yollar = std::vector<fs::path>;

}  // namespace

TEST(Istek, KomutSatiriOkunur) {
    GeciciKlasor k;
    const fs::path dizin = k.yol();
    yaz(k / "notlar:2024.txt", "var");  // a file whose name looks like a URL
    const QString sema = QStringLiteral("zerdodervel://islem?tur=cikar&k=ABC&p=%2Ftmp%2Fa%26b.zip");
    struct Durum {
        const char* ad;
        Argumanlar argumanlar;
        std::optional<Istek> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"hiç argüman yok", {}, std::nullopt},
        {"boş argüman bir yol değildir", {""}, std::nullopt},
        {"yalnız seçenek sonu", {"--"}, std::nullopt},
        {"göreli yol çağıranın klasörüne göre",
         {"a.txt", "alt/../b.zip"},
         Istek{Istek::Tur::ac, {k / "a.txt", k / "b.zip"}, {}}},
        {"mutlak yol ve sondaki ayraç", {"/tmp/x/"}, Istek{Istek::Tur::ac, {"/tmp/x"}, {}}},
        {"file: adresi", {"file:///tmp/bo%C5%9Fluk%20var.zip"}, Istek{Istek::Tur::ac, {"/tmp/boşluk var.zip"}, {}}},
        {"file: adresinin yolu da olağan biçiminde",
         {"file://localhost/tmp/alt/../x/", "FILE:/tmp/y"},
         Istek{Istek::Tur::ac, {"/tmp/x", "/tmp/y"}, {}}},
        {"şema adresi olduğu gibi", {sema.toStdString()}, Istek{Istek::Tur::ac, {}, {QUrl(sema)}}},
        {"başka şema da adres olarak geçer",
         {"https://ornek.example/a.zip"},
         Istek{Istek::Tur::ac, {}, {QUrl("https://ornek.example/a.zip")}}},
        {"yollar ve adresler karışık, her biri kendi sırasıyla",
         {"b", sema.toStdString(), "/tmp/a", "https://ornek.example/a.zip"},
         Istek{Istek::Tur::ac, {k / "b", "/tmp/a"}, {QUrl(sema), QUrl("https://ornek.example/a.zip")}}},
        {"adrese benzeyen var olan dosya dosyadır",
         {"notlar:2024.txt"},
         Istek{Istek::Tur::ac, {k / "notlar:2024.txt"}, {}}},
        {"sıkıştırma servisi",
         {"--servis-sikistir", "a.zip", "b"},
         Istek{Istek::Tur::sikistirServisi, {k / "a.zip", k / "b"}, {}}},
        {"çıkarma servisi, dosyasız", {"--servis-ac"}, Istek{Istek::Tur::cikarServisi, {}, {}}},
        {"içine bak",
         {"--icine-bak", "a.zip", "--", "-b.7z"},
         Istek{Istek::Tur::icineBak, {k / "a.zip", k / "-b.7z"}, {}}},
        {"seçenek sonundan sonra tire ile başlayan ad",
         {"--servis-ac", "--", "-x.zip", "--servis-ac"},
         Istek{Istek::Tur::cikarServisi, {k / "-x.zip", k / "--servis-ac"}, {}}},
        // Names are bytes: one that is not UTF-8 stays itself, in a path or in a URL.
        {"UTF-8 olmayan göreli ad",
         {"f\xff.txt", "/tmp/eski\xfd/"},
         Istek{Istek::Tur::ac, {k / "f\xff.txt", "/tmp/eski\xfd"}, {}}},
        {"UTF-8 olmayan baytlı dosya adresi", {"file:///tmp/f%FF.txt"}, Istek{Istek::Tur::ac, {"/tmp/f\xff.txt"}, {}}},
        {"UTF-8 olmayan baytlı adres",
         {"zerdodervel://islem?p=/tmp/f\xff.txt&p=%FE"},
         Istek{Istek::Tur::ac, {}, {QUrl::fromEncoded("zerdodervel://islem?p=/tmp/f%FF.txt&p=%FE")}}},
        {"kalıba ve seçeneğe benzeyen adlar",
         {"--", "*", "?", "[a]", "-rf", "@x"},
         Istek{Istek::Tur::ac, {k / "*", k / "?", k / "[a]", k / "-rf", k / "@x"}, {}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const KomutSatiri okunan = komutSatiriOku(d.argumanlar, dizin);
        EXPECT_EQ(okunan.hata, QString());
        ASSERT_EQ(okunan.istek.has_value(), d.beklenen.has_value());
        if (d.beklenen) {
            EXPECT_EQ(okunan.istek->tur, d.beklenen->tur);
            EXPECT_EQ(okunan.istek->yollar, d.beklenen->yollar);
            // Byte for byte, as QUrl's own comparison is not.
            ASSERT_EQ(okunan.istek->adresler.size(), d.beklenen->adresler.size());
            for (qsizetype i = 0; i < d.beklenen->adresler.size(); ++i)
                EXPECT_EQ(okunan.istek->adresler[i].toEncoded(), d.beklenen->adresler[i].toEncoded());
        }
    }
}

TEST(Istek, YanlisKomutSatiriHataVerir) {
    const auto girdi = [](std::optional<std::string> metin) { return [metin] { return metin; }; };
    struct Durum {
        Argumanlar argumanlar;
        std::function<std::optional<std::string>()> girdi;
        QString hata;
    };
    const std::vector<Durum> durumlar = {
        {{"--yardim"}, {}, "Bilinmeyen seçenek: --yardim"},
        {{"-x"}, {}, "Bilinmeyen seçenek: -x"},
        {{"-\xff"}, {}, "Bilinmeyen seçenek: -\\xFF"},
        {{"-\x1b[31m"}, {}, "Bilinmeyen seçenek: -\\x1B[31m"},
        {{"a.zip", "--servis-ac"}, {}, "--servis-ac ilk argüman olmalı."},
        {{"--servis-sikistir", "--servis-ac"}, {}, "--servis-ac ilk argüman olmalı."},
        {{"a.zip", "--icine-bak"}, {}, "--icine-bak ilk argüman olmalı."},
        {{"--girdiden"}, girdi(std::nullopt), "Standart girdi okunamadı."},
        // A file URL that names no path of this computer, and a URL that is none, are no item
        // to drop quietly.
        {{"file:a.txt"}, {}, "Bu bilgisayarda bir yol göstermeyen dosya adresi: file:a.txt"},
        {{"/tmp/a.txt", "file:///tmp/a.txt%00.zip"},
         {},
         "Bu bilgisayarda bir yol göstermeyen dosya adresi: file:///tmp/a.txt%00.zip"},
        {{"file://sunucu/tmp/a.zip"}, {}, "Bu bilgisayarda bir yol göstermeyen dosya adresi: file://sunucu/tmp/a.zip"},
        {{"http://a b/"}, {}, "Geçersiz adres: http://a b/"},
        {{"file://\x0ftmp/x.7z"}, {}, "Geçersiz adres: file://\\x0Ftmp/x.7z"},
        // Its writer ended midway: the request is refused whole, never cut.
        {{"--girdiden"},
         girdi(std::string("/tmp/a") + '\0' + "/tmp/b"),
         "Standart girdideki yol listesi yarım: son yol NUL baytıyla bitmiyor."},
    };
    for (const auto& d : durumlar) {
        const KomutSatiri okunan = komutSatiriOku(d.argumanlar, "/tmp", d.girdi);
        EXPECT_EQ(okunan.hata, d.hata) << d.argumanlar.front();
        EXPECT_FALSE(okunan.istek);
    }
    EXPECT_TRUE(kullanim().contains("--servis-sikistir YOL…"));
    EXPECT_TRUE(kullanim().contains("--girdiden"));
}

// A selection of any size through standard input: 100,000 long names, none of them lost, in
// order, relative ones from the caller's folder, whatever they look like.
TEST(Istek, GirdidenHerBoydaSecim) {
    GeciciKlasor k;
    const std::string uzun =
        "Çok uzun bir klasör adı, içinde boşluklar ve ğüşıöç harfleri olan " + std::string(150, 'k');
    std::string girdi;
    Yollar beklenen;
    for (int i = 0; i < 100'000; ++i) {
        const std::string yol = "/ev/" + uzun + "/dosya " + std::to_string(i) + ".txt";
        girdi += yol + '\0';
        beklenen.emplace_back(yol);
    }
    // Then names that look like options or URLs, one that is not UTF-8, an empty item.
    for (const char* ad : {"--servis-ac", "zerdodervel:x", "f\xff\n.txt", ""}) girdi += std::string(ad) + '\0';
    for (const char* ad : {"--servis-ac", "zerdodervel:x", "f\xff\n.txt"}) beklenen.push_back(k / ad);
    int okuma = 0;
    const KomutSatiri okunan = komutSatiriOku({"--servis-sikistir", "/tmp/ilk", "--girdiden"}, k.yol(), [&] {
        ++okuma;
        return std::optional(girdi);
    });
    EXPECT_EQ(okunan.hata, QString());
    EXPECT_EQ(okuma, 1);
    ASSERT_TRUE(okunan.istek);
    EXPECT_EQ(okunan.istek->tur, Istek::Tur::sikistirServisi);
    EXPECT_TRUE(okunan.istek->adresler.isEmpty());
    ASSERT_EQ(okunan.istek->yollar.size(), 100'004);
    EXPECT_EQ(okunan.istek->yollar.front(), "/tmp/ilk");
    EXPECT_TRUE(std::equal(beklenen.begin(), beklenen.end(), okunan.istek->yollar.begin() + 1));
    // An empty input is an empty selection; without the option the input is never read.
    EXPECT_EQ(komutSatiriOku({"--girdiden"}, k.yol(), [] { return std::optional<std::string>(""); }).istek,
              std::optional(Istek{}));
    EXPECT_TRUE(komutSatiriOku({"a"}, k.yol(), [&] {
                    ++okuma;
                    return std::optional<std::string>();
                }).hata.isEmpty());
    EXPECT_EQ(okuma, 1);

    // The same request as one message for the running instance, and back, whole.
    const QByteArray paket = paketle(okunan.istek);
    const auto cozulen = paketiCoz(paket);
    ASSERT_TRUE(cozulen && *cozulen);
    EXPECT_EQ(**cozulen, *okunan.istek);
    EXPECT_LT(paket.size(), TekOrnek::enBuyukMesaj);
}

TEST(Istek, PaketGidipGelir) {
    const std::vector<std::optional<Istek>> durumlar = {
        std::nullopt,
        Istek{Istek::Tur::ac, {"/tmp/ş ğ.zip"}, {QUrl("zerdodervel://islem?tur=cikar&p=%2B")}},
        Istek{Istek::Tur::sikistirServisi,
              {"/tmp/f\xff.txt", "/tmp/%41 #?"},
              {QUrl::fromEncoded("zerdodervel://islem?p=%FF")}},
        Istek{Istek::Tur::cikarServisi, {}, {}},
        Istek{Istek::Tur::icineBak, {"/tmp/a.rar"}, {}},
    };
    for (const auto& istek : durumlar) {
        const auto cozulen = paketiCoz(paketle(istek));
        ASSERT_TRUE(cozulen);
        EXPECT_EQ(*cozulen, istek);
        if (istek && *cozulen) {
            for (qsizetype i = 0; i < istek->adresler.size(); ++i)
                EXPECT_EQ((*cozulen)->adresler[i].toEncoded(), istek->adresler[i].toEncoded());
        }
    }
}

// The message has the form every earlier version sends and reads: the kind and one list of URLs,
// paths as file URLs. A running instance of either age understands a launch of the other.
TEST(Istek, PaketEskiSurumlerleAyniBicimde) {
    const auto eskiPaket = [](qint32 tur, const QList<QUrl>& adresler) {
        QByteArray paket;
        QDataStream s(&paket, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_4);
        s << QStringLiteral("zerdo-arsiv istek 1") << true << tur << adresler;
        return paket;
    };
    const QUrl sema = QUrl::fromEncoded("zerdodervel://islem?tur=cikar&p=%FF");
    const QUrl baskaSunucu = QUrl::fromEncoded("file://sunucu/tmp/b.zip");
    // An older launch's message: its file URLs become the paths they name, byte for byte.
    const auto cozulen = paketiCoz(eskiPaket(
        1, {dosyaAdresi("/tmp/a b/f\xff.txt"), sema, QUrl::fromEncoded("file://localhost/tmp/%C5%9F"), baskaSunucu}));
    ASSERT_TRUE(cozulen && *cozulen);
    EXPECT_EQ((*cozulen)->tur, Istek::Tur::sikistirServisi);
    EXPECT_EQ((*cozulen)->yollar, Yollar({"/tmp/a b/f\xff.txt", "/tmp/ş"}));
    ASSERT_EQ((*cozulen)->adresler.size(), 2);
    EXPECT_EQ((*cozulen)->adresler[0].toEncoded(), sema.toEncoded());
    EXPECT_EQ((*cozulen)->adresler[1].toEncoded(), baskaSunucu.toEncoded());
    // This version's message, as an older instance reads it: the same list an older launch sends.
    const Istek istek{Istek::Tur::cikarServisi, {"/tmp/x\xfe.zip", "/tmp/y.7z"}, {sema}};
    EXPECT_EQ(paketle(istek), eskiPaket(2, {dosyaAdresi("/tmp/x\xfe.zip"), dosyaAdresi("/tmp/y.7z"), sema}));
}

TEST(Istek, BozukPaketReddedilir) {
    const QByteArray saglam = paketle(Istek{Istek::Tur::sikistirServisi, {"/tmp/a"}, {}});
    QByteArray baskaIm = saglam;
    baskaIm[9] = static_cast<char>(baskaIm[9] ^ 0x20);  // a letter of the leading mark in another case
    for (const QByteArray& bozuk :
         {QByteArray(), QByteArray("rastgele baytlar"), saglam.left(saglam.size() - 1), saglam + 'x', baskaIm})
        EXPECT_FALSE(paketiCoz(bozuk)) << bozuk.toHex().toStdString();
}
