// Turkish lines for what 7zz says on standard error and for the operating system's errors. 7zz's
// own words never reach the user: each class of error it can meet has a sentence of its own,
// naming the file concerned where a person needs it (short, and never our work folder), and
// anything else is told by its exit status alone.
#include "metin.h"
#include "motor.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

const std::string disk = "Diskte yeterli boş alan yok.";
const std::string taninmiyor = "Bu dosya tanınan bir arşiv değil ya da bozuk.";
const std::string bozuk = "Arşiv bozuk (veri denetimi başarısız). Dosyayı yeniden indirmeyi deneyin.";
const std::string yarim =
    "Arşiv eksik inmiş ya da bozuk: dosya beklenenden önce bitiyor. Dosyayı yeniden indirmeyi deneyin.";
const std::string izin = "Bu konuma yazma izni yok. Ayarlardan başka bir kayıt yeri seçin.";
const std::string yontem = "Bu arşivin sıkıştırma yöntemi desteklenmiyor.";

// Longest name shown in a message, in characters; a longer one keeps its beginning and its end.
constexpr std::size_t enUzunAd = 60;

std::string kirp(std::string_view s) {
    auto bas = s.find_first_not_of(" \t\r");
    if (bas == std::string_view::npos) return {};
    auto son = s.find_last_not_of(" \t\r");
    return std::string(s.substr(bas, son - bas + 1));
}

std::vector<std::string> satirlar(const std::string& metin) {
    std::vector<std::string> s;
    std::istringstream akis(metin);
    for (std::string satir; std::getline(akis, satir, '\n');) s.push_back(kirp(satir));
    return s;
}

// The text as shown, in the pieces a cut must keep whole: an escape of `metin::gorunur` ("\\", "\t",
// "\x1B", "\u202E") or one character; each with its width in characters.
struct Parca {
    std::string_view metin;
    std::size_t genislik;
};

std::vector<Parca> parcalar(std::string_view gorunen) {
    std::vector<Parca> sonuc;
    for (std::size_t i = 0; i < gorunen.size();) {
        std::size_t boy = 1, genislik = 1;
        if (gorunen[i] == '\\' && i + 1 < gorunen.size()) {
            boy = genislik = gorunen[i + 1] == 'x' ? 4 : gorunen[i + 1] == 'u' ? 6 : 2;
        } else {
            while (i + boy < gorunen.size() && (static_cast<unsigned char>(gorunen[i + boy]) & 0xC0) == 0x80) ++boy;
        }
        boy = std::min(boy, gorunen.size() - i);
        sonuc.push_back({gorunen.substr(i, boy), genislik});
        i += boy;
    }
    return sonuc;
}

std::size_t toplamGenislik(const std::vector<Parca>& p) {
    std::size_t toplam = 0;
    for (const auto& parca : p) toplam += parca.genislik;
    return toplam;
}

// A path from 7zz's report as the user may read it: inside our work folder only the part below
// it (the archive's own path of the entry), else the last component; a long one is shortened.
std::string kisaAd(std::string yol) {
    // Our work folder, ".zerdo-dervel-" and eight hexadecimal digits, and the tar folder in it.
    static const std::string isKlasoru = "/.zerdo-dervel-";
    if (auto k = yol.rfind(isKlasoru); k != std::string::npos) {
        auto sonraki = yol.find('/', k + isKlasoru.size());
        yol = sonraki == std::string::npos ? std::string() : yol.substr(sonraki + 1);
    } else if (!yol.empty() && yol.front() == '/') {
        yol = std::filesystem::path(yol).filename().string();
    }
    if (yol.starts_with(".tar-ic/")) yol.erase(0, 8);
    while (yol.starts_with("./")) yol.erase(0, 2);
    // The name's bytes reach a window: control characters and bytes that are no UTF-8 as escapes.
    // The length is that of the name as shown, escapes included, so that no long run of 7zz's
    // text passes through however it is escaped.
    std::string gorunen = metin::gorunur(yol);
    if (toplamGenislik(parcalar(gorunen)) > enUzunAd) {
        if (auto bolu = yol.rfind('/'); bolu != std::string::npos && bolu + 1 < yol.size())
            gorunen = metin::gorunur(std::string_view(yol).substr(bolu + 1));
    }
    const std::vector<Parca> p = parcalar(gorunen);
    if (toplamGenislik(p) <= enUzunAd) return gorunen;
    std::string bas, son;
    std::size_t i = 0, g = 0;
    for (; i < p.size() && g + p[i].genislik <= enUzunAd - 16; g += p[i++].genislik) bas += p[i].metin;
    std::size_t j = p.size();
    for (g = 0; j > i && g + p[j - 1].genislik <= 15; g += p[--j].genislik) son.insert(0, p[j - 1].metin);
    return bas + "…" + son;
}

// The first line whose lower-cased text holds `ifade`, as 7zz wrote it; empty when none does.
std::string satiri(const std::vector<std::string>& satirlar, std::string_view ifade, std::size_t* sira = nullptr) {
    for (std::size_t i = 0; i < satirlar.size(); ++i)
        if (metin::kucukHarf(satirlar[i]).find(ifade) != std::string::npos) {
            if (sira) *sira = i;
            return satirlar[i];
        }
    return {};
}

// 7zz's fields on one line ("ERROR: Cannot open output file : errno=36 : … : path").
std::vector<std::string> alanlar(const std::string& satir) {
    std::vector<std::string> s;
    std::size_t bas = 0;
    for (auto ayrac = satir.find(" : "); ayrac != std::string::npos; ayrac = satir.find(" : ", bas)) {
        s.push_back(satir.substr(bas, ayrac - bas));
        bas = ayrac + 3;
    }
    s.push_back(satir.substr(bas));
    return s;
}

// The number after the first "errno=" in the text, if any.
std::optional<int> hataNo(std::string_view metin) {
    auto k = metin.find("errno=");
    if (k == std::string_view::npos) return std::nullopt;
    int no = 0;
    std::size_t i = k + 6, bas = i;
    for (; i < metin.size() && i - bas < 6 && metin[i] >= '0' && metin[i] <= '9'; ++i) no = no * 10 + (metin[i] - '0');
    if (i == bas) return std::nullopt;
    return no;
}

// Our sentence for an operating-system error; nullptr for one we have none for.
const char* bilinenSistemHatasi(const std::error_code& hata) {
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
        {std::errc::io_error, "Disk okunurken ya da yazılırken bir hata oldu."},
        {std::errc::file_too_large, "Dosya bu disk için çok büyük."},
        {std::errc::not_a_directory, "Yoldaki bir öğe klasör değil."},
        {std::errc::is_a_directory, "Bu adda bir klasör var."},
        {std::errc::too_many_symbolic_link_levels, "Sembolik bağlantılar çok iç içe ya da döngü oluşturuyor."},
        {std::errc::too_many_links, "Bağlantı sınırına ulaşıldı."},
        {std::errc::not_enough_memory, "Yeterli bellek yok."},
        {std::errc::device_or_resource_busy, "Öğe şu anda kullanımda."},
        {std::errc::text_file_busy, "Dosya şu anda kullanımda."},
    };
    for (const auto& [kosul, cumle] : cumleler)
        if (hata == kosul) return cumle;
    // Disk quota: no portable condition names it.
    if (hata.category() == std::generic_category() || hata.category() == std::system_category())
        if (hata.value() == EDQUOT) return "Disk kotanız doldu.";
    return nullptr;
}

// A system error that 7zz names by its number: our sentence, else the number alone (the system's
// own words are English).
std::string sistemCumlesi(int no) {
    const char* cumle = bilinenSistemHatasi(std::error_code(no, std::generic_category()));
    return cumle ? cumle : "Sistem hatası (kod " + std::to_string(no) + ").";
}

// The path that follows the system's words on a line with an errno field ("errno=N : words :
// path"); a line without one has the path right after the first field.
std::string errnoSonrasi(const std::vector<std::string>& a) {
    for (std::size_t i = 1; i + 2 < a.size(); ++i)
        if (a[i].starts_with("errno=")) return a[i + 2];
    return a.size() > 1 ? a.back() : std::string();
}

// ": name." after a sentence when there is a name, "." otherwise.
std::string adiyla(const std::string& cumle, const std::string& ad) {
    return ad.empty() ? cumle + "." : cumle + ": " + ad + ".";
}

}  // namespace

namespace Motor {

const std::string eksikSetMesaji = "Arşiv eksik görünüyor: çok parçalı arşivlerde bütün parçalar aynı klasörde olmalı.";

std::string turkce(const std::string& metin, std::int32_t kod, bool parcali) {
    const std::string kucuk = metin::kucukHarf(metin);
    auto var = [&](std::string_view ifade) { return kucuk.find(ifade) != std::string::npos; };
    const auto s = satirlar(metin);

    if (var("not enough space") || var("no space")) return disk;
    if (var("missing volume") || (var("there are some data after the end") && var("volume"))) return eksikSetMesaji;
    // A volume of a set ends early when the next one is missing; a single archive that ends early
    // was cut short (a broken download) or is damaged.
    if (var("unexpected end of archive")) return parcali ? eksikSetMesaji : yarim;

    // Errors about one entry: the entry's name, as it is inside the archive.
    if (auto satir = satiri(s, "cannot open output file"); !satir.empty()) {
        const auto a = alanlar(satir);
        const std::string ad = kisaAd(errnoSonrasi(a));
        const auto no = hataNo(satir);
        return adiyla("Dosya yazılamadı", ad) + (no ? " " + sistemCumlesi(*no) : "");
    }
    if (auto satir = satiri(s, "cannot create hard link"); !satir.empty()) {
        const auto a = alanlar(satir);
        const auto no = hataNo(satir);
        return adiyla("Arşivdeki sabit bağlantı oluşturulamadı", kisaAd(errnoSonrasi(a))) +
               (no ? " " + sistemCumlesi(*no) : "");
    }
    if (auto satir = satiri(s, "cannot create temporary link file"); !satir.empty())
        return adiyla("Arşivdeki bağlantı oluşturulamadı", kisaAd(alanlar(satir).back()));
    if (auto satir = satiri(s, "dangerous link path"); !satir.empty()) {
        const auto a = alanlar(satir);
        return adiyla("Arşivdeki bir bağlantı açılan klasörün dışını gösterdiği için açılmadı",
                      kisaAd(a.size() > 1 ? a[1] : std::string()));
    }
    std::size_t sira = 0;
    if (!satiri(s, "duplicate filename", &sira).empty()) {
        std::string ad;
        for (std::size_t i = sira + 1; i < s.size() && ad.empty(); ++i) ad = kisaAd(s[i]);
        return adiyla("Aynı adla iki öğe arşive eklenemez", ad);
    }

    if (var("open the file as") || var("is not archive")) {
        // An archive that could not even be read says why; one that was read is not an archive.
        if (auto no = hataNo(kucuk)) return "Arşiv okunamadı. " + sistemCumlesi(*no);
        return taninmiyor;
    }
    if (var("crc failed") || var("data error")) return bozuk;
    if (var("permission denied") || var("operation not permitted")) return izin;
    if (var("unsupported method")) return yontem;
    if (var("command line error")) return "7-Zip bu ayarları kabul etmedi. Ayarları gözden geçirip yeniden deneyin.";
    if (var("allocate")) return "Yeterli bellek yok. Başka programları kapatıp yeniden deneyin.";
    // Hidden names under another password read as damaged headers.
    if (var("wrong password")) return "Parola yanlış.";
    if (var("headers error")) return bozuk;
    if (var("cannot open file"))
        if (auto no = hataNo(kucuk)) return "Arşiv dosyası oluşturulamadı. " + sistemCumlesi(*no);
    if (auto no = hataNo(kucuk)) return sistemCumlesi(*no);
    return "İşlem tamamlanamadı (kod " + std::to_string(kod) + ").";
}

bool parolaHatasiMi(const std::string& metin) {
    return metin::kucukHarf(metin).find("wrong password") != std::string::npos;
}

std::string sistemHatasi(const std::error_code& hata) {
    if (const char* cumle = bilinenSistemHatasi(hata)) return cumle;
    return "Sistem hatası: " + hata.message();
}

}  // namespace Motor
