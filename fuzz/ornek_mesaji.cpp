// The single-instance message: what a later launch sends the running instance. Two halves per
// input. Properties: any bytes the reader accepts are a message its encoder writes again and the
// reader reads back the same; and a request made of any kind, any absolute paths and any valid
// URLs comes back from the encoder through the reader as it was.

#include "dosya_adresi.h"
#include "istek.h"
#include "ozellik.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <QByteArray>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace {

// The same request as the receiving instance sees it: its kind, its paths byte for byte and its
// URLs as written. (QUrl's own comparison also weighs how a URL was parsed, and two URLs that
// read back to the same text may compare unequal.)
bool ayni(const Istek& a, const Istek& b) {
    if (a.tur != b.tur || a.yollar != b.yollar || a.adresler.size() != b.adresler.size()) return false;
    for (qsizetype i = 0; i < a.adresler.size(); ++i)
        if (a.adresler[i].toEncoded() != b.adresler[i].toEncoded()) return false;
    return true;
}

}  // namespace

// QDataStream reserves room for a list's whole count before reading it, and a forged count asks
// for gigabytes: the system grants them lazily or refuses, and Qt then carries on with an empty
// list either way. Here malloc refuses anything past 256 MiB, as a system short of memory does;
// AddressSanitizer would otherwise end the run or spend seconds on each such input.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:max_allocation_size_mb=256"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    FuzzedDataProvider girdi(veri, boy);
    const std::string ham = girdi.ConsumeRandomLengthString(boy);
    const QByteArray paket(ham.data(), static_cast<qsizetype>(ham.size()));
    if (const auto okunan = paketiCoz(paket)) {
        const auto yeniden = paketiCoz(paketle(*okunan));
        OZELLIK(yeniden && yeniden->has_value() == okunan->has_value() && (!*okunan || ayni(**yeniden, **okunan)),
                "okunan mesaj yazılıp yeniden okununca değişti");
    }

    if (!girdi.ConsumeBool()) {
        const auto bos = paketiCoz(paketle(std::nullopt));
        OZELLIK(bos && !*bos, "istek taşımayan mesaj geri okunamadı");
        return 0;
    }
    Istek istek;
    istek.tur = static_cast<Istek::Tur>(girdi.ConsumeIntegralInRange<int>(0, 2));
    while (girdi.remaining_bytes() > 0) {
        std::string metin = girdi.ConsumeRandomLengthString(512);
        if (girdi.ConsumeBool()) {
            // A local path: any bytes but NUL after the leading separator.
            std::erase(metin, '\0');
            istek.yollar.emplace_back("/" + metin);
            continue;
        }
        const QUrl adres = QUrl::fromEncoded(QByteArray(metin.data(), static_cast<qsizetype>(metin.size())));
        if (!adres.isValid()) continue;
        // A URL that names a local path is that path, as every reader of a request takes it.
        if (std::optional<std::filesystem::path> yol = yerelYol(adres))
            istek.yollar.push_back(std::move(*yol));
        else
            istek.adresler.append(adres);
    }
    const auto geri = paketiCoz(paketle(istek));
    OZELLIK(geri && *geri && ayni(**geri, istek), "istek mesajdan aynı çıkmadı");
    return 0;
}
