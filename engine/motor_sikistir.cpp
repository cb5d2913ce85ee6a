#include "motor.h"
#include "nfc_gorunum.h"

namespace fs = std::filesystem;

namespace Motor {

std::vector<fs::path> sikistir(const std::vector<fs::path>& ogeler, const fs::path& hedef,
                               const SikistirmaAyari& ayar, Surec& surec,
                               const std::function<void(double)>& ilerleme, bool* eksikVar) {
    const bool parcali = ayar.bolumMB > 0;
    Komut komut = sikistirmaKomutu(ogeler, hedef, ayar);  // refuses a bad password first
    // "7zz a" adds to an archive that is already there (or stops at a volume that is), and the
    // clean-up after a failure would then remove the user's files: write only where nothing is.
    if (adDoluMu(hedef, parcali)) throw MotorHatasi::hata("Arşiv oluşturulamadı.");

    auto gorunum = NfcGorunum::kur(ogeler);
    if (gorunum) komut = sikistirmaKomutu(gorunum->ogeler(), hedef, ayar);

    SurecSonucu sonuc;
    try {
        sonuc = surec.calistir(komut.argumanlar, komut.dizin, ilerleme, komut.girdi, komut.listeler);
    } catch (...) {
        temizle(hedef, parcali);
        throw;
    }
    if (sonuc.kod >= 2) {
        temizle(hedef, parcali);
        throw MotorHatasi::hata(turkce(sonuc.hataMetni, sonuc.kod, parcali));
    }
    auto yazilan = parcali ? parcalar(hedef) : std::vector<fs::path>{hedef};
    std::error_code yok;
    bool eksik = yazilan.empty();
    for (const auto& p : yazilan) eksik = eksik || !fs::exists(p, yok);
    if (eksik) throw MotorHatasi::hata("Arşiv oluşturulamadı.");
    if (eksikVar) *eksikVar = sonuc.kod == 1;
    return yazilan;
}

}  // namespace Motor
