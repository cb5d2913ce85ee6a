#include "icerik_dokumu.h"

#include "metin.h"
#include "motor.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>

namespace fs = std::filesystem;

namespace IcerikDokumu {

namespace {

// 20210304050608 → "2021-03-04 05:06:08".
std::string zaman(std::int64_t t) {
    if (t <= 0) return "-";
    char s[32];
    std::snprintf(s, sizeof s, "%04" PRId64 "-%02" PRId64 "-%02" PRId64 " %02" PRId64 ":%02" PRId64 ":%02" PRId64,
                  t / 10000000000, t / 100000000 % 100, t / 1000000 % 100, t / 10000 % 100, t / 100 % 100, t % 100);
    return s;
}

void yazdir(std::FILE* nereye, const std::string& metin) { std::fwrite(metin.data(), 1, metin.size(), nereye); }

}  // namespace

std::string satir(const ArsivListesi& liste, const ArsivGirdisi& girdi) {
    char boyut[24] = "-";
    if (!girdi.klasor) {
        if (girdi.boyut >= 0)
            std::snprintf(boyut, sizeof boyut, "%" PRId64, girdi.boyut);
        else
            boyut[0] = '?';
    }
    char bas[64];
    std::snprintf(bas, sizeof bas, "%12s  %-19s  ", boyut, zaman(girdi.degistirilme).c_str());
    std::string s = bas + metin::gorunur(liste.ad(girdi));
    if (girdi.klasor && !s.ends_with('/')) s += '/';
    return s + '\n';
}

int yaz(const std::vector<fs::path>& arsivler, std::FILE* cikti, std::FILE* hatalar) {
    int durum = listelendi;
    for (std::size_t i = 0; i < arsivler.size(); ++i) {
        const fs::path& arsiv = arsivler[i];
        const std::string gorunen = metin::gorunur(arsiv.string());
        if (arsivler.size() > 1) yazdir(cikti, (i > 0 ? "\n" : "") + gorunen + ":\n");
        try {
            std::error_code hata;
            if (!fs::is_regular_file(arsiv, hata)) {
                yazdir(hatalar,
                       gorunen + ": " + (fs::exists(arsiv, hata) ? "Bir dosya değil." : "Dosya bulunamadı.") + '\n');
                durum = std::max(durum, arsivDegil);
                continue;
            }
            Surec surec;
            const ArsivListesi liste = Motor::listele(arsiv, std::nullopt, surec);
            for (const auto& g : liste.girdiler) yazdir(cikti, satir(liste, g));
            if (liste.kesik())
                yazdir(hatalar, gorunen + ": arşivde " + std::to_string(liste.toplamGirdi) + " öğe var; ilk " +
                                    std::to_string(liste.girdiler.size()) + " tanesi gösterildi.\n");
        } catch (const MotorHatasi& h) {
            yazdir(hatalar, gorunen + ": " + h.aciklama() + '\n');
            durum = std::max(durum, h.tur() == MotorHatasi::Tur::arsivDegil ? arsivDegil : bozuk);
        }
    }
    std::fflush(cikti);
    return durum;
}

}  // namespace IcerikDokumu
