#include "desen.h"

#include <unicode/regex.h>
#include <unicode/utext.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace desen {

namespace {

// Compiling a pattern costs far more than a search, and the same few patterns are searched for
// every name: each is compiled once per process. An icu::RegexPattern is immutable and may be
// used by many threads at once; each search makes its own matcher.
class Kaliplar {
public:
    // The compiled pattern, or null when ICU refuses it (remembered too).
    const icu::RegexPattern* bul(const char* kalip, bool harfDuyarsiz) {
        std::lock_guard kilit(kilit_);
        auto& tablo = tablolar_[harfDuyarsiz ? 1 : 0];
        auto yer = tablo.find(std::string_view(kalip));
        if (yer == tablo.end()) yer = tablo.emplace(kalip, derle(kalip, harfDuyarsiz)).first;
        return yer->second.get();
    }

private:
    static std::unique_ptr<icu::RegexPattern> derle(const char* kalip, bool harfDuyarsiz) {
        UErrorCode durum = U_ZERO_ERROR;
        UParseError konum;
        UText* ut = utext_openUTF8(nullptr, kalip, -1, &durum);
        std::unique_ptr<icu::RegexPattern> sonuc(
            icu::RegexPattern::compile(ut, harfDuyarsiz ? UREGEX_CASE_INSENSITIVE : 0, konum, durum));
        utext_close(ut);
        if (U_FAILURE(durum)) sonuc.reset();
        return sonuc;
    }

    std::mutex kilit_;
    // Guarded by kilit_; entries are never removed, so a pattern handed out stays valid.
    std::map<std::string, std::unique_ptr<icu::RegexPattern>, std::less<>> tablolar_[2];
};

Kaliplar& kaliplar() {
    // Never destroyed: a search on another thread may still run while statics are torn down.
    static Kaliplar& k = *new Kaliplar;
    return k;
}

}  // namespace

std::optional<Eslesme> ara(const char* kalip, std::string_view metin, bool harfDuyarsiz) {
    const icu::RegexPattern* derlenmis = kaliplar().bul(kalip, harfDuyarsiz);
    if (!derlenmis) return std::nullopt;
    UErrorCode durum = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> eslestirici(derlenmis->matcher(durum));
    if (U_FAILURE(durum)) return std::nullopt;
    UText* ut = utext_openUTF8(nullptr, metin.data(), static_cast<int64_t>(metin.size()), &durum);
    if (U_FAILURE(durum)) return std::nullopt;
    eslestirici->reset(ut);
    std::optional<Eslesme> sonuc;
    if (eslestirici->find(durum) && U_SUCCESS(durum)) {
        // With UTF-8 text, the positions are byte offsets into it.
        int64_t bas = eslestirici->start64(durum);
        int64_t son = eslestirici->end64(durum);
        if (U_SUCCESS(durum)) sonuc = Eslesme{static_cast<std::size_t>(bas), static_cast<std::size_t>(son)};
    }
    eslestirici.reset();  // the matcher refers to the text: it goes first
    utext_close(ut);
    return sonuc;
}

}  // namespace desen
