// 7zz's standard error as the engine turns it into the user's line (Motor::turkce) and tells a
// wrong password (Motor::parolaHatasiMi), on any bytes and any exit status. Properties: the line
// is one line of valid UTF-8 ending in a full stop; none of 7zz's own lines passes through (no
// input line longer than a name may be shown is in it); and no English words of the operating
// system stand in for a Turkish sentence.

#include "metin.h"
#include "motor.h"
#include "ozellik.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Code points in valid UTF-8; -1 when it is not valid UTF-8.
long karakterler(const std::string& s) {
    long n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t boy = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (boy == 0 || i + boy > s.size()) return -1;
        for (std::size_t k = 1; k < boy; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        i += boy;
    }
    return n;
}

std::string kirp(const std::string& s) {
    const auto bas = s.find_first_not_of(" \t\r");
    return bas == std::string::npos ? std::string() : s.substr(bas, s.find_last_not_of(" \t\r") - bas + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    FuzzedDataProvider girdi(veri, boy);
    const auto kod = girdi.ConsumeIntegral<std::int32_t>();
    const bool parcali = girdi.ConsumeBool();
    const std::string metin = girdi.ConsumeRemainingBytesAsString();

    Motor::parolaHatasiMi(metin);
    const std::string satir = Motor::turkce(metin, kod, parcali);
    OZELLIK(!satir.empty() && satir.back() == '.', "boş ya da noktayla bitmeyen ileti");
    OZELLIK(karakterler(satir) >= 0, "ileti geçerli UTF-8 değil");
    for (unsigned char c : satir) OZELLIK(c >= 0x20 && c != 0x7f, "iletide denetim karakteri");

    // A name is shown in at most 60 characters: a longer line of 7zz's in the message is 7zz
    // speaking to the user.
    for (std::size_t bas = 0; bas <= metin.size();) {
        std::size_t son = metin.find('\n', bas);
        if (son == std::string::npos) son = metin.size();
        const std::string s = kirp(metin.substr(bas, son - bas));
        if (karakterler(s) > 60) OZELLIK(satir.find(s) == std::string::npos, "7zz'nin bir satırı iletide");
        bas = son + 1;
    }
    // Unless 7zz's text holds them itself, as a name shown (escaped) may.
    const std::string gorunen = metin::gorunur(metin);
    for (int no = 1; no < 134; ++no) {
        const char* ingilizce = std::strerror(no);
        if (gorunen.find(ingilizce) == std::string::npos && metin.find(ingilizce) == std::string::npos)
            OZELLIK(satir.find(ingilizce) == std::string::npos, "iletide sistemin İngilizce sözleri");
    }
    return 0;
}
