#include "oztest.h"

#include "metin.h"
#include "motor.h"

#include <sys/random.h>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {

const std::string projeAdi = "Proje Örgü";

std::string rastgeleBaytlar(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n;) {
        auto alinan = ::getrandom(s.data() + i, n - i, 0);
        if (alinan < 0) throw std::runtime_error("Rastgele veri alınamadı.");
        i += static_cast<std::size_t>(alinan);
    }
    return s;
}

std::string onaltilik(std::size_t n) {
    static const char rakamlar[] = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : rastgeleBaytlar((n + 1) / 2)) {
        s += rakamlar[c >> 4];
        s += rakamlar[c & 15];
    }
    return s.substr(0, n);
}

void dosyaYaz(const fs::path& yol, const std::string& icerik) {
    std::ofstream f(yol, std::ios::binary);
    f.write(icerik.data(), static_cast<std::streamsize>(icerik.size()));
    f.close();
    if (!f) throw std::runtime_error("Dosya yazılamadı: " + yol.string());
}

// The battery's working root; removed however the run ends.
struct Kok {
    fs::path yol;
    ~Kok() {
        std::error_code yoksay;  // a leftover in the temporary folder cannot be helped here
        fs::remove_all(yol, yoksay);
    }
};

struct Durum {
    const char* ad;
    SikistirmaAyari ayar;
};

// Counts and prints the check lines.
class Rapor {
public:
    explicit Rapor(std::ostream& o) : o_(o) {}
    void sonuc(bool gecti, const std::string& ad, const std::string& ayrinti = {}) {
        (gecti ? gecen : kalan)++;
        o_ << (gecti ? "✓ " : "✗ ") << ad << (ayrinti.empty() ? "" : " — " + ayrinti) << std::endl;
    }
    void ozet() { o_ << "— " << gecen << " geçti, " << kalan << " kaldı" << std::endl; }
    int gecen = 0, kalan = 0;

private:
    std::ostream& o_;
};

class Batarya {
public:
    Batarya(Rapor& r, std::optional<fs::path> motor, const fs::path& kok)
        : r_(r), motor_(std::move(motor)), kok_(kok), kaynak_(kok / "kaynak"), proje_(kaynak_ / projeAdi) {}

    void calistir() {
        fiksturKur();
        for (std::size_t i = 0; i < durumlar.size(); ++i) durumDene(i);
        turkceParola();
        const auto adlar = OzTest::listele(kok_ / "cikis0" / "Arşiv.zip");
        nfcAdlar(adlar);
        copYok(adlar);
        tarGz();
        cakisma();
        bozuk();
        iptal();
        parcaAdlari();
    }

private:
    static const std::array<Durum, 8> durumlar;

    std::unique_ptr<Surec> surec() const { return std::make_unique<Surec>(motor_); }

    void fiksturKur() {
        fs::create_directories(proje_ / "Çekim" / "İç İçe");
        std::string metin;
        for (int i = 0; i < 60000; ++i) metin += "Zerdo Dervel kayıpsız sıkıştırma. ";
        dosyaYaz(proje_ / metin::nfd("Öğrenci şöyle ığdır.txt"), metin);
        dosyaYaz(proje_ / "Çekim" / "foto-ham.bin", rastgeleBaytlar(3'000'000));
        dosyaYaz(proje_ / "Çekim" / "İç İçe" / "boş.txt", "");
        dosyaYaz(proje_ / ".DS_Store", "gizli Mac dosyası");
        kaynakOzetleri_ = OzTest::ozetler(proje_, {".DS_Store"});
    }

    void durumDene(std::size_t i) {
        const Durum& d = durumlar[i];
        const bool parcali = d.ayar.bolumMB > 0;
        const auto cikis = kok_ / ("cikis" + std::to_string(i));
        fs::create_directories(cikis);
        auto hedef = Motor::benzersiz(cikis, "Arşiv", bicimUzantisi(d.ayar.bicim), parcali);
        auto dosyalar = Motor::sikistir({proje_}, hedef, d.ayar, *surec(), {});
        Motor::dogrula(dosyalar.front(), d.ayar.parola, *surec(), {});
        const auto cikarmaYeri = kok_ / ("cikar" + std::to_string(i));
        fs::create_directories(cikarmaYeri);
        const auto cikarilan = dosyalar.size() > 1 ? dosyalar[1] : dosyalar[0];
        std::optional<std::string> parola;
        if (!d.ayar.parola.empty()) parola = d.ayar.parola;
        auto cikan = Motor::cikar(cikarilan, cikarmaYeri, parola, *surec(), {});
        bool ayni = OzTest::ozetler(cikan, {}) == kaynakOzetleri_;

        std::int64_t toplam = 0;
        for (const auto& f : dosyalar) toplam += static_cast<std::int64_t>(fs::file_size(f));
        std::string ayrinti =
            std::to_string(dosyalar.size()) + " dosya, " + Motor::boyut(toplam) +
            (ayni ? ", " + std::to_string(kaynakOzetleri_.size()) + " dosya bit bit aynı" : ", İÇERİK FARKLI");
        r_.sonuc(ayni && cikan.filename() == projeAdi && (!parcali || dosyalar.size() > 1), d.ad, ayrinti);

        if (parola) {
            red(cikarilan, cikarmaYeri, std::nullopt, MotorHatasi::Tur::parolaGerekli,
                std::string(d.ad) + " · parolasız açma reddi");
            red(cikarilan, cikarmaYeri, "bulgur", MotorHatasi::Tur::yanlisParola,
                std::string(d.ad) + " · yanlış parola reddi");
        }
    }

    void red(const fs::path& arsiv, const fs::path& klasor, const std::optional<std::string>& parola,
             MotorHatasi::Tur beklenen, const std::string& ad) {
        try {
            Motor::cikar(arsiv, klasor, parola, *surec(), {});
            r_.sonuc(false, ad);
        } catch (const MotorHatasi& h) {
            r_.sonuc(h.tur() == beklenen, ad, h.tur() == beklenen ? "" : h.aciklama());
        } catch (const std::exception& h) {
            r_.sonuc(false, ad, h.what());
        }
    }

    void turkceParola() {
        const std::string ad = "ZIP'te Türkçe parola uyarısı";
        try {
            Motor::sikistir({proje_}, kok_ / "tr.zip", {ArsivBicimi::zip, Seviye::normal, "güneş"}, *surec(), {});
            r_.sonuc(false, ad);
        } catch (const std::exception& h) {
            r_.sonuc(std::string(h.what()).find("Türkçe karakter") != std::string::npos, ad);
        }
    }

    void nfcAdlar(const std::vector<std::string>& adlar) {
        bool bulundu = false, hepsiNfc = true;
        for (const auto& a : adlar) {
            bulundu = bulundu || metin::nfc(a).find("Öğrenci şöyle ığdır.txt") != std::string::npos;
            hepsiNfc = hepsiNfc && metin::nfc(a) == a;
        }
        r_.sonuc(bulundu && hepsiNfc, "ZIP adları Windows uyumlu (NFC)");
    }

    void copYok(const std::vector<std::string>& adlar) {
        bool cop = false;
        for (const auto& a : adlar) cop = cop || a.find(".DS_Store") != std::string::npos;
        r_.sonuc(!cop, "Mac çöp dosyası (.DS_Store) arşive girmedi");
    }

    void tarGz() {
        const auto tgz = kok_ / "tgz";
        fs::create_directories(tgz);
        // Names taken literally, after "--", as in every engine command line.
        surec()->calistir({"a", "-ttar", "-bso0", "-bsp0", "-spd", "--", (tgz / "Yedek.tar").string(), projeAdi},
                          kaynak_);
        surec()->calistir({"a", "-tgzip", "-bso0", "-bsp0", "-spd", "--", (tgz / "Yedek.tar.gz").string(),
                           (tgz / "Yedek.tar").string()});
        fs::remove(tgz / "Yedek.tar");
        auto cikan = Motor::cikar(tgz / "Yedek.tar.gz", tgz, std::nullopt, *surec(), {});
        bool ayni = false;
        try {
            ayni = OzTest::ozetler(cikan, {".DS_Store"}) == kaynakOzetleri_;
        } catch (const std::exception&) {
            ayni = false;  // an unreadable result is a failed check, not a crash
        }
        r_.sonuc(ayni, ".tar.gz tek adımda açıldı", cikan.filename().string());
    }

    void cakisma() {
        auto cikan = Motor::cikar(kok_ / "cikis0" / "Arşiv.zip", kok_ / "cikar0", std::nullopt, *surec(), {});
        r_.sonuc(cikan.filename() == projeAdi + " 2", "Ad çakışmasında üzerine yazılmıyor", cikan.filename().string());
    }

    void bozuk() {
        dosyaYaz(kok_ / "bozuk.zip", std::string(5000, '\x07'));
        const std::string ad = "Bozuk arşiv uyarısı";
        try {
            Motor::cikar(kok_ / "bozuk.zip", kok_, std::nullopt, *surec(), {});
            r_.sonuc(false, ad);
        } catch (const std::exception& h) {
            r_.sonuc(std::string(h.what()).find("arşiv") != std::string::npos, ad, h.what());
        }
    }

    void iptal() {
        std::string veri = rastgeleBaytlar(64);
        veri.resize(200'000'000, '\0');
        dosyaYaz(kok_ / "buyuk.bin", veri);
        veri = {};
        auto s = surec();
        std::thread iptalci([&s] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            s->iptal();
        });
        struct Katil {
            std::thread& t;
            ~Katil() { t.join(); }
        } katil{iptalci};
        const auto hedef = kok_ / "iptal.7z";
        try {
            Motor::sikistir({kok_ / "buyuk.bin"}, hedef, {ArsivBicimi::yedi, Seviye::enIyi}, *s, {});
            r_.sonuc(false, "İptal", "iptal edilmedi");
        } catch (const MotorHatasi& h) {
            if (h.tur() == MotorHatasi::Tur::iptal)
                r_.sonuc(!fs::exists(hedef), "İptal: yarım dosya bırakmıyor");
            else
                r_.sonuc(false, "İptal", h.aciklama());
        }
    }

    void parcaAdlari() {
        bool tamam = Motor::temelAd("/a/Tatil.part3.rar") == "Tatil" && Motor::temelAd("/a/x.tar.gz") == "x" &&
                     Motor::temelAd("/a/Film.7z.004") == "Film" && Motor::arsivMi("/a/b.z01") &&
                     !Motor::arsivMi("/a/b.jpg");
        r_.sonuc(tamam, "Parça adları");
    }

    Rapor& r_;
    const std::optional<fs::path> motor_;
    const fs::path kok_, kaynak_, proje_;
    std::map<std::string, std::string> kaynakOzetleri_;
};

const std::array<Durum, 8> Batarya::durumlar{{
    {"ZIP normal", {ArsivBicimi::zip, Seviye::normal, "", ZipSifre::aes, true, 0, true}},
    {"ZIP yalnız paketle", {ArsivBicimi::zip, Seviye::paketle, "", ZipSifre::aes, true, 0, true}},
    {"ZIP AES-256 parolalı", {ArsivBicimi::zip, Seviye::enIyi, "Ornek Parola 47#", ZipSifre::aes, true, 0, true}},
    {"ZIP uyumlu parolalı (ZipCrypto)", {ArsivBicimi::zip, Seviye::hizli, "kum", ZipSifre::uyumlu, true, 0, true}},
    {"7Z en küçük", {ArsivBicimi::yedi, Seviye::enIyi, "", ZipSifre::aes, true, 0, true}},
    {"7Z parolalı + adlar gizli", {ArsivBicimi::yedi, Seviye::normal, "çay demli", ZipSifre::aes, true, 0, true}},
    {"7Z 1 MB parçalı", {ArsivBicimi::yedi, Seviye::normal, "", ZipSifre::aes, true, 1, true}},
    {"ZIP 1 MB parçalı + parolalı", {ArsivBicimi::zip, Seviye::normal, "k", ZipSifre::aes, true, 1, true}},
}};

}  // namespace

namespace OzTest {

std::int32_t calistir() { return calistir(std::cout, Motor::yol()); }

std::int32_t calistir(std::ostream& cikti, const std::optional<fs::path>& motor) {
    Rapor rapor(cikti);
    try {
        Kok kok{fs::temp_directory_path() / ("zerdo-dervel-oztest-" + onaltilik(6))};
        fs::create_directories(kok.yol);
        Batarya(rapor, motor, kok.yol).calistir();
    } catch (const std::exception& h) {
        std::string aciklama = h.what();
        cikti << "✗ Beklenmeyen hata" << (aciklama.empty() ? "" : " — " + aciklama) << std::endl;
        rapor.kalan++;
        rapor.ozet();
        return 1;
    }
    rapor.ozet();
    return rapor.kalan == 0 ? 0 : 1;
}

}  // namespace OzTest
