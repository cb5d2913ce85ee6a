#pragma once
// Unicode helpers on UTF-8 strings (ICU underneath), shared by the engine and the self-test.

#include <string>
#include <string_view>

namespace metin {
bool utf8Gecerli(std::string_view);
std::string kucukHarf(std::string_view);  // full Unicode lower case, locale-independent
bool nfcMi(std::string_view);
std::string nfc(std::string_view);
std::string nfd(std::string_view);
}  // namespace metin
