/*
 * Tests the model's extraction flow end to end. Each test builds an archive with the engine
 * directly, queues its extraction through the model and waits for the job with bitir. It then
 * checks the job's state, message and result, along with what Ortam's desktop and question-panel
 * records picked up. The cases cover where the output lands, the password retry loop, what happens
 * to a split set or a single archive afterwards, a file that is not an archive, and finding the
 * members of a split set.
 */
#include "model_yardimci.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using yardimci::yaz;

namespace {
// An archive of one folder "İçerik" written straight with the engine.
fs::path arsivYap(const fs::path& hedef, SikistirmaAyari ayar = {}) {
    // The sources go in a hidden sibling folder that is removed afterwards, so the archive's
    // folder holds only the archive.
    auto kaynak = hedef.parent_path() / ".kaynak" / "İçerik";
    yaz(kaynak / "a.txt", "a");
    // With a part size set, 2,500,000 random bytes are written; random data barely compresses,
    // which is how the split test gets the three parts it asserts.
    yaz(kaynak / "veri.bin", yardimci::rastgele(ayar.bolumMB > 0 ? 2'500'000 : 1000));
    Surec s;
    auto dosyalar = Motor::sikistir({kaynak}, hedef, ayar, s, {});
    fs::remove_all(hedef.parent_path() / ".kaynak");
    // Only the first returned path is kept; the split test addresses its parts by name instead.
    return dosyalar.front();
}
}  // namespace

TEST(CikarmaAkisi, YanindaGosterilirKlasoreVePanele) {
    Ortam o;
    auto arsiv = arsivYap(o / "yedek.zip");
    o.u.arsivCikar(arsiv, false, std::nullopt);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(is->mesaj(), "Açıldı: İçerik");
    EXPECT_EQ(is->sonuc().toStdString(), (o / "İçerik").string());
    // With default settings the folder is extracted next to the archive and shown on the desktop
    // exactly once.
    EXPECT_EQ(o.masaustu.gosterilenler, (std::vector<std::vector<fs::path>>{{o / "İçerik"}}));

    // Turning showing off is why the desktop list still has one entry at the end of the test.
    o.u.setCikarincaGoster(false);
    o.u.setCikarmaYeri(KayitYeri::klasor);
    o.u.setCikarmaKlasoru(QString::fromStdString((o / "sabit").string()));
    o.u.arsivCikar(arsiv, false, std::nullopt);
    ASSERT_TRUE(o.bitir());
    EXPECT_TRUE(fs::exists(o / "sabit" / "İçerik" / "a.txt"));

    o.u.setCikarmaYeri(KayitYeri::sor);
    // Panel answers are used in order: this run gets "secilen", and the later run gets nullopt,
    // which declines the panel.
    o.sorucu.panelCevaplari = {o / "secilen", std::nullopt};
    o.u.arsivCikar(arsiv, false, std::nullopt);
    ASSERT_TRUE(o.bitir());
    EXPECT_TRUE(fs::exists(o / "secilen" / "İçerik"));
    // The panel title holds the question about the archive, the button label and the starting
    // folder, joined with "|".
    EXPECT_EQ(o.sorucu.panelBasliklari[0],
              "“yedek.zip” nereye açılsın?|Buraya Aç|" + QString::fromStdString(o.k.yol().string()));
    // The job count is taken here so the declined run can be shown to add none.
    const auto isSayisi = o.u.isler().size();
    o.u.arsivCikar(arsiv, true, std::nullopt);  // declined panel: no job
    EXPECT_EQ(o.u.isler().size(), isSayisi);
    EXPECT_EQ(o.masaustu.gosterilenler.size(), 1u);
}

TEST(CikarmaAkisi, ParolaDongusu) {
    Ortam o;
    auto arsiv = arsivYap(o / "yedek.7z", {ArsivBicimi::yedi, Seviye::normal, "doğru"});
    // Two wrong answers and then the right one: the first prompt is followed by one "Parola
    // yanlış" prompt per wrong answer.
    o.sorucu.cikarmaCevaplari = {QString("yanlış"), QString("yine yanlış"), QString("doğru")};
    o.u.arsivCikar(arsiv, false, std::nullopt);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(is->parola, "doğru");
    using S = std::pair<QString, QString>;
    const S yanlis{"Parola yanlış", "Tekrar deneyin. Büyük/küçük harf ve Türkçe karakterlere dikkat edin."};
    EXPECT_EQ(o.sorucu.cikarmaSorulari,
              (std::vector<S>{{"“yedek.7z” parolalı", "Arşivi açmak için parolayı girin."}, yanlis, yanlis}));

    // An empty answer and a dismissed dialog both end as cancelled with the same message, and the
    // archive stays.
    for (auto cevap : {std::optional<QString>(""), std::optional<QString>()}) {
        o.sorucu.cikarmaCevaplari = {cevap};
        o.u.arsivCikar(arsiv, false, std::nullopt);
        Is* vazgecilen = o.bitir();
        ASSERT_TRUE(vazgecilen);
        EXPECT_EQ(vazgecilen->durum(), IsDurumu::iptal);
        EXPECT_EQ(vazgecilen->mesaj(), "Parola girilmedi.");
    }
    EXPECT_TRUE(fs::exists(arsiv));
}

TEST(CikarmaAkisi, ParcaliSetinHepsiCopeVeTasima) {
    Ortam o;
    auto ilk = arsivYap(o / "foto.7z", {ArsivBicimi::yedi, Seviye::paketle, "", ZipSifre::aes, true, 1, true});
    ASSERT_EQ(Motor::parcalar(o / "foto.7z").size(), 3u);
    // Starting from the middle part still finds the whole set, and the trash action sends all
    // three parts in order.
    o.u.arsivCikar(o / "foto.7z.002", false, SonraEylem::cop);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->mesaj(), "Açıldı: İçerik · arşiv Çöp'e taşındı");
    EXPECT_EQ(o.masaustu.copeGidenler,
              (std::vector<fs::path>{o / "foto.7z.001", o / "foto.7z.002", o / "foto.7z.003"}));

    // İçerik already exists here from the first run, so this extraction becomes "İçerik 2"; moving
    // into Arşivler, which already has a tek.zip, gives "tek 2.zip" and leaves the old file
    // untouched.
    auto tek = arsivYap(o / "tek.zip");
    fs::create_directories(o / "Arşivler");
    yaz(o / "Arşivler" / "tek.zip", "önceki");
    o.u.setCikarSonra(SonraEylem::tasi);
    o.u.setCikarTasiKlasoru(QString::fromStdString((o / "Arşivler").string()));
    o.u.arsivCikar(tek, false, std::nullopt);
    is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->mesaj(), "Açıldı: İçerik 2 · arşiv Arşivler klasörüne taşındı");
    EXPECT_TRUE(fs::exists(o / "Arşivler" / "tek 2.zip"));
    EXPECT_EQ(yardimci::oku(o / "Arşivler" / "tek.zip"), "önceki");
}

TEST(CikarmaAkisi, HatadaArsivYerindeSonucBos) {
    Ortam o;
    // 5000 repeated bytes are no known archive; even with trash set, the file stays and nothing is
    // shown or trashed.
    yaz(o / "bozuk.zip", std::string(5000, '\x07'));
    o.u.setCikarSonra(SonraEylem::cop);
    o.u.arsivCikar(o / "bozuk.zip", false, std::nullopt);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::hata);
    EXPECT_EQ(is->mesaj(), "Bu dosya tanınan bir arşiv değil ya da bozuk.");
    EXPECT_TRUE(is->sonuc().isEmpty());
    EXPECT_TRUE(fs::exists(o / "bozuk.zip"));
    EXPECT_TRUE(o.masaustu.copeGidenler.empty());
    EXPECT_TRUE(o.masaustu.gosterilenler.empty());
}

TEST(CikarmaAkisi, ParcalariniBul) {
    yardimci::GeciciKlasor k;
    // From any member, a ".7z.NNN" or ".partN.rar" set comes back complete and in part order; a
    // plain zip yields only itself.
    for (auto ad : {"a.7z.001", "a.7z.002", "b.part1.rar", "b.part2.rar", "c.zip"}) yaz(k / ad, "x");
    EXPECT_EQ(Motor::setParcalari(k / "a.7z.002"), (std::vector<fs::path>{k / "a.7z.001", k / "a.7z.002"}));
    EXPECT_EQ(Motor::setParcalari(k / "b.part2.rar"), (std::vector<fs::path>{k / "b.part1.rar", k / "b.part2.rar"}));
    EXPECT_EQ(Motor::setParcalari(k / "c.zip"), std::vector<fs::path>{k / "c.zip"});
}
