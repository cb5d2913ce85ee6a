#include "desen.h"

#include <memory>
#include <unicode/uregex.h>
#include <unicode/utext.h>

namespace desen {

std::optional<Eslesme> ara(const char* kalip, std::string_view metin, bool harfDuyarsiz) {
    UErrorCode durum = U_ZERO_ERROR;
    UParseError konum;
    std::unique_ptr<URegularExpression, decltype(&uregex_close)> re(
        uregex_openC(kalip, harfDuyarsiz ? UREGEX_CASE_INSENSITIVE : 0, &konum, &durum),
        &uregex_close);
    if (U_FAILURE(durum)) return std::nullopt;
    UText* ut = utext_openUTF8(nullptr, metin.data(), static_cast<int64_t>(metin.size()), &durum);
    if (U_FAILURE(durum)) return std::nullopt;
    uregex_setUText(re.get(), ut, &durum);
    std::optional<Eslesme> sonuc;
    if (U_SUCCESS(durum) && uregex_find(re.get(), -1, &durum) && U_SUCCESS(durum)) {
        int64_t bas = uregex_start64(re.get(), 0, &durum);
        int64_t son = uregex_end64(re.get(), 0, &durum);
        if (U_SUCCESS(durum))
            sonuc = Eslesme{static_cast<std::size_t>(bas), static_cast<std::size_t>(son)};
    }
    utext_close(ut);
    return sonuc;
}

}  // namespace desen
