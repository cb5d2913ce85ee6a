#pragma once
// Private: ICU regular expressions on UTF-8 text, so patterns mean exactly what ICU says
// (\d is any decimal digit, case-insensitive matching is Unicode-aware). Thread-safe; each
// pattern is compiled once per process.

#include <cstddef>
#include <optional>
#include <string_view>

namespace desen {
struct Eslesme {
    std::size_t bas;  // byte offsets into the searched text
    std::size_t son;
};
// The first match of `kalip` in `metin`, or nothing.
std::optional<Eslesme> ara(const char* kalip, std::string_view metin, bool harfDuyarsiz = false);
}  // namespace desen
