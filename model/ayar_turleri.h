#pragma once
// Where output goes and what happens to the sources afterwards: two settings' value types.

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class KayitYeri { yanina, klasor, sor };
enum class SonraEylem { birak, cop, tasi };

inline constexpr std::array<KayitYeri, 3> kayitYerleri{KayitYeri::yanina, KayitYeri::klasor, KayitYeri::sor};
inline constexpr std::array<SonraEylem, 3> sonraEylemler{SonraEylem::birak, SonraEylem::cop, SonraEylem::tasi};

std::string hamDeger(KayitYeri);   // "yanina", "klasor", "sor"
std::string hamDeger(SonraEylem);  // "birak", "cop", "tasi"
std::optional<KayitYeri> kayitYeriHamDegerden(std::string_view);
std::optional<SonraEylem> sonraEylemHamDegerden(std::string_view);
