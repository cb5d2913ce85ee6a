// The 7zz command lines, built without running anything. Passwords never appear among the
// arguments (any local user can read those); 7zz reads them from its standard input.
#include "motor.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> cikisAnahtarlari{"-bsp1", "-bso0", "-bse2"};

void ekle(std::vector<std::string>& liste, const std::vector<std::string>& ekler) {
    liste.insert(liste.end(), ekler.begin(), ekler.end());
}

// Longer than anyone types: refused before anything runs.
constexpr std::size_t enUzunParola = 4096;

std::string parolaSatiri(const std::string& parola) {
    if (parola.find_first_of("\r\n") != std::string::npos)
        throw MotorHatasi::hata("Parola satır sonu içeremez.");
    if (parola.size() > enUzunParola) throw MotorHatasi::hata("Parola çok uzun.");
    return parola + "\n";
}

}  // namespace

namespace Motor {

const std::string bosParola = "\x01negk-icuwtpwnt\x01";

bool zipParolasiUygunMu(const std::string& parola) {
    return std::all_of(parola.begin(), parola.end(), [](char c) {
        auto b = static_cast<unsigned char>(c);
        return b >= 0x20 && b <= 0x7E;
    });
}

Komut sikistirmaKomutu(const std::vector<fs::path>& ogeler, const fs::path& hedef,
                       const SikistirmaAyari& ayar) {
    const bool zip = ayar.bicim == ArsivBicimi::zip;
    if (zip && !ayar.parola.empty() && !zipParolasiUygunMu(ayar.parola))
        throw MotorHatasi::hata("ZIP parolasında Türkçe karakter (ç ğ ı ö ş ü) kullanılamaz. "
                                "Parolayı değiştirin ya da 7Z biçimini seçin.");
    Komut k;
    k.argumanlar = {"a", "-t" + hamDeger(ayar.bicim), "-mx=" + std::to_string(hamDeger(ayar.seviye)), "-y"};
    ekle(k.argumanlar, cikisAnahtarlari);
    k.argumanlar.push_back("-ssp");
    if (zip) k.argumanlar.push_back("-mcu=on");
    if (!ayar.parola.empty()) {
        k.girdi = parolaSatiri(ayar.parola);
        k.argumanlar.push_back("-p");
        if (!zip && ayar.adlariGizle) k.argumanlar.push_back("-mhe=on");
        if (zip) k.argumanlar.push_back(ayar.zipSifre == ZipSifre::aes ? "-mem=AES256" : "-mem=ZipCrypto");
    }
    if (ayar.bolumMB > 0) k.argumanlar.push_back("-v" + std::to_string(ayar.bolumMB) + "m");
    if (ayar.macCopunuAt)
        ekle(k.argumanlar, {"-xr!.DS_Store", "-xr!._*", "-xr!__MACOSX", "-xr!.Spotlight-V100",
                            "-xr!.Trashes", "-xr!.fseventsd"});
    k.argumanlar.push_back("--");
    k.argumanlar.push_back(hedef.string());

    std::vector<fs::path> temiz;
    std::transform(ogeler.begin(), ogeler.end(), std::back_inserter(temiz), ogeYolu);
    const fs::path ilkKlasor = temiz.empty() ? fs::path() : temiz.front().parent_path();
    const bool tekKlasor = !ilkKlasor.empty() && std::all_of(temiz.begin(), temiz.end(), [&](const fs::path& p) {
        return p.parent_path() == ilkKlasor;
    });
    if (tekKlasor) k.dizin = ilkKlasor;
    for (const auto& p : temiz) k.argumanlar.push_back(tekKlasor ? p.filename().string() : p.string());
    return k;
}

Komut acmaKomutu(const fs::path& arsiv, const fs::path& cikis, const std::optional<std::string>& parola) {
    Komut k;
    k.argumanlar = {"x", "-o" + cikis.string(), "-y"};
    ekle(k.argumanlar, cikisAnahtarlari);
    k.argumanlar.push_back("-xr!__MACOSX");
    k.argumanlar.push_back(arsiv.string());
    k.girdi = parolaSatiri(parola && !parola->empty() ? *parola : bosParola);
    return k;
}

AkisKomutu akisKomutu(const fs::path& arsiv, const fs::path& cikis) {
    AkisKomutu k;
    // -so: the data on standard output, so progress goes to standard error (-bsp2) beside the
    // messages.
    k.uretici = {"x", "-so", "-y", "-bsp2", "-bso0", "-bse2", arsiv.string()};
    k.tuketici = {"x", "-si", "-ttar", "-o" + cikis.string(), "-y", "-bsp0", "-bso0", "-bse2", "-xr!__MACOSX"};
    k.girdi = parolaSatiri(bosParola);
    return k;
}

Komut dogrulamaKomutu(const fs::path& arsiv, const std::string& parola) {
    Komut k;
    k.argumanlar = {"t"};
    ekle(k.argumanlar, cikisAnahtarlari);
    k.argumanlar.push_back(arsiv.string());
    k.girdi = parolaSatiri(parola.empty() ? bosParola : parola);
    return k;
}

}  // namespace Motor
