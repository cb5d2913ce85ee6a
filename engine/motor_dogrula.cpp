/*
 * Checks an archive with 7zz's test command, throwing a Turkish MotorHatasi on any nonzero status;
 * removes a folder tree after giving its owner full rights on every folder; deletes an archive
 * and, when split, the paths parcalar gives, ignoring failures.
 */
#include "motor.h"

namespace fs = std::filesystem;

namespace Motor {

void dogrula(const fs::path& arsiv, const std::string& parola, Surec& surec,
             const std::function<void(double)>& ilerleme) {
    Komut komut = dogrulamaKomutu(arsiv, parola);
    SurecSonucu sonuc = surec.calistir(komut.argumanlar, komut.dizin, ilerleme, komut.girdi, komut.listeler);
    // Unlike extraction's verdict, a status of 1 (a warning) fails the check too.
    if (sonuc.kod != 0)
        throw MotorHatasi::hata("Doğrulama başarısız: " + turkce(sonuc.hataMetni, sonuc.kod, parcaliMi(arsiv)));
}

void agaciSil(const fs::path& kok) {
    std::error_code yoksay;  // what cannot be removed stays; callers have nothing better to do
    // nofollow: a link at the root keeps its target's permissions untouched.
    fs::permissions(kok, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, yoksay);
    // A folder needs write and search rights for its entries to be removed; links are skipped so
    // nothing outside the tree changes.
    for (fs::recursive_directory_iterator it(kok, yoksay), son; !yoksay && it != son; it.increment(yoksay))
        if (it->is_directory(yoksay) && !it->is_symlink(yoksay))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, yoksay);
    yoksay.clear();
    fs::remove_all(kok, yoksay);
}

void temizle(const fs::path& arsiv, bool parcali) {
    std::error_code yoksay;  // what is not there needs no removing
    fs::remove(arsiv, yoksay);
    if (parcali)
        for (const auto& parca : parcalar(arsiv)) fs::remove(parca, yoksay);
}

}  // namespace Motor
