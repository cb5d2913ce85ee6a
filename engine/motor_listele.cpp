// Listing: what an archive holds, read from 7zz's technical listing as it runs, so that an
// archive of any size is listed in bounded memory and can be cancelled at any point.
#include "liste_okuyucu.h"
#include "metin.h"
#include "motor.h"

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// 7zz found no archive it knows in the file. Not when it could not read the file (a system error
// names why) nor when it knew the format and reported damage: "Cannot open the file as [7z]
// archive" comes both for a file that is no 7z ("ERRORS: Is not archive") and for a cut one
// ("ERRORS: Unexpected end of archive").
bool arsivDegilMi(const std::string& metin) {
    const std::string kucuk = metin::kucukHarf(metin);
    const auto var = [&](std::string_view s) { return kucuk.find(s) != std::string::npos; };
    if (var("errno=")) return false;
    return var("is not archive") || (var("open the file as") && !var("errors:"));
}

// A finished listing run, by extraction's rules: a password complaint throws parolaGerekli or
// yanlisParola, a status of 2 or more throws its Turkish line. Damage that 7zz reported while
// opening (`acilisHatalari`) fails the listing whatever the status: the entries may be missing.
void yargila(const SurecSonucu& sonuc, const std::string& acilisHatalari, const std::optional<std::string>& parola,
             const fs::path& arsiv) {
    const bool parolaHatasi = Motor::parolaHatasiMi(sonuc.hataMetni);
    if (sonuc.kod < 2 && !(sonuc.kod == 1 && parolaHatasi) && acilisHatalari.empty()) return;
    if (parolaHatasi)
        throw MotorHatasi(parola && !parola->empty() ? MotorHatasi::Tur::yanlisParola
                                                     : MotorHatasi::Tur::parolaGerekli);
    const std::string metin = sonuc.hataMetni + "\n" + acilisHatalari;
    const std::string mesaj = Motor::turkce(metin, std::max(sonuc.kod, 2), Motor::parcaliMi(arsiv));
    if (arsivDegilMi(metin)) throw MotorHatasi::arsivDegil(mesaj);
    throw MotorHatasi::hata(mesaj);
}

ArsivListesi dogrudan(const fs::path& arsiv, const std::optional<std::string>& parola, Surec& surec,
                      const ListeSinirlari& sinirlar) {
    ListeOkuyucu okuyucu(sinirlar);
    const auto komut = Motor::listeKomutu(arsiv, parola, true);
    const auto sonuc = surec.listele(komut.argumanlar, komut.girdi, [&](std::string_view p) { okuyucu.ekle(p); });
    yargila(sonuc, okuyucu.hatalar(), parola, arsiv);
    return okuyucu.bitir();
}

// The entries of the tar inside a compressed tar, from its stream as extraction reads it. Nothing
// when the stream held none: 7zz reads any stream as a tar, so only a listing of the file itself
// can tell an empty tar from other data.
std::optional<ArsivListesi> akistan(const fs::path& arsiv, Surec& surec, const ListeSinirlari& sinirlar) {
    ListeOkuyucu okuyucu(sinirlar, true);
    const auto komut = Motor::akisListeKomutu(arsiv);
    const auto sonuc =
        surec.listeleBoru(komut.uretici, komut.tuketici, komut.girdi, [&](std::string_view p) { okuyucu.ekle(p); });
    // A producer killed by a broken pipe only tells that the consumer stopped reading after the
    // tar's end.
    if (sonuc.uretici.kod != 128 + SIGPIPE) yargila(sonuc.uretici, {}, std::nullopt, arsiv);
    yargila(sonuc.tuketici, {}, std::nullopt, arsiv);
    ArsivListesi liste = okuyucu.bitir();
    if (liste.toplamGirdi == 0) return std::nullopt;
    liste.bicim = "tar";
    liste.akistan = true;
    return liste;
}

}  // namespace

namespace Motor {

ArsivListesi listele(const fs::path& arsiv, const std::optional<std::string>& parola, Surec& surec,
                     const ListeSinirlari& sinirlar) {
    const fs::path ilk = okunacakParca(arsiv);
    if (tarSikistirilmis(ilk))
        if (auto liste = akistan(ilk, surec, sinirlar)) return std::move(*liste);
    return dogrudan(ilk, parola, surec, sinirlar);
}

}  // namespace Motor
