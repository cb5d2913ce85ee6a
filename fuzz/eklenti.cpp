// The Nautilus plug-in's hand-off, on any selection: the list it writes to the program's standard
// input, read by the program's own reader of "--girdiden". Property: the program gets the very
// paths the file manager selected (as GIO gives them: absolute, canonical, any bytes but NUL),
// all of them, in order, and asks for nothing else.

#include "nautilus_eklentisi.h"
// GIO before Qt: Qt's "signals" keyword would break GIO's headers.
#include "istek.h"
#include "ozellik.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    FuzzedDataProvider girdi(veri, boy);
    const bool sikistir = girdi.ConsumeBool();
    const char* servis = sikistir ? "--servis-sikistir" : "--servis-ac";
    std::vector<std::string> yollar;
    while (girdi.remaining_bytes() > 0) {
        std::string ham = girdi.ConsumeRandomLengthString(256);
        std::erase(ham, '\0');  // the file manager's paths are C strings
        // A selected item's path as the plug-in reads it from its location. One leading slash: GIO
        // keeps POSIX's "//" at the start, which no file manager's location has.
        ham.erase(0, ham.find_first_not_of('/'));
        g_autoptr(GFile) konum = g_file_new_for_path(("/" + ham).c_str());
        g_autofree char* yol = g_file_get_path(konum);
        yollar.emplace_back(yol);
    }

    const std::string liste = NautilusEklentisi::girdi(yollar);
    const KomutSatiri okunan = komutSatiriOku({servis, "--girdiden"}, "/nerede/olursa",
                                              [&liste] { return std::optional<std::string>(liste); });
    OZELLIK(okunan.hata.isEmpty(), "program eklentinin listesini geri çevirdi");
    OZELLIK(okunan.istek.has_value(), "listeden istek çıkmadı");
    OZELLIK(okunan.istek->tur == (sikistir ? Istek::Tur::sikistirServisi : Istek::Tur::cikarServisi),
            "servis geri okunamadı");
    OZELLIK(okunan.istek->yollar.size() == yollar.size() && okunan.istek->adresler.isEmpty(), "yol sayısı değişti");
    for (std::size_t i = 0; i < yollar.size(); ++i)
        OZELLIK(okunan.istek->yollar[i].native() == yollar[i], "yol bayt bayt geri okunamadı");
    return 0;
}
