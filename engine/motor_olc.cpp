#include "motor.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace fs = std::filesystem;

namespace {

bool sayilirMi(const fs::path& p) {
    auto ad = p.filename().string();
    return ad != ".DS_Store" && !ad.starts_with("._");
}

void say(Motor::Olcum& o, const fs::path& p, std::int64_t boyut) {
    o.toplam += boyut;
    if (Motor::sikismisUzantilar().contains(Motor::uzantisi(p))) o.sikismis += boyut;
}

std::int64_t boyutu(const fs::directory_entry& e) {
    std::error_code hata;
    auto b = e.file_size(hata);
    return hata ? 0 : static_cast<std::int64_t>(b);
}

}  // namespace

namespace Motor {

Olcum olc(const std::vector<fs::path>& ogeler) {
    Olcum o;
    for (const auto& oge : ogeler) {
        std::error_code hata;
        fs::directory_entry giris(oge, hata);
        if (hata || !giris.exists(hata)) continue;
        if (!giris.is_directory(hata)) {
            if (sayilirMi(oge)) say(o, oge, boyutu(giris));
            continue;
        }
        for (fs::recursive_directory_iterator it(oge, fs::directory_options::skip_permission_denied, hata), son;
             !hata && it != son; it.increment(hata)) {
            std::error_code okuma;
            if (!it->is_regular_file(okuma) || it->is_symlink(okuma) || okuma) continue;
            if (sayilirMi(it->path())) say(o, it->path(), boyutu(*it));
        }
    }
    return o;
}

std::string boyut(std::int64_t bayt) {
    if (bayt <= 0) return "0 KB";
    struct Birim { const char* ad; double bolen; int basamak; };
    static constexpr std::array<Birim, 4> birimler{{{"KB", 1e3, 0}, {"MB", 1e6, 1}, {"GB", 1e9, 2}, {"TB", 1e12, 2}}};
    std::size_t i = 0;
    while (i + 1 < birimler.size() && static_cast<double>(bayt) >= birimler[i + 1].bolen) ++i;
    double deger = 0;
    for (;; ++i) {
        double carpan = std::pow(10.0, birimler[i].basamak);
        deger = std::round(static_cast<double>(bayt) / birimler[i].bolen * carpan) / carpan;
        if (deger < 1000 || i + 1 == birimler.size()) break;  // 999,96 MB reads as 1 GB
    }
    deger = std::max(deger, 1.0);  // a few bytes still make "1 KB"
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.*f", birimler[i].basamak, deger);
    std::string s = tampon;
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    for (auto& c : s)
        if (c == '.') c = ',';
    return s + " " + birimler[i].ad;
}

}  // namespace Motor
