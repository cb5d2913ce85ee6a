/*
 * Provides UTF-8 helpers built on ICU: validity checking, repair, locale-independent lower case,
 * NFC/NFD normalisation and escaping for display. Each walks the bytes with ICU's U8_NEXT, which
 * steps over one code point or one ill-formed sequence at a time. Pure ASCII input skips ICU
 * entirely. Bytes that are not valid UTF-8 are left unchanged by normalisation and count as
 * already NFC.
 */
#include "metin.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>
#include <algorithm>

namespace {
// ASCII text is unchanged by NFC, NFD and repair, so callers use this test to skip ICU.
bool asciiMi(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string utf8(const icu::UnicodeString& u) {
    std::string s;
    u.toUTF8String(s);
    return s;
}

// `bilesik` selects NFC, otherwise NFD; any ICU failure returns the input unchanged.
std::string normalle(std::string_view s, bool bilesik) {
    // Bytes that are not UTF-8 are no text to normalise: they stay exactly as they are.
    if (asciiMi(s) || !metin::utf8Gecerli(s)) return std::string(s);
    UErrorCode durum = U_ZERO_ERROR;
    const icu::Normalizer2* n =
        bilesik ? icu::Normalizer2::getNFCInstance(durum) : icu::Normalizer2::getNFDInstance(durum);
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
        // Sets c negative for an ill-formed sequence and advances i past it, so the loop always
        // makes progress.
        U8_NEXT(p, i, n, c);
        if (c < 0) return false;
    }
    return true;
}

std::string onar(std::string_view s) {
    if (utf8Gecerli(s)) return std::string(s);
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    int32_t i = 0, n = static_cast<int32_t>(s.size());
    std::string sonuc;
    sonuc.reserve(s.size() + 8);
    while (i < n) {
        const int32_t bas = i;
        UChar32 c;
        U8_NEXT(p, i, n, c);
        // Each ill-formed sequence becomes one three-byte U+FFFD; for example "a\xFFb" becomes
        // "a", EF BF BD, "b".
        if (c < 0)
            sonuc += "\xEF\xBF\xBD";
        else
            sonuc.append(s.substr(static_cast<std::size_t>(bas), static_cast<std::size_t>(i - bas)));
    }
    return sonuc;
}

std::string kucukHarf(std::string_view s) {
    // Only A–Z change on this path; other text uses ICU's root locale, so no language-specific
    // casing rules apply.
    if (asciiMi(s)) {
        std::string k(s);
        std::transform(k.begin(), k.end(), k.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
        return k;
    }
    return utf8(icu::UnicodeString::fromUTF8(s).toLower(icu::Locale::getRoot()));
}

bool nfcMi(std::string_view s) {
    // Matches normalle, which returns such input unchanged.
    if (asciiMi(s) || !utf8Gecerli(s)) return true;
    UErrorCode durum = U_ZERO_ERROR;
    const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(durum);
    if (U_FAILURE(durum)) return true;
    bool sonuc = n->isNormalized(icu::UnicodeString::fromUTF8(s), durum);
    // An ICU error also reports the text as normalised.
    return U_FAILURE(durum) || sonuc;
}

std::string nfc(std::string_view s) { return normalle(s, true); }
std::string nfd(std::string_view s) { return normalle(s, false); }

std::string gorunur(std::string_view s) {
    static constexpr char onaltilik[] = "0123456789ABCDEF";
    std::string sonuc;
    sonuc.reserve(s.size());
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    const int32_t n = static_cast<int32_t>(s.size());
    for (int32_t i = 0; i < n;) {
        const int32_t bas = i;
        UChar32 c;
        U8_NEXT(p, i, n, c);
        if (c < 0) {  // each byte of a sequence that is no UTF-8 on its own
            // Byte 0xFF comes out as "\xFF".
            for (int32_t j = bas; j < i; ++j) sonuc.append({'\\', 'x', onaltilik[p[j] >> 4], onaltilik[p[j] & 0xF]});
            continue;
        }
        if (c == '\\') {
            sonuc += "\\\\";
        } else if (c == '\t') {
            sonuc += "\\t";
        } else if (c == '\n') {
            sonuc += "\\n";
        } else if (c == '\r') {
            sonuc += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            // Here c is below 0x80, so two hex digits suffice: ESC (0x1B) becomes "\x1B".
            sonuc.append({'\\', 'x', onaltilik[c >> 4], onaltilik[c & 0xF]});
        } else if ((c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F || c == 0x2028 ||
                   c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) {
            sonuc += "\\u";
            for (int kayma = 12; kayma >= 0; kayma -= 4) sonuc += onaltilik[(c >> kayma) & 0xF];
        } else {
            // Other code points are copied as their original bytes.
            sonuc.append(s.substr(static_cast<std::size_t>(bas), static_cast<std::size_t>(i - bas)));
        }
    }
    return sonuc;
}

}  // namespace metin
