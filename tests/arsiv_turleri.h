#pragma once
// The archive kinds of engine/arsiv_turleri.txt, read here on their own (not by the build's
// generator), so that tests can hold every generated list against the data.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace arsivTurleri {

struct Tur {
    std::vector<std::string> uzantilar;  // as written, compound ones (tar.gz) included
    bool menu = false;
    bool acici = false;
    std::vector<std::string> mime;  // shared-mime-info's name first, then aliases; empty for none
};

inline std::vector<std::string> bol(const std::string& metin, char ayrac) {
    std::vector<std::string> parcalar;
    std::stringstream s(metin);
    for (std::string p; std::getline(s, p, ayrac);) parcalar.push_back(p);
    return parcalar;
}

inline std::vector<Tur> oku(const std::filesystem::path& kaynak) {
    std::ifstream dosya(kaynak / "engine/arsiv_turleri.txt");
    if (!dosya) throw std::runtime_error("engine/arsiv_turleri.txt okunamadı");
    std::vector<Tur> turler;
    for (std::string satir; std::getline(dosya, satir);) {
        if (satir.empty() || satir[0] == '#') continue;
        std::stringstream s(satir);
        std::string uzantilar, menu, acici, mime;
        if (!(s >> uzantilar >> menu >> acici >> mime)) throw std::runtime_error("bozuk satır: " + satir);
        turler.push_back({bol(uzantilar, ','), menu == "evet", acici == "evet",
                          mime == "-" ? std::vector<std::string>{} : bol(mime, ',')});
    }
    return turler;
}

// The extensions archives are recognised by (no compound ones), in the file's order; only those
// of kinds in the context menus when `yalnizMenu`.
inline std::vector<std::string> uzantilar(const std::vector<Tur>& turler, bool yalnizMenu) {
    std::vector<std::string> sonuc;
    for (const auto& t : turler)
        if (t.menu || !yalnizMenu)
            for (const auto& u : t.uzantilar)
                if (u.find('.') == std::string::npos) sonuc.push_back(u);
    return sonuc;
}

// The MIME types of the kinds that `secilen` accepts, in the file's order.
template <typename Secici>
std::vector<std::string> mimeTurleri(const std::vector<Tur>& turler, Secici secilen) {
    std::vector<std::string> sonuc;
    for (const auto& t : turler)
        if (secilen(t)) sonuc.insert(sonuc.end(), t.mime.begin(), t.mime.end());
    return sonuc;
}

}  // namespace arsivTurleri
