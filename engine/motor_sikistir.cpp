// Compression: 7zz writes the archive under a hidden temporary name beside its destination; its
// names are made NFC where the sources' are not; only a finished archive gets its final name.
#include "gecici_ad.h"
#include "motor.h"
#include "parca_yazici.h"
#include "yarim_kayit.h"
#include "yedi_adlari.h"
#include "zip_adlari.h"

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string olusturulamadi = "Arşiv oluşturulamadı.";

// Removes the temporary archive however compression ends, unless it got its final name.
struct GeciciArsiv {
    fs::path yol;
    bool tasindi = false;
    ~GeciciArsiv() {
        if (!tasindi) geciciArsiviSil(yol);
    }
};

// An open file, closed at the end.
struct Dosya {
    int fd;
    explicit Dosya(const fs::path& yol, int bayrak) : fd(::open(yol.c_str(), bayrak | O_CLOEXEC)) {
        if (fd < 0) throw fs::filesystem_error("open", yol, std::error_code(errno, std::generic_category()));
    }
    ~Dosya() { ::close(fd); }
};

std::uint64_t parcaBoyu(const SikistirmaAyari& ayar) {
    return ayar.bolumMB > 0 ? static_cast<std::uint64_t>(ayar.bolumMB) << 20 : 0;  // 7zz's "m" is MiB
}

// Splits the whole archive at `yol` into volumes beside it (yol.ad.001 …), as 7zz would have.
std::vector<fs::path> bol(const fs::path& yol, const SikistirmaAyari& ayar) {
    fs::path hedef = yol;
    hedef += ".ad";
    ParcaYazici yazici(hedef, parcaBoyu(ayar));
    {
        Dosya d(yol, O_RDONLY);
        yazici.kopyala(d.fd, 0, fs::file_size(yol));
    }
    auto dosyalar = yazici.bitir();
    fs::remove(yol);
    return dosyalar;
}

// Gives the archive at `yol` (whole, written without volumes) the NFC names of `t` and the form
// the settings ask for; returns its files, volumes when split. An archive laid out other than
// 7zz lays it out keeps its names: it is still a correct archive.
std::vector<fs::path> adlariYaz(const fs::path& yol, const Motor::Tarama& t, const SikistirmaAyari& ayar, Surec& surec,
                                const std::function<void(double)>& ilerleme) {
    const auto yeniAd = [&t](const std::string& ad) { return Motor::yeniYol(t, ad); };
    if (ayar.bicim == ArsivBicimi::zip) {
        fs::path hedef = yol;
        hedef += ".ad";
        std::vector<fs::path> dosyalar;
        {
            Dosya d(yol, O_RDONLY);
            ParcaYazici yazici(hedef, parcaBoyu(ayar));
            if (!zipAdlariniYaz(d.fd, yeniAd, yazici)) return ayar.bolumMB > 0 ? bol(yol, ayar) : std::vector{yol};
            dosyalar = yazici.bitir();
        }
        fs::remove(yol);
        return dosyalar;
    }
    {
        Dosya d(yol, O_RDWR);
        yediAdlariniYaz(d.fd, yeniAd);
    }
    // 7zz writes it anew with its header compressed (and encrypted), as a plain run would have.
    auto komut = Motor::baslikKomutu(yol, ayar);
    auto olcekli = [&](double f) {
        if (ilerleme) ilerleme(0.9 + 0.1 * f);
    };
    auto sonuc = surec.calistir(komut.argumanlar, komut.dizin, olcekli, komut.girdi, komut.listeler);
    if (sonuc.kod != 0) throw MotorHatasi::hata(Motor::turkce(sonuc.hataMetni, sonuc.kod, false));
    return ayar.bolumMB > 0 ? bol(yol, ayar) : std::vector{yol};
}

// Gives the finished archive's files their final names, `hedef` or its volumes, without writing
// over anything: when a name was taken meanwhile, the archive takes the next free one (" 2", …).
std::vector<fs::path> sonAdlariVer(const std::vector<fs::path>& dosyalar, const fs::path& hedef, bool parcali) {
    const std::string kok = Motor::uzantisizAd(hedef), uz = Motor::uzantisi(hedef);
    for (fs::path aday = hedef;; aday = Motor::benzersiz(hedef.parent_path(), kok, uz, parcali)) {
        std::vector<fs::path> yeni;
        for (const auto& d : dosyalar) {
            fs::path y = aday;
            if (parcali) y += d.extension();  // ".001", ".002", …
            if (!Motor::uzerineYazmadanTasi(d, y)) break;
            yeni.push_back(std::move(y));
        }
        if (yeni.size() == dosyalar.size()) return yeni;
        for (std::size_t i = 0; i < yeni.size(); ++i) fs::rename(yeni[i], dosyalar[i]);  // back, to try again
    }
}

}  // namespace

namespace Motor {

std::vector<fs::path> sikistir(const std::vector<fs::path>& ogeler, const fs::path& hedef, const SikistirmaAyari& ayar,
                               Surec& surec, const std::function<void(double)>& ilerleme, bool* eksikVar,
                               Olcum* olcum) {
    const bool parcali = ayar.bolumMB > 0;
    const Yerlesim y = yerlesim(ogeler);
    sikistirmaKomutu(Yerlesim{}, Tarama{}, hedef, ayar);  // refuses a bad password before anything else
    // The caller picked a free name; what is there now is someone else's and stays untouched.
    if (adDoluMu(hedef, parcali)) throw MotorHatasi::hata(olusturulamadi);
    const Tarama t = tara(y);
    if (t.atlanan.size() == y.ogeler.size())
        throw MotorHatasi::hata(
            "Arşivlenecek dosya kalmadı: seçilenler yok ya da aygıt, FIFO, soket gibi özel dosyalar.");

    const fs::path geciciYol = hedef.parent_path() / geciciAd(olusturulamadi);
    const YarimKayit kayit(surec, YarimKayit::Tur::arsiv, geciciYol);  // outlives the removal below
    GeciciArsiv gecici{geciciYol};
    const bool adlandirilacak = !t.yeniAdlar.empty();
    const Komut komut = sikistirmaKomutu(y, t, gecici.yol, ayar);
    auto olcekli = [&](double f) {
        if (ilerleme) ilerleme(adlandirilacak && ayar.bicim == ArsivBicimi::yedi ? 0.9 * f : f);
    };
    const SurecSonucu sonuc = surec.calistir(komut.argumanlar, komut.dizin, olcekli, komut.girdi, komut.listeler);
    if (sonuc.kod >= 2) throw MotorHatasi::hata(turkce(sonuc.hataMetni, sonuc.kod, parcali));

    std::vector<fs::path> dosyalar;
    try {
        std::error_code yok;
        if (adlandirilacak && fs::exists(gecici.yol, yok))
            dosyalar = adlariYaz(gecici.yol, t, ayar, surec, ilerleme);
        else
            dosyalar = parcali ? parcalar(gecici.yol) : std::vector<fs::path>{gecici.yol};
        bool eksik = dosyalar.empty();
        for (const auto& p : dosyalar) eksik = eksik || !fs::exists(p, yok);
        if (eksik) throw MotorHatasi::hata(olusturulamadi);
        if (surec.iptalEdildi()) throw MotorHatasi(MotorHatasi::Tur::iptal);
        dosyalar = sonAdlariVer(dosyalar, hedef, parcali);
    } catch (const fs::filesystem_error& h) {
        throw MotorHatasi::hata(sistemHatasi(h.code()));
    }
    gecici.tasindi = true;
    if (eksikVar) *eksikVar = sonuc.kod == 1 || t.eksikVar();
    if (olcum) *olcum = t.olcum;
    return dosyalar;
}

}  // namespace Motor
