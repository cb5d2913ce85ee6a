// The notice feed's JSON → the offers shown in the windows. Properties: every text shown is one
// clean line (no control character, no space or tab at either end) within its length in
// user-perceived characters; every link is an https URL with a host; at most eight notes.

#include "duyuru.h"
#include "ozellik.h"

#include <QByteArray>
#include <QString>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <cstddef>
#include <cstdint>

namespace {

int karakterSayisi(const QString& s) {
    QTextBoundaryFinder sinir(QTextBoundaryFinder::Grapheme, s);
    int n = 0;
    while (sinir.toNextBoundary() > 0) ++n;
    return n;
}

void satir(const QString& s, int enFazla) {
    for (QChar c : s) OZELLIK(c.unicode() >= 0x20, "metinde denetim karakteri");
    OZELLIK(!s.startsWith(' ') && !s.startsWith('\t') && !s.endsWith(' ') && !s.endsWith('\t'),
            "metnin başında ya da sonunda boşluk");
    OZELLIK(karakterSayisi(s) <= enFazla, "metin sınırından uzun");
}

void https(const QUrl& adres) {
    OZELLIK(adres.isValid() && adres.scheme() == "https" && !adres.host().isEmpty(), "bağlantı https değil");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    const auto t = Duyuru::teklifler(QByteArray(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boy)));
    if (!t) return 0;
    if (const auto& g = t->guncelleme) {
        OZELLIK(Duyuru::yeniMi(g->surum, Duyuru::surum()), "sunulan sürüm bu sürümden yeni değil");
        satir(g->surum, 20);
        satir(g->tarih, 20);
        OZELLIK(g->notlar.size() <= 8, "sekizden çok not");
        for (const QString& n : g->notlar) satir(n, 200);
        https(g->adres);
    }
    if (const auto& r = t->reklam) {
        satir(r->etiket, 20);
        satir(r->metin, 140);
        OZELLIK(!r->metin.isEmpty() || r->gorsel, "ne metni ne görseli olan sponsor satırı");
        https(r->adres);
        if (r->gorsel) https(*r->gorsel);
    }
    return 0;
}
