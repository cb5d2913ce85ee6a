#include "metin.h"
#include "motor.h"

#include <array>
#include <sstream>

namespace {

const std::string taninmiyor = "Bu dosya tanınan bir arşiv değil ya da bozuk.";

struct Kural {
    const char* ifade;
    const char* ikinci;   // a second phrase that may also match ("or")
    const char* ayrica;   // a phrase that must match too ("and")
    const std::string* mesaj;
};

std::string kirp(std::string s) {
    auto bas = s.find_first_not_of(" \t");
    if (bas == std::string::npos) return {};
    auto son = s.find_last_not_of(" \t");
    return s.substr(bas, son - bas + 1);
}

}  // namespace

namespace Motor {

const std::string eksikSetMesaji =
    "Arşiv eksik görünüyor: çok parçalı arşivlerde bütün parçalar aynı klasörde olmalı.";

std::string turkce(const std::string& metin, std::int32_t kod) {
    static const std::string disk = "Diskte yeterli boş alan yok.";
    static const std::string bozuk =
        "Arşiv bozuk (veri denetimi başarısız). Dosyayı yeniden indirmeyi deneyin.";
    static const std::string izin =
        "Bu konuma yazma izni yok. Ayarlardan başka bir kayıt yeri seçin.";
    static const std::string yontem = "Bu arşivin sıkıştırma yöntemi desteklenmiyor.";
    static const std::array<Kural, 9> kurallar{{
        {"not enough space", "no space", nullptr, &disk},
        {"missing volume", nullptr, nullptr, &eksikSetMesaji},
        {"unexpected end of archive", nullptr, nullptr, &eksikSetMesaji},
        {"there are some data after the end", nullptr, "volume", &eksikSetMesaji},
        {"open the file as", nullptr, nullptr, &taninmiyor},
        {"is not archive", nullptr, nullptr, &taninmiyor},
        {"crc failed", "data error", nullptr, &bozuk},
        {"permission denied", "operation not permitted", nullptr, &izin},
        {"unsupported method", nullptr, nullptr, &yontem},
    }};

    const std::string kucuk = metin::kucukHarf(metin);
    auto iceriyor = [&](const char* ifade) { return ifade && kucuk.find(ifade) != std::string::npos; };
    for (const auto& k : kurallar) {
        bool tuttu = iceriyor(k.ifade) || iceriyor(k.ikinci);
        if (tuttu && (!k.ayrica || iceriyor(k.ayrica))) return *k.mesaj;
    }

    std::string ayrinti;
    std::istringstream satirlar(metin);
    for (std::string satir; std::getline(satirlar, satir, '\n');) {
        satir = kirp(satir);
        if (!satir.empty() && !satir.starts_with("7-Zip")) {
            ayrinti = satir;
            break;
        }
    }
    std::string mesaj = "İşlem tamamlanamadı (kod " + std::to_string(kod) + ")";
    return ayrinti.empty() ? mesaj + "." : mesaj + ": " + ayrinti;
}

bool parolaHatasiMi(const std::string& metin) {
    return metin::kucukHarf(metin).find("wrong password") != std::string::npos;
}

std::string sistemHatasi(const std::error_code& hata) {
    static const std::pair<std::errc, const char*> cumleler[] = {
        {std::errc::no_space_on_device, "Diskte yeterli boş alan yok."},
        {std::errc::permission_denied, "Erişim izni yok."},
        {std::errc::operation_not_permitted, "Bu işleme izin verilmiyor."},
        {std::errc::read_only_file_system, "Disk salt okunur; üzerine yazılamıyor."},
        {std::errc::no_such_file_or_directory, "Dosya ya da klasör bulunamadı."},
        {std::errc::filename_too_long, "Dosya adı çok uzun."},
        {std::errc::too_many_files_open, "Açık dosya sınırına ulaşıldı."},
        {std::errc::too_many_files_open_in_system, "Açık dosya sınırına ulaşıldı."},
        {std::errc::file_exists, "Bu adda bir öğe zaten var."},
        {std::errc::directory_not_empty, "Bu adda bir öğe zaten var."},
        {std::errc::cross_device_link, "Öğe başka bir diske taşınamıyor."},
    };
    for (const auto& [kosul, cumle] : cumleler)
        if (hata == kosul) return cumle;
    return "Sistem hatası: " + hata.message();
}

}  // namespace Motor
