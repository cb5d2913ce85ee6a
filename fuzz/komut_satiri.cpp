// The command line as the program reads it (komutSatiriOku): any arguments, as bytes, and any
// standard input for --girdiden (or none readable). Properties, checked against a plain walk of
// the same arguments:
// - a line is refused, with a reason, when it holds an option we do not know, a service option
//   that is not the first argument, or an unreadable or unfinished standard input; otherwise only
//   for an item written as a URL that is none, or as a file URL that names no local path;
// - an accepted line yields one path or URL per item given, each kind in the items' order, and
//   nothing for an option: a path is the absolute, lexically normal path of its own item (against
//   the working folder when relative), byte for byte, without NUL, or the one its item's file URL
//   names; any other URL keeps the scheme its item was written with; the paths of standard input
//   follow those of the command line;
// - every absolute path, whatever its bytes, comes back from its file URL unchanged.

#include "dosya_adresi.h"
#include "istek.h"
#include "ozellik.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The path as the program keeps it: lexically normal, without a separator after its last name
// (the root, "/" or "//", is left as it is).
std::string normal(const fs::path& yol) {
    std::string s = yol.lexically_normal().native();
    if (s.find_first_not_of('/') == std::string::npos) return s;
    while (s.back() == '/') s.pop_back();
    return s;
}

const fs::path dizin = "/tmp/cagiran klasör";  // never touched: only names are resolved against it

std::string mutlak(const std::string& yol) { return normal(yol.front() == '/' ? fs::path(yol) : dizin / yol); }

// Whether an item is written as a URL: not absolute, and a scheme before its first ":" (RFC 3986:
// a letter, then letters, digits, "+", "-" or "."), naming no file that exists. Decided here, not
// by what the request holds: two items, one a URL and one a path, may spell the same path.
bool adresOlarakYazilmis(const std::string& oge) {
    const auto harf = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const std::size_t iki = oge.find(':');
    if (oge.front() == '/' || iki == std::string::npos || iki == 0 || !harf(oge[0])) return false;
    for (std::size_t i = 1; i < iki; ++i)
        if (!harf(oge[i]) && !(oge[i] >= '0' && oge[i] <= '9') && oge[i] != '+' && oge[i] != '-' && oge[i] != '.')
            return false;
    std::error_code yok;
    return !fs::exists(fs::symlink_status(mutlak(oge), yok));
}

// What one item became: its own path, or, for an item written as a URL, the path its file URL
// names or that URL. `yol` and `adres` are the places of the request's next unread path and URL.
void ogeninKarsiligi(const Istek& istek, std::size_t& yol, qsizetype& adres, const std::string& oge) {
    if (!adresOlarakYazilmis(oge)) {
        OZELLIK(yol < istek.yollar.size() && istek.yollar[yol].native() == mutlak(oge), "öğe kendi dosya yolunu vermedi");
        OZELLIK(istek.yollar[yol++].native().find('\0') == std::string::npos, "NUL içeren bir dosya yolu");
        return;
    }
    // A URL, kept as its scheme says.
    const std::size_t iki = oge.find(':');
    const QByteArray sema = QByteArray::fromStdString(oge.substr(0, iki)).toLower();
    if (sema == "file") {
        OZELLIK(yol < istek.yollar.size(), "dosya adresinden yol çıkmadı");
        const std::string& y = istek.yollar[yol++].native();
        OZELLIK(y.front() == '/' && y.find('\0') == std::string::npos, "göreli ya da NUL içeren bir dosya yolu");
        OZELLIK(y == normal(y), "dosya adresinin yolu olağan biçiminde değil");
        return;
    }
    OZELLIK(adres < istek.adresler.size(), "adres olarak yazılan öğeden adres çıkmadı");
    const QUrl& a = istek.adresler[adres++];
    OZELLIK(a.isValid(), "geçersiz adres");
    OZELLIK(sema == a.scheme().toLatin1(), "adresin şeması yazılandan başka");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    FuzzedDataProvider girdi(veri, boy);
    std::vector<std::string> argumanlar;
    for (int n = girdi.ConsumeIntegralInRange<int>(0, 8); n > 0; --n) {
        std::string a = girdi.ConsumeRandomLengthString(300);
        std::erase(a, '\0');  // no program argument holds a NUL
        argumanlar.push_back(a);
    }
    const bool okunur = girdi.ConsumeBool();
    const std::string standart = girdi.ConsumeRemainingBytesAsString();

    // The plain walk: options until "--", the items given, and what makes the line unusable.
    std::vector<std::string> ogeler;
    bool secenekler = true, girdiden = false, istekVar = false, yanlis = false;
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string& a = argumanlar[i];
        if (secenekler && a == "--") {
            secenekler = false;
        } else if (secenekler && a.starts_with('-')) {
            if (a == "--girdiden")
                girdiden = true;
            else if (a == "--servis-sikistir" || a == "--servis-ac" || a == "--icine-bak")
                yanlis = yanlis || i != 0;
            else
                yanlis = true;
            istekVar = true;
        } else if (!a.empty()) {
            ogeler.push_back(a);
        }
    }
    std::vector<std::string> girdidekiler;
    if (girdiden) {
        istekVar = true;
        yanlis = yanlis || !okunur || (!standart.empty() && standart.back() != '\0');
        for (std::size_t bas = 0; bas < standart.size();) {
            std::size_t son = standart.find('\0', bas);
            if (son == std::string::npos) son = standart.size();
            if (son > bas) girdidekiler.push_back(standart.substr(bas, son - bas));
            bas = son + 1;
        }
    }

    const KomutSatiri okunan =
        komutSatiriOku(argumanlar, dizin, [&] { return okunur ? std::optional<std::string>(standart) : std::nullopt; });
    OZELLIK(!(okunan.istek && !okunan.hata.isEmpty()), "hem istek hem hata");
    if (yanlis) OZELLIK(!okunan.hata.isEmpty(), "yanlış bir satır kabul edildi");
    if (!yanlis && !okunan.hata.isEmpty()) {
        // Otherwise only an item written as a URL may be refused: one that is no URL, or a file
        // URL that names no path of this computer.
        const bool gecersiz = okunan.hata.startsWith(QStringLiteral("Geçersiz adres: "));
        const bool yerelDegil =
            okunan.hata.startsWith(QStringLiteral("Bu bilgisayarda bir yol göstermeyen dosya adresi: "));
        OZELLIK(gecersiz || yerelDegil, "bilinmeyen bir geri çevirme");
        bool sebep = false;
        for (const std::string& oge : ogeler) {
            const std::size_t iki = oge.find(':');
            if (oge.front() == '/' || iki == std::string::npos || iki == 0) continue;
            sebep = sebep || gecersiz || QByteArray::fromStdString(oge.substr(0, iki)).toLower() == "file";
        }
        OZELLIK(sebep, "adres olmayan bir öğe yüzünden geri çevrildi");
    }
    if (okunan.hata.isEmpty()) {
        OZELLIK(okunan.istek.has_value() == (istekVar || !ogeler.empty()), "istek olup olmadığı yanlış");
        if (okunan.istek) {
            const Istek& istek = *okunan.istek;
            OZELLIK(istek.yollar.size() + static_cast<std::size_t>(istek.adresler.size()) ==
                        ogeler.size() + girdidekiler.size(),
                    "verilen öğelerden başka sayıda yol ve adres");
            std::size_t yol = 0;
            qsizetype adres = 0;
            for (const std::string& oge : ogeler) ogeninKarsiligi(istek, yol, adres, oge);
            OZELLIK(adres == istek.adresler.size(), "öğelerden fazla adres");
            // Standard input holds paths only, whatever they look like.
            for (const std::string& girdideki : girdidekiler)
                OZELLIK(yol < istek.yollar.size() && istek.yollar[yol++].native() == mutlak(girdideki),
                        "girdideki yol aynen alınmadı");
        }
    }

    for (const std::string& a : argumanlar) {
        if (a.empty()) continue;
        const std::string yol = a.front() == '/' ? a : "/" + a;
        const auto geri = yerelYol(dosyaAdresi(yol));
        OZELLIK(geri && geri->native() == yol, "yol dosya adresinden aynı dönmedi");
    }
    return 0;
}
