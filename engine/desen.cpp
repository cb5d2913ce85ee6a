#include "desen.h"

#include <unicode/regex.h>
#include <unicode/utext.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace desen {

namespace {

const icu::RegexPattern* derle(const char* kalip, bool harfDuyarsiz) {
    UErrorCode durum = U_ZERO_ERROR;
    UParseError konum;
    UText ut = UTEXT_INITIALIZER;
    utext_openUTF8(&ut, kalip, -1, &durum);
    std::unique_ptr<icu::RegexPattern> sonuc(
        icu::RegexPattern::compile(&ut, harfDuyarsiz ? UREGEX_CASE_INSENSITIVE : 0, konum, durum));
    utext_close(&ut);
    return U_SUCCESS(durum) ? sonuc.release() : nullptr;
}

std::atomic<std::size_t> kalipSayisi{0};

// A matcher holds one search's state, so threads never share one; an icu::RegexPattern is
// immutable and serves them all. Each thread keeps its matcher per pattern (by the pattern's
// place) for its later searches: making one allocates it and its backtracking stack.
thread_local std::vector<std::unique_ptr<icu::RegexMatcher>> eslestiriciler;

}  // namespace

Kalip::Kalip(const char* kalip, bool harfDuyarsiz, std::string_view sonlar)
    : derlenmis_(derle(kalip, harfDuyarsiz)),
      sira_(kalipSayisi.fetch_add(1, std::memory_order_relaxed)),
      sonlar_(sonlar) {}

std::optional<Eslesme> Kalip::ara(std::string_view metin) const {
    if (!derlenmis_) return std::nullopt;
    if (!sonlar_.empty() && !metin.empty()) {
        // ICU's $ also matches before a final \n, \v, \f or \r (and before the line breaks
        // beyond ASCII, whose last byte is not ASCII): those texts are searched.
        const unsigned char son = static_cast<unsigned char>(metin.back());
        if (son < 0x80 && sonlar_.find(static_cast<char>(son)) == std::string_view::npos &&
            std::string_view("\n\v\f\r").find(static_cast<char>(son)) == std::string_view::npos)
            return std::nullopt;
    }
    auto& tablo = eslestiriciler;
    if (tablo.size() <= sira_) tablo.resize(sira_ + 1);
    auto& eslestirici = tablo[sira_];
    UErrorCode durum = U_ZERO_ERROR;
    if (!eslestirici) {
        eslestirici.reset(derlenmis_->matcher(durum));
        if (U_FAILURE(durum)) {
            eslestirici.reset();
            return std::nullopt;
        }
    }
    UText ut = UTEXT_INITIALIZER;
    utext_openUTF8(&ut, metin.data(), static_cast<int64_t>(metin.size()), &durum);
    if (U_FAILURE(durum)) return std::nullopt;
    // The matcher takes a shallow copy of `ut`: it reads metin's bytes until its next reset, and
    // touches them no more after this search.
    eslestirici->reset(&ut);
    std::optional<Eslesme> sonuc;
    if (eslestirici->find(durum) && U_SUCCESS(durum)) {
        // With UTF-8 text, the positions are byte offsets into it.
        int64_t bas = eslestirici->start64(durum);
        int64_t son = eslestirici->end64(durum);
        if (U_SUCCESS(durum)) sonuc = Eslesme{static_cast<std::size_t>(bas), static_cast<std::size_t>(son)};
    }
    // A failed search may leave its matcher in error for good: the next search makes a new one.
    if (U_FAILURE(durum)) eslestirici.reset();
    utext_close(&ut);
    return sonuc;
}

}  // namespace desen
