// The zerdodervel: request: zerdodervel://islem?tur=…&k=…&p=…&p=…

#include "finder_eklentisi.h"

namespace {

// The handler receives the URL as one program argument, and Linux refuses an argument of
// 128 KiB or more (MAX_ARG_STRLEN, the terminating zero included): a longer URL would never
// arrive. The application takes at most 500 paths anyway.
constexpr std::size_t enUzunAdres = 128 * 1024 - 1;

// A query value: every byte but unreserved characters and "/" percent-encoded, so "+", "&", "=",
// "#", "%", spaces and non-ASCII bytes (paths need not be UTF-8) come back exactly as they were.
std::string kacisli(std::string_view deger) {
    if (deger.empty()) return {};
    g_autofree char* sonuc = g_uri_escape_bytes(reinterpret_cast<const guint8*>(deger.data()), deger.size(), "/");
    return sonuc;
}

}  // namespace

std::string FinderEklentisi::adres(std::string_view tur, std::string_view anahtar,
                                   const std::vector<std::string>& yollar) {
    std::string sonuc = "zerdodervel://islem?tur=" + kacisli(tur) + "&k=" + kacisli(anahtar);
    for (const auto& yol : yollar) {
        const std::string oge = "&p=" + kacisli(yol);
        if (sonuc.size() + oge.size() > enUzunAdres) break;
        sonuc += oge;
    }
    return sonuc;
}
