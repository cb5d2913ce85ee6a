#pragma once
// The settings of one archive to write, and the three choices it is made of.
// Plain values; safe to copy between threads.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class ArsivBicimi { zip, yedi };
enum class Seviye { paketle = 0, hizli = 1, normal = 5, enIyi = 9 };
enum class ZipSifre { aes, uyumlu };

// Every case, in picker order.
inline constexpr std::array<ArsivBicimi, 2> arsivBicimleri{ArsivBicimi::zip, ArsivBicimi::yedi};
inline constexpr std::array<Seviye, 4> seviyeler{Seviye::paketle, Seviye::hizli, Seviye::normal, Seviye::enIyi};
inline constexpr std::array<ZipSifre, 2> zipSifreleri{ZipSifre::aes, ZipSifre::uyumlu};

// Raw values as stored in the settings ("zip"/"7z", 0/1/5/9, "aes"/"uyumlu").
std::string hamDeger(ArsivBicimi);
int hamDeger(Seviye);
std::string hamDeger(ZipSifre);

// The case with exactly this raw value, or nothing (case-sensitive, no other spellings).
template <typename E>
std::optional<E> hamDegerden(std::string_view);
template <>
std::optional<ArsivBicimi> hamDegerden<ArsivBicimi>(std::string_view);
template <>
std::optional<ZipSifre> hamDegerden<ZipSifre>(std::string_view);
std::optional<Seviye> seviyeHamDegerden(long long);

std::string bicimAdi(ArsivBicimi);       // "ZIP", "7Z"
std::string bicimUzantisi(ArsivBicimi);  // "zip", "7z"
std::string seviyeAdi(Seviye);           // "Yalnız paketle", "Hızlı", "Normal", "En küçük"

struct SikistirmaAyari {
    ArsivBicimi bicim = ArsivBicimi::zip;
    Seviye seviye = Seviye::normal;
    std::string parola;                 // empty: no encryption
    ZipSifre zipSifre = ZipSifre::aes;  // ZIP with a password only
    bool adlariGizle = true;            // 7Z with a password only
    std::int64_t bolumMB = 0;           // 0 or less: one single archive file
    bool macCopunuAt = true;

    bool operator==(const SikistirmaAyari&) const = default;
};
