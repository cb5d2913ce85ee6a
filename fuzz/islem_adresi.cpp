// A zerdodervel: URL as the model takes it from the desktop (Uygulama::islemAdresi), with jobs
// that end as soon as they start, so the queue shows what each URL asked for. The input is the
// URL as written, where "@K" stands for the right key and "@D" for a folder holding a.txt,
// b.zip and "c d.7z" (the working folder too), so that the checks past the key are reached.
// Properties: a URL that is not ours or lacks the key queues nothing; every job an accepted URL
// queues names only absolute paths without NUL that exist, each one of the URL's own "p" values
// (to the byte, or its lexically normal form), no more than 500 of them.

#include "is.h"
#include "masaustu.h"
#include "ozellik.h"
#include "uygulama.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

// A path's bytes, and those of its lexically normal form without a trailing separator.
QSet<QByteArray> bicimleri(const QByteArray& yol) {
    std::string normal = std::filesystem::path(yol.toStdString()).lexically_normal().native();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return {yol, QByteArray(normal.data(), static_cast<qsizetype>(normal.size()))};
}

QTemporaryDir* ev = nullptr;   // HOME, the settings and the files; removed when the run ends
FreedesktopMasaustu masaustu;  // never reached: the jobs end before any after-action
Uygulama* uygulama = nullptr;
QByteArray anahtar, klasor;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication qt(*argc, *argv);
    ev = new QTemporaryDir();
    if (!ev->isValid()) std::abort();
    qputenv("HOME", ev->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (ev->path() + "/.config").toUtf8());
    QDir(ev->path()).mkpath("dosyalar");
    klasor = (ev->path() + "/dosyalar").toUtf8();
    for (const char* ad : {"a.txt", "b.zip", "c d.7z"}) {
        QFile f(QString::fromUtf8(klasor) + '/' + ad);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
    }
    if (::chdir(klasor.constData()) != 0) std::abort();
    uygulama = new Uygulama(ev->path() + "/.config", masaustu);
    uygulama->setAkis([](Is* is) -> Gorev {
        is->setDurum(IsDurumu::bitti);
        co_return;
    });
    anahtar = uygulama->eklentiAnahtari().toUtf8();
    if (anahtar.isEmpty()) std::abort();
    std::atexit([] {
        delete uygulama;
        delete ev;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    QByteArray metin(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boy));
    const bool anahtarli = metin.contains("@K");
    metin.replace("@K", anahtar).replace("@D", klasor);
    const QUrl adres = QUrl::fromEncoded(metin);
    uygulama->islemAdresi(adres);
    QCoreApplication::processEvents();

    QSet<QByteArray> istenen;
    for (const auto& [ad, deger] : QUrlQuery(adres).queryItems(QUrl::FullyEncoded))
        if (ad == "p") istenen.unite(bicimleri(QByteArray::fromPercentEncoding(deger.toLatin1())));
    const auto isler = uygulama->isler();
    if (adres.scheme() != "zerdodervel" || !anahtarli)
        OZELLIK(isler.isEmpty(), "bizim olmayan ya da anahtarsız bir adres iş açtı");
    for (Is* is : isler) {
        OZELLIK(is->ogeler.size() <= 500, "bir işte 500'den çok yol");
        for (const auto& yol : is->ogeler) {
            const std::string& s = yol.native();
            OZELLIK(!s.empty() && s.front() == '/', "göreli bir yol kabul edildi");
            OZELLIK(s.find('\0') == std::string::npos, "NUL içeren bir yol kabul edildi");
            struct stat durum {};
            OZELLIK(::lstat(s.c_str(), &durum) == 0, "olmayan bir yol kabul edildi");
            OZELLIK(istenen.contains(QByteArray(s.data(), static_cast<qsizetype>(s.size()))),
                    "adreste olmayan bir yol kabul edildi");
        }
    }
    uygulama->temizle();
    OZELLIK(uygulama->isler().isEmpty(), "biten işler temizlenemedi");
    return 0;
}
