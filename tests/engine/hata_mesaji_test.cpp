// What the user reads when the real 7zz fails on an archive: a Turkish line that names the entry
// by its path inside the archive, never 7zz's English and never our hidden work folder, with
// nothing left in the target folder.
#include "motor.h"
#include "motor_yardimci.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace fs = std::filesystem;
using yardimci::agac;
using yardimci::GeciciKlasor;
using yardimci::yaz;

namespace {

// A tar made by Python's tarfile from entries given as lines "name<TAB>kind<TAB>link or data".
void tarYap(const fs::path& tar, const std::string& girdiler) {
    const fs::path betik = tar.string() + ".py";
    yaz(betik,
        "import io, sys, tarfile\n"
        "with tarfile.open(sys.argv[1], 'w', format=tarfile.GNU_FORMAT) as t:\n"
        "    for satir in open(sys.argv[2], encoding='utf-8').read().splitlines():\n"
        "        ad, tur, deger = satir.split('\\t')\n"
        "        g = tarfile.TarInfo(ad)\n"
        "        if tur == 'dosya':\n"
        "            g.size = len(deger.encode()); t.addfile(g, io.BytesIO(deger.encode()))\n"
        "        else:\n"
        "            g.type = tarfile.LNKTYPE if tur == 'sabit' else tarfile.SYMTYPE\n"
        "            g.linkname = deger; t.addfile(g)\n");
    const fs::path liste = tar.string() + ".txt";
    yaz(liste, girdiler);
    ASSERT_EQ(yardimci::kabuk("python3 '" + betik.string() + "' '" + tar.string() + "' '" + liste.string() + "'"), 0);
    fs::remove(betik);
    fs::remove(liste);
}

}  // namespace

TEST(HataMesaji, YediZipHatalariTurkceVeIcYolsuz) {
    GeciciKlasor k;
    const std::string uzun = std::string(300, 'b') + ".txt";
    tarYap(k / "sabit.tar", "dir/a.txt\tdosya\ta\ndir/bag.txt\tsabit\tdir/yok.txt\n");
    tarYap(k / "uzun.tar", "dir/a.txt\tdosya\ta\ndir/" + uzun + "\tdosya\tb\n");
    tarYap(k / "klasor-degil.tar", "dir/a.txt\tdosya\ta\ndir/a.txt/b.txt\tdosya\tb\n");

    // A single 7z cut short, as a broken download leaves it.
    yaz(k / "kaynak" / "veri.bin", yardimci::rastgele(200'000));
    Surec s;
    const fs::path yedi =
        Motor::sikistir({k / "kaynak" / "veri.bin"}, k / "tam.7z", {ArsivBicimi::yedi}, s, {}).front();
    const std::string tam = yardimci::oku(yedi);
    yaz(k / "kesik.7z", tam.substr(0, tam.size() / 2));
    // A stored ZIP whose data has one byte changed.
    const fs::path zip =
        Motor::sikistir({k / "kaynak" / "veri.bin"}, k / "sakli.zip", {ArsivBicimi::zip, Seviye::paketle}, s, {})
            .front();
    std::string z = yardimci::oku(zip);
    const auto u16 = [&](std::size_t i) {
        return static_cast<std::uint8_t>(z[i]) | static_cast<std::uint8_t>(z[i + 1]) << 8;
    };
    z[30 + u16(26) + u16(28) + 1000] ^= 0x55;
    yaz(k / "crc.zip", z);

    struct Durum {
        const char* arsiv;
        std::string beklenen;
    } durumlar[] = {
        {"sabit.tar", "Arşivdeki sabit bağlantı oluşturulamadı: dir/bag.txt. Dosya ya da klasör bulunamadı."},
        {"uzun.tar",
         "Dosya yazılamadı: " + std::string(44, 'b') + "…" + std::string(11, 'b') + ".txt. Dosya adı çok uzun."},
        {"klasor-degil.tar", "Dosya yazılamadı: dir/a.txt/b.txt. Yoldaki bir öğe klasör değil."},
        {"kesik.7z",
         "Arşiv eksik inmiş ya da bozuk: dosya beklenenden önce bitiyor. Dosyayı yeniden indirmeyi deneyin."},
        {"crc.zip", "Arşiv bozuk (veri denetimi başarısız). Dosyayı yeniden indirmeyi deneyin."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.arsiv);
        const fs::path hedef = k / (std::string("hedef-") + d.arsiv);
        const std::string mesaj = cikarmaHatasi(k / d.arsiv, hedef);
        EXPECT_EQ(mesaj, d.beklenen);
        EXPECT_EQ(mesaj.find(".zerdo-dervel"), std::string::npos);
        EXPECT_EQ(mesaj.find(k.yol().string()), std::string::npos);
        EXPECT_TRUE(agac(hedef).empty());
    }
}
