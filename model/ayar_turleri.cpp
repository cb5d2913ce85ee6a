/*
 * Converts the two settings' enums to and from their stored strings; parsing walks each value
 * array and compares that value's string, so a new enum value needs both a case here and an entry
 * in its array.
 */
#include "ayar_turleri.h"

std::string hamDeger(KayitYeri y) {
    switch (y) {
    case KayitYeri::yanina: return "yanina";
    case KayitYeri::klasor: return "klasor";
    case KayitYeri::sor: return "sor";
    }
    return {};
}

std::string hamDeger(SonraEylem e) {
    switch (e) {
    case SonraEylem::birak: return "birak";
    case SonraEylem::cop: return "cop";
    case SonraEylem::tasi: return "tasi";
    }
    return {};
}

// Text that matches no listed value, including other capitalisations, gives nothing.
std::optional<KayitYeri> kayitYeriHamDegerden(std::string_view ham) {
    for (auto y : kayitYerleri)
        if (hamDeger(y) == ham) return y;
    return std::nullopt;
}

std::optional<SonraEylem> sonraEylemHamDegerden(std::string_view ham) {
    for (auto e : sonraEylemler)
        if (hamDeger(e) == ham) return e;
    return std::nullopt;
}
