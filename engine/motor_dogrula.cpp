#include "motor.h"

namespace fs = std::filesystem;

namespace Motor {

void dogrula(const fs::path& arsiv, const std::string& parola, Surec& surec,
             const std::function<void(double)>& ilerleme) {
    Komut komut = dogrulamaKomutu(arsiv, parola);
    SurecSonucu sonuc = surec.calistir(komut.argumanlar, komut.dizin, ilerleme, komut.girdi);
    if (sonuc.kod != 0)
        throw MotorHatasi::hata("Doğrulama başarısız: " + turkce(sonuc.hataMetni, sonuc.kod));
}

void temizle(const fs::path& arsiv, bool parcali) {
    std::error_code yoksay;  // what is not there needs no removing
    fs::remove(arsiv, yoksay);
    if (parcali)
        for (const auto& parca : parcalar(arsiv)) fs::remove(parca, yoksay);
}

}  // namespace Motor
