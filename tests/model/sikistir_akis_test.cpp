#include "model_yardimci.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using yardimci::yaz;

namespace {
QString boyut(std::int64_t b) { return QString::fromStdString(Motor::boyut(b)); }
const QString ozelNotu = QStringLiteral(
    "Bazı dosyalar (okunamayanlar ya da aygıt, FIFO, soket gibi özel dosyalar) arşive girmedi; kaynaklara "
    "dokunulmadı.");
std::int64_t toplam(const std::vector<fs::path>& dosyalar) {
    std::int64_t t = 0;
    for (const auto& d : dosyalar) t += static_cast<std::int64_t>(fs::file_size(d));
    return t;
}
}  // namespace

TEST(SikistirmaAkisi, AdlarYanindaVeMesaj) {
    Ortam o;
    yaz(o / "rapor.pdf", std::string(1'000'000, 'r'));
    yaz(o / "Proje.eski" / "a.txt", std::string(5000, 'a'));
    o.u.sikistir({o / "rapor.pdf"}, std::nullopt, false);
    o.u.sikistir({o / "Proje.eski" / ""}, std::nullopt, false);  // a trailing separator changes nothing
    o.u.sikistir({o / "rapor.pdf", o / "Proje.eski"}, std::nullopt, false);
    o.u.sikistir({o / "rapor.pdf"}, ArsivBicimi::yedi, false);
    o.u.sikistir({o / "rapor.pdf"}, std::nullopt, false);
    ASSERT_TRUE(o.bitir());
    std::vector<fs::path> beklenen{o / "rapor.zip", o / "Proje.eski.zip", o / "Arşiv.zip", o / "rapor.7z",
                                   o / "rapor 2.zip"};
    for (int i = 0; i < 5; ++i) {
        Is* is = o.u.isler()[i];
        EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
        EXPECT_EQ(is->sonuc().toStdString(), beklenen[i].string());
        EXPECT_EQ(is->ilerleme(), 1);
    }
    Is* ilk = o.u.isler()[0];
    const auto arsiv = fs::file_size(o / "rapor.zip");
    const int yuzde = static_cast<int>((1.0 - static_cast<double>(arsiv) / 1'000'000) * 100);
    EXPECT_EQ(ilk->mesaj(), boyut(1'000'000) + " → " + boyut(static_cast<std::int64_t>(arsiv)) + " · %" +
                                QString::number(yuzde) + " küçüldü · doğrulandı");
    EXPECT_TRUE(ilk->notMetni().isEmpty());
    EXPECT_TRUE(o.masaustu.gosterilenler.empty());  // revealing is off by default
    EXPECT_TRUE(fs::exists(o / "rapor.pdf"));       // sources left in place
}

TEST(SikistirmaAkisi, ParcaliParolaliGosterilir) {
    Ortam o;
    o.u.setBolumMB(1);
    o.u.setSikistirincaGoster(true);
    o.u.setBicim(ArsivBicimi::yedi);
    o.sorucu.parolaCevaplari.push_back(Sorucu::ParolaCevabi{"çay", "çay"});
    yaz(o / "veri.bin", yardimci::rastgele(2'500'000));
    o.u.sikistir({o / "veri.bin"}, std::nullopt, true);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(is->ayar.parola, "çay");
    auto parcalar = Motor::parcalar(o / "veri.7z");
    ASSERT_EQ(parcalar.size(), 3u);
    EXPECT_TRUE(is->mesaj().endsWith(" · 3 parça · parolalı · doğrulandı")) << is->mesaj().toStdString();
    EXPECT_TRUE(is->mesaj().startsWith(boyut(2'500'000) + " → " + boyut(toplam(parcalar)) + " · %0 küçüldü"));
    EXPECT_EQ(is->sonuc().toStdString(), parcalar[0].string());
    ASSERT_EQ(o.masaustu.gosterilenler.size(), 1u);
    EXPECT_EQ(o.masaustu.gosterilenler[0], parcalar);
}

TEST(SikistirmaAkisi, ParolaSorusununKurallari) {
    Ortam o;
    yaz(o / "a.txt", "a");
    using C = Sorucu::ParolaCevabi;
    o.sorucu.parolaCevaplari = {C{"", ""}, C{"abc", "abd"}, C{"güneş", "güneş"}, std::nullopt};
    o.u.sikistir({o / "a.txt"}, std::nullopt, true);
    EXPECT_TRUE(o.u.isler().isEmpty());  // declined: no job
    const auto& s = o.sorucu.parolaSorulari;
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].bilgi,
              "Parolayı unutursanız arşiv açılamaz. ZIP parolasında Türkçe karakter (ç ğ ı ö ş ü) kullanılamaz.");
    EXPECT_EQ(s[1].bilgi, "Parola boş olamaz.");
    EXPECT_EQ(s[2].bilgi, "Parolalar aynı değil, tekrar yazın.");
    EXPECT_EQ(s[2].alanlar.parola, "abc");
    EXPECT_EQ(s[2].alanlar.tekrar, "");  // the repeat field is emptied
    EXPECT_EQ(s[3].bilgi, "ZIP parolasında Türkçe karakter kullanılamaz. Parolayı değiştirin ya da 7Z ile sıkıştırın.");

    // The same password is fine for 7Z; the setting asks too.
    o.u.setParolaSor(true);
    o.sorucu.parolaSorulari.clear();
    o.sorucu.parolaCevaplari = {C{"güneş", "güneş"}};
    o.u.sikistir({o / "a.txt"}, ArsivBicimi::yedi, false);
    EXPECT_EQ(o.sorucu.parolaSorulari[0].bilgi, "Parolayı unutursanız arşiv açılamaz; Zerdo dahil kimse kurtaramaz.");
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(is->ayar.parola, "güneş");
}

TEST(SikistirmaAkisi, KayitYeriKlasorVePanel) {
    Ortam o;
    yaz(o / "kaynak" / "a.txt", "a");
    fs::create_directories(o / "kayit");
    o.u.setKayitYeri(KayitYeri::klasor);
    o.u.setKayitKlasoru(QString::fromStdString((o / "kayit").string()));
    o.u.sikistir({o / "kaynak" / "a.txt"}, std::nullopt, false);
    ASSERT_TRUE(o.bitir());
    EXPECT_TRUE(fs::exists(o / "kayit" / "a.zip"));

    o.u.setKayitYeri(KayitYeri::sor);
    yaz(o / "kayit" / "yedek.zip", "eski");
    yaz(o / "kayit" / "onayli.zip", "eski onaylı");
    o.sorucu.panelCevaplari = {o / "kayit" / "yedek", o / "kayit" / "Büyük.ZIP", o / "kayit" / "onayli.zip",
                               std::nullopt};
    for (int i = 0; i < 4; ++i) o.u.sikistir({o / "kaynak" / "a.txt"}, std::nullopt, false);  // the last declined
    ASSERT_TRUE(o.bitir());
    EXPECT_EQ(o.u.isler().size(), 4);
    EXPECT_EQ(o.sorucu.panelBasliklari[0], "Arşivi kaydet|a.zip|" + QString::fromStdString((o / "kaynak").string()));
    // "yedek" was confirmed, not "yedek.zip": the existing yedek.zip is avoided, not replaced.
    EXPECT_EQ(o.u.isler()[1]->sonuc().toStdString(), (o / "kayit" / "yedek 2.zip").string());
    EXPECT_EQ(yardimci::oku(o / "kayit" / "yedek.zip"), "eski");
    EXPECT_EQ(o.u.isler()[2]->sonuc().toStdString(), (o / "kayit" / "Büyük.ZIP").string());
    // A name the panel confirmed replacing goes to the Trash first.
    EXPECT_EQ(o.u.isler()[3]->sonuc().toStdString(), (o / "kayit" / "onayli.zip").string());
    ASSERT_EQ(o.masaustu.copeGidenler, std::vector<fs::path>{o / "kayit" / "onayli.zip"});
    EXPECT_NE(yardimci::oku(o / "kayit" / "onayli.zip"), "eski onaylı");
}

// An archive saved inside what it compresses is never moved away with its sources: the Trash or
// the move is left out and the note says why. The save panel pointing at a source itself (an
// archive compressed again) never replaces it: the new archive goes beside it.
TEST(SikistirmaAkisi, KaynagininIcindekiArsivKaynaklaGitmez) {
    for (SonraEylem eylem : {SonraEylem::cop, SonraEylem::tasi}) {
        SCOPED_TRACE(hamDeger(eylem));
        Ortam o;
        yaz(o / "proje" / "a.txt", "a");
        fs::create_directories(o / "proje" / "cikti");
        fs::create_directories(o / "Hedefler");
        o.u.setKayitYeri(KayitYeri::klasor);
        o.u.setKayitKlasoru(QString::fromStdString((o / "proje" / "cikti").string()));
        o.u.setSikistirSonra(eylem);
        o.u.setSikistirTasiKlasoru(QString::fromStdString((o / "Hedefler").string()));
        o.u.sikistir({o / "proje"}, std::nullopt, false);
        Is* is = o.bitir();
        ASSERT_TRUE(is);
        EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
        EXPECT_TRUE(is->mesaj().endsWith(" · doğrulandı")) << is->mesaj().toStdString();
        EXPECT_EQ(is->notMetni(), "Arşiv sıkıştırılan klasörün içine kaydedildi; kaynaklara dokunulmadı.");
        EXPECT_TRUE(o.masaustu.copeGidenler.empty());
        EXPECT_TRUE(fs::exists(o / "proje" / "a.txt"));
        EXPECT_TRUE(fs::exists(o / "proje" / "cikti" / "proje.zip"));
        EXPECT_TRUE(fs::is_empty(o / "Hedefler"));
    }

    Ortam o;
    yaz(o / "notlar.zip", "bir arşiv değil, yine de kaynak");
    o.u.setKayitYeri(KayitYeri::sor);
    o.sorucu.panelCevaplari = {o / "notlar.zip"};
    o.u.sikistir({o / "notlar.zip"}, std::nullopt, false);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(is->sonuc().toStdString(), (o / "notlar 2.zip").string());
    EXPECT_TRUE(o.masaustu.copeGidenler.empty());
    EXPECT_EQ(yardimci::oku(o / "notlar.zip"), "bir arşiv değil, yine de kaynak");
}

// Moving the sources onto another file system: when the copy is complete but part of a source
// cannot be removed, the job tells exactly that and names what stayed behind.
TEST(SikistirmaAkisi, TasimaKaynagiYarimSilinirseDogrusuSoylenir) {
    Ortam o;
    yardimci::TmpfsBaglama disk(o / "Hedefler");
    if (!disk.bagli) GTEST_SKIP() << "tmpfs bağlanamadı (root gerekir); dosya sistemleri arası taşıma denenemedi";
    yaz(o / "Proje" / "a.txt", "a");
    yaz(o / "Proje" / "Salt" / "b.txt", "b");
    yaz(o / "Proje" / "Salt" / "c.txt", "c");
    yaz(o / "tek.txt", "tek");
    // Root removes anything it may write to: a read-only bind mount is what stays even for root.
    const fs::path salt = o / "Proje" / "Salt";
    ASSERT_EQ(::mount(salt.c_str(), salt.c_str(), nullptr, MS_BIND, nullptr), 0);
    struct Cozucu {
        fs::path yol;
        ~Cozucu() { ::umount2(yol.c_str(), MNT_DETACH); }
    } cozucu{salt};
    ASSERT_EQ(::mount(nullptr, salt.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    o.u.setSikistirSonra(SonraEylem::tasi);
    o.u.setSikistirTasiKlasoru(QString::fromStdString((o / "Hedefler").string()));
    o.u.sikistir({o / "Proje", o / "tek.txt"}, std::nullopt, false);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_TRUE(is->mesaj().endsWith(" · dosyalar Hedefler klasörüne kopyalandı, kaynaktan silinemeyenler kaldı"))
        << is->mesaj().toStdString();
    EXPECT_TRUE(
        is->notMetni() == "Kopya Hedefler klasöründe eksiksiz; kaynakta silinemeyen: Proje/Salt/b.txt ve 1 öğe daha." ||
        is->notMetni() == "Kopya Hedefler klasöründe eksiksiz; kaynakta silinemeyen: Proje/Salt/c.txt ve 1 öğe daha.")
        << is->notMetni().toStdString();
    EXPECT_EQ(yardimci::icerik(o / "Hedefler"),
              (std::map<std::string, std::string>{
                  {"Proje/a.txt", "a"}, {"Proje/Salt/b.txt", "b"}, {"Proje/Salt/c.txt", "c"}, {"tek.txt", "tek"}}));
    EXPECT_EQ(yardimci::agac(o / "Proje"), (std::set<std::string>{"Salt", "Salt/b.txt", "Salt/c.txt"}));
    EXPECT_FALSE(fs::exists(o / "tek.txt"));
}

// A split archive takes a name none of whose volumes exist; the user's numbered files stay.
TEST(SikistirmaAkisi, ParcaliAdKullanicininParcalariniAtlar) {
    Ortam o;
    yaz(o / "a.txt", yardimci::rastgele(1'500'000));
    yaz(o / "a.zip.003", "kullanıcının");
    yaz(o / "a 2.zip.250", "kullanıcının");
    o.u.setBolumMB(1);
    o.u.sikistir({o / "a.txt"}, std::nullopt, false);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(is->sonuc().toStdString(), (o / "a 3.zip.001").string());
    EXPECT_EQ(yardimci::oku(o / "a.zip.003"), "kullanıcının");
    EXPECT_EQ(yardimci::oku(o / "a 2.zip.250"), "kullanıcının");
}

// A hand-edited relative folder counts from the home folder, both when the name is picked and
// when 7zz writes, so no existing archive is touched.
TEST(SikistirmaAkisi, GoreliKayitKlasoruEvdenSayilir) {
    Ortam o;
    const fs::path ev = QDir::homePath().toStdString();
    yaz(o / "a.txt", "a");
    yaz(ev / "a.zip", "evdeki arşiv");
    o.u.setKayitYeri(KayitYeri::klasor);
    o.u.setKayitKlasoru(".");
    o.u.sikistir({o / "a.txt"}, std::nullopt, false);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(is->sonuc().toStdString(), (ev / "a 2.zip").string());
    EXPECT_EQ(yardimci::oku(ev / "a.zip"), "evdeki arşiv");
    fs::remove(ev / "a.zip");
    fs::remove(ev / "a 2.zip");
}

TEST(SikistirmaAkisi, AyarAnlikGoruntusuIsinIcinde) {
    Ortam o;
    yaz(o / "a.txt", "a");
    o.u.setSeviye(Seviye::enIyi);
    o.u.setBolumMB(25);
    o.u.sikistir({o / "a.txt"}, std::nullopt, false);
    Is* is = o.u.isler().front();
    o.u.setSeviye(Seviye::hizli);
    EXPECT_EQ(is->ayar, (SikistirmaAyari{ArsivBicimi::zip, Seviye::enIyi, "", ZipSifre::aes, true, 25, true}));
    o.bitir();
}

TEST(SikistirmaAkisi, SikismisKaynakIpucuVeBosKaynak) {
    Ortam o;
    yaz(o / "foto.jpg", yardimci::rastgele(400'000));
    o.u.sikistir({o / "foto.jpg"}, std::nullopt, false);
    yaz(o / "bos" / "a.txt", "");
    o.u.sikistir({o / "bos"}, std::nullopt, false);
    ASSERT_TRUE(o.bitir());
    EXPECT_EQ(o.u.isler()[0]->notMetni(),
              "Bu dosyaların çoğu (fotoğraf, video, PDF…) zaten sıkıştırılmış biçimde; kayıpsız sıkıştırmada ancak "
              "bu kadar küçülür.");
    EXPECT_TRUE(o.u.isler()[1]->mesaj().startsWith("0 KB → ")) << o.u.isler()[1]->mesaj().toStdString();
    EXPECT_TRUE(o.u.isler()[1]->mesaj().contains(" · %0 küçüldü"));
    EXPECT_TRUE(o.u.isler()[1]->notMetni().isEmpty());
}

TEST(SikistirmaAkisi, SonrakiEylemler) {
    struct Durum {
        const char* ad;
        SonraEylem eylem;
        bool dogrula;
        const char* klasor;
        const char* son;
        bool kalir;
    };
    Durum durumlar[] = {
        {"çöp", SonraEylem::cop, true, "", " · dosyalar Çöp'e taşındı", false},
        {"taşı", SonraEylem::tasi, true, "Hedefler", " · dosyalar Hedefler klasörüne taşındı", false},
        {"olmayan klasör", SonraEylem::tasi, true, "Yok", " · dosyalar taşınamadı", true},
        {"doğrulama kapalı", SonraEylem::cop, false, "", " küçüldü", true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Ortam o;
        yaz(o / "a.txt", "aaaa");
        yaz(o / "b" / "c.txt", "cccc");
        fs::create_directories(o / "Hedefler");
        yaz(o / "Hedefler" / "a.txt", "başka");  // taken: a.txt arrives as "a 2.txt"
        o.u.setSikistirSonra(d.eylem);
        o.u.setDogrula(d.dogrula);
        o.u.setSikistirTasiKlasoru(QString::fromStdString((o / d.klasor / "").string()));
        o.u.sikistir({o / "a.txt", o / "b"}, std::nullopt, false);
        Is* is = o.bitir();
        ASSERT_TRUE(is);
        EXPECT_EQ(is->durum(), IsDurumu::bitti);
        EXPECT_TRUE(is->mesaj().endsWith(QString::fromUtf8(d.son))) << is->mesaj().toStdString();
        EXPECT_EQ(fs::exists(o / "a.txt") && fs::exists(o / "b" / "c.txt"), d.kalir);
        if (d.eylem == SonraEylem::tasi && !d.kalir) {
            EXPECT_EQ(yardimci::oku(o / "Hedefler" / "a 2.txt"), "aaaa");
            EXPECT_EQ(yardimci::oku(o / "Hedefler" / "b" / "c.txt"), "cccc");
        }
    }
}

// Cancelled once 7zz has begun to write the archive (cancelling while it is tested: in
// dogrulama_iptal_test.cpp, with a 7zz whose test lasts).
TEST(SikistirmaAkisi, IptalArsiviSiler) {
    Ortam o;
    yaz(o / "buyuk.bin", yardimci::rastgele(60'000'000));
    o.u.setSikistirSonra(SonraEylem::cop);
    o.u.sikistir({o / "buyuk.bin"}, ArsivBicimi::yedi, false);
    Is* is = o.u.isler().front();
    ASSERT_TRUE(bekle([&] { return yardimci::agac(o.k.yol()).size() > 1 || is->bitmisMi(); }, 60000));
    o.u.iptal(is);
    ASSERT_TRUE(o.bitir());
    EXPECT_EQ(is->durum(), IsDurumu::iptal) << is->mesaj().toStdString();
    EXPECT_EQ(is->mesaj(), "İptal edildi.");
    EXPECT_TRUE(is->sonuc().isEmpty());
    EXPECT_EQ(yardimci::agac(o.k.yol()), std::set<std::string>{"buyuk.bin"});  // no archive, source in place
}

// Cancelled after the engine finished but before the flow went on (the user quitting at that
// moment): the archive is not kept and the sources are not touched.
TEST(SikistirmaAkisi, MotorBittiktenSonraIptalArsivBirakmaz) {
    Ortam o;
    yaz(o / "buyuk.bin", yardimci::rastgele(20'000'000));
    o.u.setDogrula(false);
    o.u.setSikistirSonra(SonraEylem::cop);
    o.u.sikistir({o / "buyuk.bin"}, ArsivBicimi::yedi, false);
    Is* is = o.u.isler().front();
    ASSERT_TRUE(bekle([&] { return !yardimci::cocuklar(::getpid()).empty() || is->bitmisMi(); }, 60000));
    ASSERT_FALSE(is->bitmisMi());
    gorev::akisIscisi().waitForDone();  // the engine is done; the flow has not gone on yet
    ASSERT_TRUE(fs::exists(o / "buyuk.7z"));
    o.u.iptal(is);
    ASSERT_TRUE(o.bitir());
    EXPECT_EQ(is->durum(), IsDurumu::iptal) << is->mesaj().toStdString();
    EXPECT_EQ(is->mesaj(), "İptal edildi.");
    EXPECT_EQ(yardimci::agac(o.k.yol()), std::set<std::string>{"buyuk.bin"});
    EXPECT_TRUE(o.masaustu.copeGidenler.empty());
}

// 7zz skips files it cannot read and ends with status 1; the archive then lacks them, so the
// sources must not be moved away. Root reads everything: this runs as an ordinary user (the
// model_tests_yetkisiz entry).
TEST(Yetkisiz, OkunamayanDosyaVarsaKaynaklaraDokunulmaz) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root her dosyayı okur; bu deneme model_tests_yetkisiz girdisinde yetkisiz kullanıcıyla koşar";
    Ortam o;
    yaz(o / "Belgeler" / "a.txt", "a");
    yaz(o / "Belgeler" / "gizli.txt", "gizli");
    fs::permissions(o / "Belgeler" / "gizli.txt", fs::perms::none);
    o.u.setSikistirSonra(SonraEylem::cop);
    o.u.sikistir({o / "Belgeler"}, std::nullopt, false);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_TRUE(is->mesaj().endsWith(" küçüldü · doğrulandı")) << is->mesaj().toStdString();
    EXPECT_EQ(is->notMetni(), ozelNotu);
    EXPECT_TRUE(o.masaustu.copeGidenler.empty());
    EXPECT_TRUE(fs::exists(o / "Belgeler" / "a.txt"));
    EXPECT_TRUE(fs::exists(o / "Belgeler" / "gizli.txt"));
    EXPECT_TRUE(fs::exists(o / "Belgeler.zip"));
}

// A FIFO in a folder neither blocks the job nor enters the archive; the job says so, and the
// sources stay where they are (the archive lacks a part of them).
TEST(SikistirmaAkisi, OzelDosyaDisardaKaynaklarYerinde) {
    Ortam o;
    yaz(o / "Belgeler" / "a.txt", "a");
    ASSERT_EQ(::mkfifo((o / "Belgeler" / "boru").c_str(), 0644), 0);
    o.u.setSikistirSonra(SonraEylem::cop);
    o.u.sikistir({o / "Belgeler"}, std::nullopt, false);
    Is* is = o.bitir();
    ASSERT_TRUE(is);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(is->notMetni(), ozelNotu);
    EXPECT_TRUE(o.masaustu.copeGidenler.empty());
    EXPECT_TRUE(fs::exists(o / "Belgeler" / "boru"));
}
