// The 7zz command lines, built without running anything. Passwords never appear among the
// arguments (any local user can read those); 7zz reads them from its standard input. Names are
// taken literally (-spd: no wildcards) and come after "--" or in a list file, so no name is ever
// read as a pattern, a switch or a list; the sources' names travel in a list file, so a selection
// of any size fits.
#include "metin.h"
#include "motor.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> cikisAnahtarlari{"-bsp1", "-bso0", "-bse2"};

void ekle(std::vector<std::string>& liste, const std::vector<std::string>& ekler) {
    liste.insert(liste.end(), ekler.begin(), ekler.end());
}

// Longer than anyone types: refused before anything runs.
constexpr std::size_t enUzunParola = 4096;

std::string parolaSatiri(const std::string& parola) {
    if (parola.find_first_of("\r\n") != std::string::npos) throw MotorHatasi::hata("Parola satır sonu içeremez.");
    if (parola.size() > enUzunParola) throw MotorHatasi::hata("Parola çok uzun.");
    return parola + "\n";
}

// Whether 7zz reads `ad` back unchanged from a line of a list file: it trims white space at both
// ends, drops quotes around a line, splits at CR and LF, and refuses byte-order marks and
// anything that is not UTF-8 (which would fail the whole list).
bool listedeAynenMi(const std::string& ad) {
    auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    return !ad.empty() && !bosluk(ad.front()) && !bosluk(ad.back()) && ad.front() != '"' &&
           ad.find_first_of("\r\n") == std::string::npos && ad.find("\xEF\xBB\xBF") == std::string::npos &&
           ad.find("\xEF\xBF\xBE") == std::string::npos && metin::utf8Gecerli(ad);
}

// Names for 7zz to take literally, as the command's last arguments, in any number: in a list file
// those it carries unchanged, after "--" a rare few it cannot (the list comes first, as 7zz reads
// no list file after "--").
void adlariEkle(Motor::Komut& k, const std::vector<std::string>& adlar) {
    std::string liste;
    std::vector<std::string> disarida;
    for (const auto& ad : adlar) {
        if (listedeAynenMi(ad))
            liste += ad + "\n";
        else
            disarida.push_back(ad);
    }
    if (!liste.empty()) {
        k.argumanlar.push_back("@" + listeYolu(k.listeler.size()));
        k.listeler.push_back(std::move(liste));
    }
    k.argumanlar.push_back("--");
    ekle(k.argumanlar, disarida);
}

// Finds repeats among many strings without a node per string (a large selection passes here):
// open addressing over views of them, in a table at least twice their number.
class TekrarBulucu {
public:
    explicit TekrarBulucu(std::size_t sayi) : yuvalar_(std::bit_ceil(std::max<std::size_t>(2 * sayi, 16))) {}
    // Whether `s` was seen before; remembers it when not. What `s` views must outlive the finder.
    bool gorulduMu(std::string_view s) {
        const std::size_t maske = yuvalar_.size() - 1;
        for (std::size_t i = std::hash<std::string_view>{}(s)&maske;; i = (i + 1) & maske) {
            if (yuvalar_[i].data() == nullptr) {  // an empty slot: a view of a string never is
                yuvalar_[i] = s;
                return false;
            }
            if (yuvalar_[i] == s) return true;
        }
    }

private:
    std::vector<std::string_view> yuvalar_;
};

// The folder part and the name part of a normal path, as parent_path() and filename() give them
// (the folder of "/x" is "/").
std::string_view ustKlasor(std::string_view yol) {
    const std::size_t ayirac = yol.rfind('/');
    if (ayirac == std::string_view::npos) return {};
    return yol.substr(0, ayirac == 0 ? 1 : ayirac);
}
std::string_view adKismi(std::string_view yol) {
    const std::size_t ayirac = yol.rfind('/');
    return ayirac == std::string_view::npos ? yol : yol.substr(ayirac + 1);
}

// The archive's path as 7zz must see it among names: absolute, so it never starts with "-" or "@".
std::string arsivYolu(const fs::path& arsiv) {
    std::error_code hata;
    const fs::path mutlak = fs::absolute(arsiv, hata);
    return (hata ? arsiv : mutlak).string();
}

}  // namespace

namespace Motor {

Yerlesim yerlesim(const std::vector<fs::path>& ogeler) {
    Yerlesim y;
    // Reserved, so the views of the kept paths below stay valid. Normal paths are equal exactly
    // when their bytes are.
    y.ogeler.reserve(ogeler.size());
    TekrarBulucu gorulen(ogeler.size());
    for (const auto& oge : ogeler) {
        if (oge.is_absolute() && ogeYoluMu(oge.native())) {
            y.ogeler.push_back(oge.native());  // most are: their bytes copied once
        } else {
            std::error_code hata;
            const fs::path mutlak = oge.is_absolute() ? oge : fs::absolute(oge, hata);
            y.ogeler.push_back(ogeYolu(hata ? oge : mutlak).native());
        }
        if (gorulen.gorulduMu(y.ogeler.back())) y.ogeler.pop_back();  // 7zz refuses a repeat
    }
    if (y.ogeler.empty()) return y;
    // Looked at as bytes: a large selection passes here, and its paths are normal.
    const std::string_view ilkKlasor = ustKlasor(y.ogeler.front());
    const bool tekKlasor =
        std::all_of(y.ogeler.begin(), y.ogeler.end(), [&](const std::string& p) { return ustKlasor(p) == ilkKlasor; });
    if (tekKlasor) {
        y.dizin = fs::path(ilkKlasor);
        y.adlar.reserve(y.ogeler.size());
        for (const auto& p : y.ogeler) y.adlar.emplace_back(adKismi(p));
        return y;
    }
    std::unordered_set<std::string> adlar;
    bool cakisma = false;
    for (const auto& p : y.ogeler) cakisma = !adlar.insert(metin::nfc(adKismi(p))).second || cakisma;
    if (!cakisma) {
        y.adlar = y.ogeler;
        return y;
    }
    // The deepest folder that holds every source: each then sits under its path from there.
    fs::path ortak = fs::path(y.ogeler.front()).parent_path();
    for (const auto& p : y.ogeler) {
        const fs::path klasor = fs::path(p).parent_path();
        fs::path yeni;
        for (auto a = ortak.begin(), b = klasor.begin(); a != ortak.end() && b != klasor.end() && *a == *b; ++a, ++b)
            yeni /= *a;
        ortak = yeni;
    }
    y.dizin = ortak;
    for (const auto& p : y.ogeler) y.adlar.push_back(fs::path(p).lexically_relative(ortak).string());
    return y;
}

const std::string bosParola = "\x01negk-icuwtpwnt\x01";

bool zipParolasiUygunMu(const std::string& parola) {
    return std::all_of(parola.begin(), parola.end(), [](char c) {
        auto b = static_cast<unsigned char>(c);
        return b >= 0x20 && b <= 0x7E;
    });
}

Komut sikistirmaKomutu(const std::vector<fs::path>& ogeler, const fs::path& hedef, const SikistirmaAyari& ayar) {
    return sikistirmaKomutu(yerlesim(ogeler), Tarama{}, hedef, ayar);
}

Komut sikistirmaKomutu(const Yerlesim& y, const Tarama& t, const fs::path& hedef, const SikistirmaAyari& ayar) {
    const bool zip = ayar.bicim == ArsivBicimi::zip;
    if (zip && !ayar.parola.empty() && !zipParolasiUygunMu(ayar.parola))
        throw MotorHatasi::hata(
            "ZIP parolasında Türkçe karakter (ç ğ ı ö ş ü) kullanılamaz. "
            "Parolayı değiştirin ya da 7Z biçimini seçin.");
    const bool adlandirilacak = !t.yeniAdlar.empty();
    Komut k;
    k.argumanlar = {"a", "-t" + hamDeger(ayar.bicim), "-mx=" + std::to_string(hamDeger(ayar.seviye)), "-y"};
    ekle(k.argumanlar, cikisAnahtarlari);
    // Links are stored as links (-snl), never followed into what they point at.
    ekle(k.argumanlar, {"-ssp", "-spd", "-scsUTF-8", "-snl"});
    if (zip) k.argumanlar.push_back("-mcu=on");
    if (!ayar.parola.empty()) {
        k.girdi = parolaSatiri(ayar.parola);
        k.argumanlar.push_back("-p");
        if (!zip && ayar.adlariGizle && !adlandirilacak) k.argumanlar.push_back("-mhe=on");
        if (zip) k.argumanlar.push_back(ayar.zipSifre == ZipSifre::aes ? "-mem=AES256" : "-mem=ZipCrypto");
    }
    // Names to rewrite: a 7z header stays plain (compressed and encrypted once they are rewritten).
    if (adlandirilacak && !zip) k.argumanlar.push_back("-mhc=off");
    if (ayar.bolumMB > 0 && !adlandirilacak) k.argumanlar.push_back("-v" + std::to_string(ayar.bolumMB) + "m");
    // Only "._*" is a pattern; "w" keeps its wildcard while -spd makes every name literal.
    if (ayar.macCopunuAt)
        ekle(k.argumanlar,
             {"-xr!.DS_Store", "-xrw!._*", "-xr!__MACOSX", "-xr!.Spotlight-V100", "-xr!.Trashes", "-xr!.fseventsd"});
    // Lists come before "--", after which 7zz reads no list; what a list line cannot carry as it
    // stands (a rare few) is an argument of its own.
    std::string haricListesi;
    for (const auto& yol : t.haric) {
        if (listedeAynenMi(yol))
            haricListesi += yol + "\n";
        else
            k.argumanlar.push_back("-x!" + yol);
    }
    if (!haricListesi.empty()) {
        k.argumanlar.push_back("-x@" + listeYolu(k.listeler.size()));
        k.listeler.push_back(std::move(haricListesi));
    }
    k.argumanlar.push_back(arsivYolu(hedef));

    k.dizin = y.dizin;
    // The walk lists the sources it leaves out in their order: one pass over both.
    std::vector<std::string> adlar;
    auto atlanan = t.atlanan.begin();
    for (std::size_t i = 0; i < y.adlar.size(); ++i) {
        if (atlanan != t.atlanan.end() && *atlanan == i)
            ++atlanan;
        else
            adlar.push_back(y.adlar[i]);
    }
    adlariEkle(k, adlar);
    return k;
}

Komut baslikKomutu(const fs::path& arsiv, const SikistirmaAyari& ayar) {
    Komut k;
    k.argumanlar = {"rn", "-mx=" + std::to_string(hamDeger(ayar.seviye))};
    ekle(k.argumanlar, cikisAnahtarlari);
    k.argumanlar.push_back("-spd");
    if (!ayar.parola.empty()) {
        k.girdi = parolaSatiri(ayar.parola);
        k.argumanlar.push_back("-p");
        if (ayar.adlariGizle) k.argumanlar.push_back("-mhe=on");
    }
    // Renaming a name to itself changes nothing, so the archive is only written anew.
    ekle(k.argumanlar, {arsivYolu(arsiv), "--", "\x01", "\x01"});
    return k;
}

// Extraction goes into the working directory, never through -o: 7zz puts the archive's name in
// the place of a "*" in an -o path. Links are made with the targets the archive stores (-snld20),
// wherever they point: 7zz still writes nothing through a link, and extraction works in a folder
// of its own. An entry whose name is taken (the archive repeats it) is renamed, never written
// over (-aou).
Komut cikarmaKomutu(const fs::path& arsiv, const fs::path& cikis, const std::optional<std::string>& parola,
                    const std::vector<std::string>& secilenler) {
    Komut k;
    k.argumanlar = {"x", "-y"};
    ekle(k.argumanlar, cikisAnahtarlari);
    ekle(k.argumanlar, {"-spd", "-snld20", "-aou", "-xr!__MACOSX"});
    if (secilenler.empty()) {
        ekle(k.argumanlar, {"--", arsivYolu(arsiv)});
    } else {
        // The archive first (an absolute path is never read as a switch), then the names: in a
        // list file where it carries them unchanged, the rest after "--".
        k.argumanlar.push_back(arsivYolu(arsiv));
        adlariEkle(k, secilenler);
    }
    k.dizin = cikis;
    k.girdi = parolaSatiri(parola && !parola->empty() ? *parola : bosParola);
    return k;
}

AkisKomutu akisKomutu(const fs::path& arsiv, const fs::path& cikis, const std::vector<std::string>& secilenler) {
    AkisKomutu k;
    // -so: the data on standard output, so progress goes to standard error (-bsp2) beside the
    // messages.
    k.uretici = {"x", "-so", "-y", "-bsp2", "-bso0", "-bse2", "-spd", "--", arsivYolu(arsiv)};
    k.tuketici = {"x", "-si", "-ttar", "-y", "-bsp0", "-bso0", "-bse2", "-spd", "-snld20", "-aou", "-xr!__MACOSX"};
    if (!secilenler.empty()) {
        k.tuketici.push_back("--");  // with -si every name is an entry's
        ekle(k.tuketici, secilenler);
    }
    k.tuketiciDizini = cikis;
    k.girdi = parolaSatiri(bosParola);
    return k;
}

Komut listeKomutu(const fs::path& arsiv, const std::optional<std::string>& parola, bool ozellikler) {
    Komut k;
    k.argumanlar = {"l", "-slt", "-bso1", "-bse2", "-spd", "--", arsivYolu(arsiv)};
    if (!ozellikler) k.argumanlar.insert(k.argumanlar.begin() + 2, "-ba");
    k.girdi = parolaSatiri(parola && !parola->empty() ? *parola : bosParola);
    return k;
}

AkisKomutu akisListeKomutu(const fs::path& arsiv) {
    AkisKomutu k = akisKomutu(arsiv, {});
    k.tuketici = {"l", "-si", "-ttar", "-slt", "-ba", "-bso1", "-bse2"};
    return k;
}

Komut dogrulamaKomutu(const fs::path& arsiv, const std::string& parola) {
    Komut k;
    k.argumanlar = {"t"};
    ekle(k.argumanlar, cikisAnahtarlari);
    ekle(k.argumanlar, {"-spd", "--", arsivYolu(arsiv)});
    k.girdi = parolaSatiri(parola.empty() ? bosParola : parola);
    return k;
}

}  // namespace Motor
