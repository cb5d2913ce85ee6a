#pragma once
// Private: ICU regular expressions on UTF-8 text, so patterns mean exactly what ICU says
// (\d is any decimal digit, case-insensitive matching is Unicode-aware).

#include <unicode/uversion.h>

#include <cstddef>
#include <optional>
#include <string_view>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace desen {
struct Eslesme {
    std::size_t bas;  // byte offsets into the searched text
    std::size_t son;
};

// One pattern, compiled once when made; meant to be made once per process (a function's static)
// and searched many times. Thread-safe: any number of threads may search with it at once.
class Kalip {
public:
    // `sonlar`, for a pattern anchored at the end ($): the ASCII characters each of its matches
    // ends with, as a literal (it is kept, not copied). A text ending in another ASCII character
    // then has no match, told without a search; a line break at the end is still searched, since
    // $ also matches before it.
    explicit Kalip(const char* kalip, bool harfDuyarsiz = false, std::string_view sonlar = {});
    Kalip(const Kalip&) = delete;
    Kalip& operator=(const Kalip&) = delete;

    // The first match in `metin`, or nothing (always nothing when ICU refused the pattern).
    std::optional<Eslesme> ara(std::string_view metin) const;

private:
    // Fixed after construction, and nothing here is freed: a search on another thread may still
    // run while statics are torn down, and each thread's matcher refers to the pattern.
    const icu::RegexPattern* derlenmis_;
    std::size_t sira_;  // this pattern's place in each thread's table of matchers
    std::string_view sonlar_;
};
}  // namespace desen
