#pragma once
// Unicode helpers on UTF-8 strings (ICU underneath), shared by the engine and the self-test.

#include <string>
#include <string_view>

namespace metin {
bool utf8Gecerli(std::string_view);
// The text with every byte sequence that is not UTF-8 replaced by U+FFFD: for showing bytes (a
// file name, 7zz's message) that need not be text.
std::string onar(std::string_view);
std::string kucukHarf(std::string_view);  // full Unicode lower case, locale-independent
bool nfcMi(std::string_view);
std::string nfc(std::string_view);
std::string nfd(std::string_view);
// `s` safe to print or show: a backslash, control characters (C0, DEL, C1), the line and
// paragraph separators, the characters that reorder text (bidirectional controls) and bytes that
// are no UTF-8 come out as escapes
// ("\\", "\t", "\x1B", "\u202E", "\xFF"), so a name can neither drive a terminal nor pass for
// another.
std::string gorunur(std::string_view s);
}  // namespace metin
