/*
 * Maps the format, level and ZIP encryption choices to and from their stored raw values, and to
 * display names. Parsing walks each case list and compares raw values, so only an exact match is
 * accepted.
 */
#include "sikistirma_ayari.h"

std::string hamDeger(ArsivBicimi b) { return b == ArsivBicimi::zip ? "zip" : "7z"; }
int hamDeger(Seviye s) { return static_cast<int>(s); }
std::string hamDeger(ZipSifre z) { return z == ZipSifre::aes ? "aes" : "uyumlu"; }

template <>
std::optional<ArsivBicimi> hamDegerden<ArsivBicimi>(std::string_view ham) {
    for (auto b : arsivBicimleri)
        if (hamDeger(b) == ham) return b;
    return std::nullopt;
}

template <>
std::optional<ZipSifre> hamDegerden<ZipSifre>(std::string_view ham) {
    for (auto z : zipSifreleri)
        if (hamDeger(z) == ham) return z;
    return std::nullopt;
}

std::optional<Seviye> seviyeHamDegerden(long long ham) {
    for (auto s : seviyeler)
        if (hamDeger(s) == ham) return s;
    return std::nullopt;
}

std::string bicimAdi(ArsivBicimi b) { return b == ArsivBicimi::zip ? "ZIP" : "7Z"; }
std::string bicimUzantisi(ArsivBicimi b) { return hamDeger(b); }

std::string seviyeAdi(Seviye s) {
    switch (s) {
    case Seviye::paketle: return "Yalnız paketle";
    case Seviye::hizli: return "Hızlı";
    case Seviye::normal: return "Normal";
    case Seviye::enIyi: return "En küçük";
    }
    // Reached only for a value outside the named cases, which gives an empty name.
    return {};
}
