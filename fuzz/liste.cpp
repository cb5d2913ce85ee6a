// 7zz's technical listing as the engine reads it (ListeOkuyucu): any bytes, cut into chunks
// anywhere, under small limits so that every cut is reached. Properties: every path kept is the
// value of a whole "Path = " line that 7zz printed after its last separator line (nothing an
// archive comment forges before it, nothing pieced together); the limits hold; and the result
// does not depend on where the chunks were cut.

#include "liste_okuyucu.h"
#include "ozellik.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

ArsivListesi oku(const std::string& akis, const ListeSinirlari& sinirlar, bool basliksiz, std::uint32_t tohum) {
    ListeOkuyucu okuyucu(sinirlar, basliksiz);
    for (std::size_t i = 0; i < akis.size();) {
        std::size_t n = akis.size() - i;
        if (tohum != 0) {
            tohum = tohum * 1103515245u + 12345u;
            n = std::min<std::size_t>(n, 1 + (tohum >> 16) % 64);
        }
        okuyucu.ekle(std::string_view(akis).substr(i, n));
        i += n;
    }
    return okuyucu.bitir();
}

bool ayni(const ArsivListesi& a, const ArsivListesi& b) {
    if (a.adlar != b.adlar || a.girdiler.size() != b.girdiler.size() || a.bicim != b.bicim || a.akistan != b.akistan ||
        a.kati != b.kati || a.adlarGizli != b.adlarGizli || a.parolali != b.parolali ||
        a.toplamGirdi != b.toplamGirdi || a.toplamBoyut != b.toplamBoyut)
        return false;
    for (std::size_t i = 0; i < a.girdiler.size(); ++i) {
        const ArsivGirdisi &x = a.girdiler[i], &y = b.girdiler[i];
        if (x.adBasi != y.adBasi || x.adBoyu != y.adBoyu || x.boyut != y.boyut || x.sikismis != y.sikismis ||
            x.degistirilme != y.degistirilme || x.klasor != y.klasor || x.bag != y.bag || x.parolali != y.parolali)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    FuzzedDataProvider girdi(veri, boy);
    ListeSinirlari sinirlar;
    sinirlar.enCokGirdi = girdi.ConsumeIntegralInRange<std::size_t>(1, 64);
    sinirlar.enCokAdBayti = girdi.ConsumeIntegralInRange<std::size_t>(1, 4096);
    // Never shorter than the lines whose whole text has a meaning ("Enter password", the
    // separators): a line past the bound is read for what its beginning says.
    sinirlar.enUzunSatir = girdi.ConsumeIntegralInRange<std::size_t>(16, 4096);
    const bool basliksiz = girdi.ConsumeBool();
    const auto tohum = girdi.ConsumeIntegral<std::uint32_t>();
    const std::string akis = girdi.ConsumeRemainingBytesAsString();

    const ArsivListesi tek = oku(akis, sinirlar, basliksiz, 0);
    const ArsivListesi parcali = oku(akis, sinirlar, basliksiz, tohum | 1);
    OZELLIK(ayni(tek, parcali), "sonuç parçaların nerede kesildiğine bağlı");

    OZELLIK(tek.girdiler.size() <= sinirlar.enCokGirdi, "girdi sınırı aşıldı");
    OZELLIK(tek.adlar.size() <= sinirlar.enCokAdBayti, "ad baytı sınırı aşıldı");
    OZELLIK(tek.toplamGirdi >= tek.girdiler.size(), "sayılandan çok girdi tutuldu");
    // The entries' block: after the last separator line, or the whole text without a header.
    std::size_t bas = 0;
    if (!basliksiz) {
        const std::size_t ayrac = ("\n" + akis).rfind("\n----------\n");
        OZELLIK(tek.girdiler.empty() || ayrac != std::string::npos, "ayraç satırı olmadan girdi");
        bas = ayrac == std::string::npos ? akis.size() : ayrac + 10;
    }
    const std::string blok = "\n" + akis.substr(bas) + "\n";
    for (const ArsivGirdisi& g : tek.girdiler) {
        OZELLIK(static_cast<std::size_t>(g.adBasi) + g.adBoyu <= tek.adlar.size(), "ad, adların dışında");
        const std::string satir = "\nPath = " + std::string(tek.ad(g)) + "\n";
        OZELLIK(blok.find(satir) != std::string::npos, "7zz'nin yazmadığı bir yol");
    }
    return 0;
}
