// 7zz's progress and error streams as the runner reads them: bytes in chunks cut anywhere.
// Properties: a progress figure is a fraction 0…1 read from a "N%" in its chunk; the error text
// kept stays within three times its bound and, while the stream fits twice the bound and draws
// nothing back with backspaces, is the stream itself.

#include "ozellik.h"
#include "sinirli_metin.h"
#include "surec.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool yuzdeVar(const std::string& parca) {
    for (std::size_t i = parca.find('%'); i != std::string::npos; i = parca.find('%', i + 1))
        if (i > 0 && parca[i - 1] >= '0' && parca[i - 1] <= '9') return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    FuzzedDataProvider girdi(veri, boy);
    // A small bound, so that the cut and its edges are reached with short inputs.
    const auto sinir = girdi.ConsumeIntegralInRange<std::size_t>(1, 48);
    SinirliMetin hata(sinir);
    std::string akis;
    while (girdi.remaining_bytes() > 0) {
        const std::string parca = girdi.ConsumeRandomLengthString(128);
        const auto oran = ilerlemeOku(parca);
        OZELLIK(!oran || (*oran >= 0.0 && *oran <= 1.0), "ilerleme 0 ile 1 arasında olmalı");
        OZELLIK(!oran || yuzdeVar(parca), "ilerleme yalnız bir \"N%\" içeren parçadan okunmalı");
        hata.ekle(parca);
        akis += parca;
    }
    const std::string metin = hata.metin();
    OZELLIK(metin.size() <= 3 * sinir, "saklanan hata metni sınırını aştı");
    if (akis.size() <= 2 * sinir && akis.find('\b') == std::string::npos)
        OZELLIK(metin == akis, "sınıra sığan akış olduğu gibi saklanmalı");
    return 0;
}
