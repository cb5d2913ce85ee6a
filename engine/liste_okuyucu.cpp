// 7zz's technical listing is lines of "Key = Value": a preamble, "--", the archive's own section,
// "----------", then one block per entry, each starting with its "Path". 7zz prints a line break
// inside an entry's value as "_", so an entry's block is exactly its lines. The one value that
// keeps its line breaks is an archive comment, printed between "{" and "}" in the archive's
// section: it is the archive's own text and may forge anything, a separator and whole entries
// included. So the archive's facts are read only before a comment starts, and the entries are
// those after the last separator: the real one always follows the comment.
#include "liste_okuyucu.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace {

constexpr std::string_view ayrac = " = ";

std::int64_t sayi(std::string_view s) {
    std::int64_t n = -1;
    auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), n);
    return hata == std::errc() && son == s.data() + s.size() && n >= 0 ? n : -1;
}

// "2026-12-13 11:49:36.4600633" (the fraction may be missing) → 20261213114936; 0 if not a time.
std::int64_t zaman(std::string_view s) {
    static constexpr std::string_view kalip = "dddd-dd-dd dd:dd:dd";
    if (s.size() < kalip.size()) return 0;
    std::int64_t n = 0;
    for (std::size_t i = 0; i < kalip.size(); ++i) {
        if (kalip[i] != 'd') {
            if (s[i] != kalip[i]) return 0;
            continue;
        }
        if (s[i] < '0' || s[i] > '9') return 0;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

// A Unix mode as 7zz prints it ("drwxr-xr-x", "lrwxrwxrwx"): its type letter, else 0.
char kipTuru(std::string_view s) {
    if (s.size() != 10) return 0;
    for (char c : s.substr(1))
        if (std::string_view("rwxsStT-").find(c) == std::string_view::npos) return 0;
    return s[0];
}

// "Attributes": Windows letters (D for a folder), a hexadecimal word, a Unix mode, in some order
// and each optional ("D drwxr-xr-x", " lrwxrwxrwx", "A", "V 01800000 0rw-------").
void nitelikler(std::string_view s, ArsivGirdisi& g) {
    while (!s.empty()) {
        const auto bosluk = s.find(' ');
        const std::string_view parca = s.substr(0, bosluk);
        s = bosluk == std::string_view::npos ? std::string_view() : s.substr(bosluk + 1);
        if (const char tur = kipTuru(parca)) {
            g.klasor = g.klasor || tur == 'd';
            g.bag = g.bag || tur == 'l';
        } else if (!parca.empty() &&
                   std::all_of(parca.begin(), parca.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            g.klasor = g.klasor || parca.find('D') != std::string_view::npos;
        }
    }
}

std::int64_t topla(std::int64_t a, std::int64_t b) {
    return a > std::numeric_limits<std::int64_t>::max() - b ? std::numeric_limits<std::int64_t>::max() : a + b;
}

}  // namespace

ListeOkuyucu::ListeOkuyucu(ListeSinirlari sinirlar, bool basliksiz)
    : sinirlar_(sinirlar), bolum_(basliksiz ? Bolum::girdiler : Bolum::giris) {}

void ListeOkuyucu::ekle(std::string_view parca) {
    while (!parca.empty()) {
        const auto son = parca.find('\n');
        const std::string_view bolum = parca.substr(0, son);
        if (son != std::string_view::npos && kalan_.empty() && !kalanTasti_) {
            satir(bolum, bolum.size() > sinirlar_.enUzunSatir);  // the common case: no copy
        } else {
            const std::size_t yer = sinirlar_.enUzunSatir - std::min(kalan_.size(), sinirlar_.enUzunSatir);
            kalan_.append(bolum.substr(0, yer));
            kalanTasti_ = kalanTasti_ || bolum.size() > yer;
            if (son == std::string_view::npos) return;
            satir(kalan_, kalanTasti_);
            kalan_.clear();
            kalanTasti_ = false;
        }
        parca.remove_prefix(son + 1);
    }
}

ArsivListesi ListeOkuyucu::bitir() {
    if (!kalan_.empty() || kalanTasti_) satir(kalan_, kalanTasti_);
    kalan_.clear();
    kalanTasti_ = false;
    girdiyiBitir();
    liste_.kati = liste_.kati || girdiKati_;
    liste_.girdiler.shrink_to_fit();
    liste_.adlar.shrink_to_fit();
    return std::move(liste_);
}

void ListeOkuyucu::satir(std::string_view s, bool tasti) {
    switch (bolum_) {
    case Bolum::giris:
        // 7zz asks on its standard output before it can read encrypted names.
        if (s.starts_with("Enter password")) liste_.adlarGizli = true;
        if (s == "--") bolum_ = Bolum::arsiv;
        return;
    case Bolum::arsiv:
    case Bolum::yorum:
        if (s == "----------") {
            bolum_ = Bolum::girdiler;
        } else if (bolum_ == Bolum::arsiv && !tasti) {
            arsivSatiri(s);
        }
        return;
    case Bolum::girdiler:
        if (s == "----------") {
            girdileriSil();  // what came before was an archive comment's text
        } else if (s.empty()) {
            girdiyiBitir();
        } else if (const auto k = s.find(ayrac); k != std::string_view::npos) {
            girdiSatiri(s.substr(0, k), s.substr(k + ayrac.size()), tasti);
        }
        return;
    }
}

void ListeOkuyucu::arsivSatiri(std::string_view s) {
    if (yorumBasliyor_ && s == "{") {
        bolum_ = Bolum::yorum;
        return;
    }
    yorumBasliyor_ = s == "Comment = ";
    if (s == "ERRORS:" || s == "WARNINGS:") {
        hataSatirlari_ = s == "ERRORS:";
        return;
    }
    const auto k = s.find(ayrac);
    if (k == std::string_view::npos) {
        if (hataSatirlari_ && !s.empty()) hatalar_.append(s).push_back('\n');
        return;
    }
    hataSatirlari_ = false;
    const std::string_view anahtar = s.substr(0, k), deger = s.substr(k + ayrac.size());
    // A nested archive (a disc image's, a self-extractor's) comes after its container: the last
    // word is the inner one's, whose entries are listed.
    if (anahtar == "Type") liste_.bicim = deger;
    if (anahtar == "Solid" && deger == "+") liste_.kati = true;
}

void ListeOkuyucu::girdiSatiri(std::string_view anahtar, std::string_view deger, bool tasti) {
    if (anahtar == "Path") {
        girdiyiBitir();
        girdiVar_ = true;
        girdi_ = ArsivGirdisi{};
        tut_ = !tasti && liste_.girdiler.size() < sinirlar_.enCokGirdi &&
               liste_.adlar.size() + deger.size() <= sinirlar_.enCokAdBayti;
        if (tut_) {
            girdi_.adBasi = static_cast<std::uint32_t>(liste_.adlar.size());
            girdi_.adBoyu = static_cast<std::uint32_t>(deger.size());
            liste_.adlar.append(deger);
        }
        return;
    }
    if (!girdiVar_ || tasti) return;
    if (anahtar == "Size") {
        girdi_.boyut = sayi(deger);
    } else if (anahtar == "Packed Size") {
        girdi_.sikismis = sayi(deger);
    } else if (anahtar == "Modified") {
        girdi_.degistirilme = zaman(deger);
    } else if (anahtar == "Folder") {
        girdi_.klasor = girdi_.klasor || deger == "+";
    } else if (anahtar == "Attributes" || anahtar == "Mode") {
        nitelikler(deger, girdi_);
    } else if (anahtar == "Symbolic Link") {
        girdi_.bag = girdi_.bag || !deger.empty();
    } else if (anahtar == "Encrypted") {
        girdi_.parolali = deger == "+";
    } else if (anahtar == "Solid" && deger == "+") {
        girdiKati_ = true;  // RAR says it per entry
    }
}

void ListeOkuyucu::girdiyiBitir() {
    if (!girdiVar_) return;
    girdiVar_ = false;
    ++liste_.toplamGirdi;
    if (girdi_.boyut > 0) liste_.toplamBoyut = topla(liste_.toplamBoyut, girdi_.boyut);
    liste_.parolali = liste_.parolali || girdi_.parolali;
    if (tut_) liste_.girdiler.push_back(girdi_);
}

void ListeOkuyucu::girdileriSil() {
    girdiVar_ = false;
    liste_.girdiler.clear();
    liste_.adlar.clear();
    liste_.toplamGirdi = 0;
    liste_.toplamBoyut = 0;
    liste_.parolali = false;
    girdiKati_ = false;
}
