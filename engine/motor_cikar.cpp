// Extraction: into a private work folder inside the target, then one new item placed there under
// a free name. File-step failures reach the caller as Turkish MotorHatasi lines.
#include "cikis_duzelt.h"
#include "gecici_ad.h"
#include "motor.h"
#include "yarim_kayit.h"

#include <csignal>
#include <set>

namespace fs = std::filesystem;

namespace {

// Removes the work folder however the extraction ends, unless it became the result.
struct IsKlasoru {
    fs::path yol;  // empty: nothing to remove
    ~IsKlasoru() {
        if (yol.empty()) return;
        std::error_code yoksay;  // nothing more can be done about a folder that will not go
        // Emptied by the placing, most often: one removal then does.
        if (!fs::remove(yol, yoksay)) fs::remove_all(yol, yoksay);
    }
};

// The most bytes of selected names a streamed extraction takes on its command line; a longer
// selection goes through the two passes, whose second reads its names from a list file.
constexpr std::size_t enUzunAkisSecimi = 64u << 10;

// A file step's failure, as the user reads it.
MotorHatasi dosyaHatasi(const std::error_code& hata) { return MotorHatasi::hata(Motor::sistemHatasi(hata)); }

// The direct entries of a folder, hidden ones included, without ".DS_Store".
std::vector<fs::path> girdiler(const fs::path& klasor) {
    std::vector<fs::path> sonuc;
    std::error_code hata;
    for (fs::directory_iterator it(klasor, hata), son; !hata && it != son; it.increment(hata))
        if (it->path().filename() != ".DS_Store") sonuc.push_back(it->path());
    if (hata) throw dosyaHatasi(hata);
    return sonuc;
}

void sil(const fs::path& yol) {
    std::error_code hata;
    fs::remove_all(yol, hata);
    if (hata) throw dosyaHatasi(hata);
}

// A finished run of `arsiv`: a password complaint, or a status of 2 or more, throws; 1 is only a
// warning.
void yargila(const SurecSonucu& sonuc, const std::optional<std::string>& parola, const fs::path& arsiv) {
    const bool parolaHatasi = Motor::parolaHatasiMi(sonuc.hataMetni);
    if (sonuc.kod >= 2 || (sonuc.kod == 1 && parolaHatasi)) {
        if (parolaHatasi)
            throw MotorHatasi(parola && !parola->empty() ? MotorHatasi::Tur::yanlisParola
                                                         : MotorHatasi::Tur::parolaGerekli);
        throw MotorHatasi::hata(Motor::turkce(sonuc.hataMetni, sonuc.kod, Motor::parcaliMi(arsiv)));
    }
}

void gecis(const fs::path& arsiv, const fs::path& cikis, const std::optional<std::string>& parola, Surec& surec,
           const std::function<void(double)>& ilerleme, double alt, double ust,
           const std::vector<std::string>& secilenler = {}) {
    auto komut = Motor::cikarmaKomutu(arsiv, cikis, parola, secilenler);
    auto olcekli = [&](double f) {
        if (ilerleme) ilerleme(alt + f * (ust - alt));
    };
    yargila(surec.calistir(komut.argumanlar, komut.dizin, olcekli, komut.girdi, komut.listeler), parola, arsiv);
}

// A compressed tar in one pass, decompressed into a pipe and unpacked from it: no ".tar" ever
// lands on the disk. False when nothing came out: 7zz reads any stream as a tar and finds no
// entries in what is not one, so only the two passes can tell an empty tar from other data.
bool akisla(const fs::path& arsiv, const fs::path& cikis, Surec& surec, const std::function<void(double)>& ilerleme,
            const std::vector<std::string>& secilenler) {
    auto komut = Motor::akisKomutu(arsiv, cikis, secilenler);
    auto sonuc = surec.calistirBoru(komut.uretici, komut.tuketici, ilerleme, komut.girdi, komut.tuketiciDizini);
    // A producer killed by a broken pipe only tells that the consumer stopped reading, past the
    // tar's end or failing: the consumer's verdict then stands alone.
    if (sonuc.uretici.kod != 128 + SIGPIPE) yargila(sonuc.uretici, std::nullopt, arsiv);
    yargila(sonuc.tuketici, std::nullopt, arsiv);
    if (!girdiler(cikis).empty()) return true;
    sil(cikis / ".DS_Store");  // all that may be there
    return false;
}

// The second of the two passes: unpacks `tar` into a folder of its own beside it, deletes it and
// returns that folder. Its entries are never merged back, so no name inside can clash.
fs::path tariCikar(const fs::path& tar, const std::optional<std::string>& parola, Surec& surec,
                   const std::function<void(double)>& ilerleme, const std::vector<std::string>& secilenler) {
    const fs::path ic = tar.parent_path() / ".tar-ic";
    std::error_code hata;
    if (!fs::create_directory(ic, hata)) throw dosyaHatasi(hata ? hata : std::make_error_code(std::errc::file_exists));
    gecis(tar, ic, parola, surec, ilerleme, 0.5, 1, secilenler);
    sil(tar);
    return ic;
}

// The entry paths the archive holds, read only when 7zz may have had to rename some: a listing
// costs little for most kinds, a compressed tar must be read through once more.
std::set<std::string> arsivdekiler(const fs::path& arsiv, bool tar, const std::optional<std::string>& parola,
                                   Surec& surec) {
    std::string liste;
    if (tar) {
        auto komut = Motor::akisListeKomutu(arsiv);
        auto sonuc = surec.listeleBoru(komut.uretici, komut.tuketici, komut.girdi);
        yargila(sonuc.tuketici, std::nullopt, arsiv);
        liste = std::move(sonuc.tuketici.cikti);
    } else {
        auto komut = Motor::listeKomutu(arsiv, parola);
        auto sonuc = surec.listele(komut.argumanlar, komut.girdi);
        yargila(sonuc, parola, arsiv);
        liste = std::move(sonuc.cikti);
    }
    return listeYollari(liste);
}

// Moves `kaynak` into `klasor` as "kok", "kok 2", … (+ "." + uzanti) under the first free name.
fs::path yerlestir(const fs::path& kaynak, const fs::path& klasor, const std::string& kok, const std::string& uzanti) {
    try {
        return Motor::ilkBosAd(klasor, kok, uzanti, false,
                               [&](const fs::path& aday) { return Motor::uzerineYazmadanTasi(kaynak, aday); });
    } catch (const fs::filesystem_error& h) {
        throw dosyaHatasi(h.code());
    }
}

}  // namespace

namespace Motor {

fs::path cikar(const fs::path& arsiv, const fs::path& klasor, const std::optional<std::string>& parola, Surec& surec,
               const std::function<void(double)>& ilerleme, const std::vector<std::string>& secilenler) {
    const fs::path ilk = okunacakParca(arsiv);
    const fs::path isYolu = klasor / geciciAd("Bu konuma yazma izni yok. Ayarlardan başka bir açma yeri seçin.");
    const YarimKayit kayit(surec, YarimKayit::Tur::klasor, isYolu);  // outlives the work folder's removal
    IsKlasoru is{isYolu};
    {
        std::error_code hata;
        fs::create_directories(klasor, hata);
        if (hata || !fs::create_directory(is.yol, hata) || hata) {
            is.yol.clear();  // not ours: never remove what we did not create
            throw MotorHatasi::hata("Bu konuma yazma izni yok. Ayarlardan başka bir açma yeri seçin.");
        }
    }

    // A compressed tar streams in one pass; with a password, or when the stream held no tar,
    // it goes through the two passes: the archive into the work folder, then the tar it gave.
    const bool tar = tarSikistirilmis(ilk);
    fs::path kaynak = is.yol;  // where the extracted entries are
    // A selection rides on the stream's command line while it is short.
    std::size_t secimBoyu = 0;
    for (const auto& ad : secilenler) secimBoyu += ad.size() + 1;
    const bool akis = tar && !(parola && !parola->empty()) && secimBoyu <= enUzunAkisSecimi;
    if (!akis || !akisla(ilk, is.yol, surec, ilerleme, secilenler)) {
        // A compressed tar's selection names the inner tar's entries: its first pass takes all.
        gecis(ilk, is.yol, parola, surec, ilerleme, 0, tar ? 0.5 : 1, tar ? std::vector<std::string>{} : secilenler);
        // Only a compressed tar's first pass may have left a tar to unpack (the folder is listed
        // below for the placing anyway).
        if (tar) {
            auto icerik = girdiler(is.yol);
            std::error_code yok;  // an entry that cannot be examined is no tar to unpack
            if (icerik.size() == 1 && uzantisi(icerik.front()) == "tar" &&
                fs::is_regular_file(fs::symlink_status(icerik.front(), yok)))
                kaynak = tariCikar(icerik.front(), parola, surec, ilerleme, secilenler);
        }
    }
    auto duzeltme = cikisiDuzelt(kaynak);
    if (!duzeltme.adaylar.empty()) {
        tekrarlananlariAdlandir(kaynak, std::move(duzeltme.adaylar), arsivdekiler(ilk, tar, parola, surec));
        duzeltme.girdiler.reset();  // some may have been renamed: listed again below
    }

    // The walk's listing serves unless it could not be read or names changed since.
    const bool dsStoreOlabilir = !duzeltme.girdiler || duzeltme.dsStore;
    auto icerik = duzeltme.girdiler ? std::move(*duzeltme.girdiler) : girdiler(kaynak);
    if (icerik.empty())
        throw MotorHatasi::hata(secilenler.empty() ? "Arşiv boş." : "Seçilen öğeler arşivde bulunamadı.");
    if (icerik.size() == 1 && secilenler.empty()) {
        const fs::path& tek = icerik.front();
        // A folder keeps its whole name ("Proje.eski" → "Proje.eski 2"). An entry that cannot be
        // examined counts as a file; moving it then reports what is wrong.
        std::error_code yok;
        const auto [kok, uzanti] = fs::is_directory(fs::symlink_status(tek, yok))
                                       ? KokVeUzanti{tek.filename().string(), {}}
                                       : kokVeUzanti(tek);
        return yerlestir(tek, klasor, kok, uzanti);
    }
    fs::path hedef = yerlestir(kaynak, klasor, temelAd(ilk), "");
    if (kaynak == is.yol) is.yol.clear();  // it is the result now
    std::error_code yoksay;                // a stray Finder file inside the result is harmless
    if (dsStoreOlabilir) fs::remove(hedef / ".DS_Store", yoksay);
    return hedef;
}

}  // namespace Motor
