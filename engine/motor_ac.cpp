#include "motor.h"

#include <cstdio>
#include <sys/random.h>

namespace fs = std::filesystem;

namespace {

// ".zerdo-dervel-" + 8 upper-case hexadecimal digits, as the first group of a random UUID.
std::string isKlasoruAdi() {
    unsigned char bayt[4] = {};
    if (::getrandom(bayt, sizeof bayt, 0) != sizeof bayt)
        throw MotorHatasi::hata("Bu konuma yazma izni yok. Ayarlardan başka bir açma yeri seçin.");
    char ad[32];
    std::snprintf(ad, sizeof ad, ".zerdo-dervel-%02X%02X%02X%02X", bayt[0], bayt[1], bayt[2], bayt[3]);
    return ad;
}

// Removes the work folder however the extraction ends.
struct IsKlasoru {
    fs::path yol;
    ~IsKlasoru() {
        std::error_code yoksay;  // nothing more can be done about a folder that will not go
        fs::remove_all(yol, yoksay);
    }
};

// The direct entries of a folder, hidden ones included, without ".DS_Store".
std::vector<fs::path> girdiler(const fs::path& klasor) {
    std::vector<fs::path> sonuc;
    for (const auto& g : fs::directory_iterator(klasor))
        if (g.path().filename() != ".DS_Store") sonuc.push_back(g.path());
    return sonuc;
}

void gecis(const fs::path& arsiv, const fs::path& cikis, const std::optional<std::string>& parola,
           Surec& surec, const std::function<void(double)>& ilerleme, double alt, double ust) {
    auto komut = Motor::acmaKomutu(arsiv, cikis, parola);
    auto olcekli = [&](double f) {
        if (ilerleme) ilerleme(alt + f * (ust - alt));
    };
    auto sonuc = surec.calistir(komut.argumanlar, komut.dizin, olcekli, komut.girdi);
    const bool parolaHatasi = Motor::parolaHatasiMi(sonuc.hataMetni);
    if (sonuc.kod >= 2 || (sonuc.kod == 1 && parolaHatasi)) {
        if (parolaHatasi)
            throw MotorHatasi(parola && !parola->empty() ? MotorHatasi::Tur::yanlisParola
                                                         : MotorHatasi::Tur::parolaGerekli);
        throw MotorHatasi::hata(Motor::turkce(sonuc.hataMetni, sonuc.kod));
    }
}

// Moves `kaynak` into `klasor` as "kok", "kok 2", … (+ "." + uzanti) under the first free name.
fs::path yerlestir(const fs::path& kaynak, const fs::path& klasor, const std::string& kok,
                   const std::string& uzanti) {
    for (long n = 1;; ++n) {
        std::string ad = n == 1 ? kok : kok + " " + std::to_string(n);
        if (!uzanti.empty()) ad += "." + uzanti;
        if (Motor::uzerineYazmadanTasi(kaynak, klasor / ad)) return klasor / ad;
    }
}

}  // namespace

namespace Motor {

fs::path ac(const fs::path& arsiv, const fs::path& klasor, const std::optional<std::string>& parola,
            Surec& surec, const std::function<void(double)>& ilerleme) {
    const fs::path ilk = ilkParca(arsiv);
    IsKlasoru is{klasor / isKlasoruAdi()};
    {
        std::error_code hata;
        fs::create_directories(klasor, hata);
        if (hata || !fs::create_directory(is.yol, hata) || hata) {
            is.yol.clear();  // not ours: never remove what we did not create
            throw MotorHatasi::hata("Bu konuma yazma izni yok. Ayarlardan başka bir açma yeri seçin.");
        }
    }
    const bool ikiGecis = tarSikistirilmis(ilk);
    gecis(ilk, is.yol, parola, surec, ilerleme, 0, ikiGecis ? 0.5 : 1);
    auto icerik = girdiler(is.yol);

    if (ikiGecis && icerik.size() == 1 && uzantisi(icerik.front()) == "tar") {
        const fs::path tar = icerik.front(), ic = is.yol / ".tar-ic";
        fs::create_directory(ic);
        gecis(tar, ic, parola, surec, ilerleme, 0.5, 1);
        fs::remove(tar);
        for (const auto& g : fs::directory_iterator(ic)) fs::rename(g.path(), is.yol / g.path().filename());
        fs::remove(ic);
        icerik = girdiler(is.yol);
    }

    if (icerik.empty()) throw MotorHatasi::hata("Arşiv boş.");
    if (icerik.size() == 1) {
        const fs::path& tek = icerik.front();
        const std::string ad = tek.filename().string();
        // A folder keeps its whole name ("Proje.eski" → "Proje.eski 2").
        const std::string kok = fs::is_directory(fs::symlink_status(tek)) ? ad : uzantisizAd(tek);
        return yerlestir(tek, klasor, kok, kok.size() < ad.size() ? ad.substr(kok.size() + 1) : "");
    }
    fs::path hedef = yerlestir(is.yol, klasor, temelAd(ilk), "");
    std::error_code yoksay;  // a stray Finder file inside the result is harmless
    fs::remove(hedef / ".DS_Store", yoksay);
    return hedef;
}

}  // namespace Motor
