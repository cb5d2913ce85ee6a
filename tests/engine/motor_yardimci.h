#pragma once
// What the engine's tests share.

#include "motor.h"

#include <filesystem>
#include <optional>
#include <string>

// What extracting `arsiv` into `klasor` tells the user: the error's text, or "açıldı" when it worked.
inline std::string cikarmaHatasi(const std::filesystem::path& arsiv, const std::filesystem::path& klasor,
                                 const std::optional<std::string>& parola = std::nullopt) {
    Surec s;
    try {
        Motor::cikar(arsiv, klasor, parola, s, {});
    } catch (const MotorHatasi& h) {
        return h.aciklama();
    }
    return "açıldı";
}
