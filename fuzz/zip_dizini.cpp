// The self-test's reader of a ZIP's central directory, on any file. Properties: it either throws
// std::runtime_error or returns names that are pieces of the file, no more of them than the file
// has room for (every directory entry takes at least 46 bytes).

#include "ozellik.h"
#include "oztest.h"

#include <sys/mman.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    // One file in memory, rewritten for each input; the reader opens it by name as any file.
    static const int dosya = ::memfd_create("zip", 0);
    static const std::string yol = "/proc/self/fd/" + std::to_string(dosya);
    if (::ftruncate(dosya, 0) != 0 || ::pwrite(dosya, veri, boy, 0) != static_cast<ssize_t>(boy)) std::abort();
    const std::string_view icerik(reinterpret_cast<const char*>(veri), boy);
    try {
        const auto adlar = OzTest::listele(yol);
        OZELLIK(adlar.size() <= boy / 46, "dosyaya sığmayacak kadar çok kayıt");
        for (const auto& ad : adlar) OZELLIK(icerik.find(ad) != std::string_view::npos, "ad dosyada yok");
    } catch (const std::runtime_error&) {
        // A damaged or cut file: the reader said so, as it must.
    }
    return 0;
}
