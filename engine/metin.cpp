#include "metin.h"

#include <algorithm>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace {
bool asciiMi(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string utf8(const icu::UnicodeString& u) {
    std::string s;
    u.toUTF8String(s);
    return s;
}

std::string normalle(std::string_view s, bool bilesik) {
    if (asciiMi(s)) return std::string(s);
    UErrorCode durum = U_ZERO_ERROR;
    const icu::Normalizer2* n = bilesik ? icu::Normalizer2::getNFCInstance(durum)
                                        : icu::Normalizer2::getNFDInstance(durum);
    if (U_FAILURE(durum)) return std::string(s);
    icu::UnicodeString sonuc = n->normalize(icu::UnicodeString::fromUTF8(s), durum);
    return U_FAILURE(durum) ? std::string(s) : utf8(sonuc);
}
}  // namespace

namespace metin {

bool utf8Gecerli(std::string_view s) {
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    int32_t i = 0, n = static_cast<int32_t>(s.size());
    while (i < n) {
        UChar32 c;
        U8_NEXT(p, i, n, c);
        if (c < 0) return false;
    }
    return true;
}

std::string kucukHarf(std::string_view s) {
    if (asciiMi(s)) {
        std::string k(s);
        std::transform(k.begin(), k.end(), k.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
        return k;
    }
    return utf8(icu::UnicodeString::fromUTF8(s).toLower(icu::Locale::getRoot()));
}

bool nfcMi(std::string_view s) {
    if (asciiMi(s)) return true;
    UErrorCode durum = U_ZERO_ERROR;
    const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(durum);
    if (U_FAILURE(durum)) return true;
    bool sonuc = n->isNormalized(icu::UnicodeString::fromUTF8(s), durum);
    return U_FAILURE(durum) || sonuc;
}

std::string nfc(std::string_view s) { return normalle(s, true); }
std::string nfd(std::string_view s) { return normalle(s, false); }

}  // namespace metin
