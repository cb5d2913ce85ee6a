// The Nautilus plug-in's reading of the key file and its building of the request, on any file
// and any selection. Properties: the URL is printable ASCII within the length a program argument
// may have, and read back the way the application reads it (query items, percent-decoded to
// bytes) it gives the service, the key and, in order, the first paths, so many that the next one
// would not have fitted.

#include "finder_eklentisi.h"
#include "ozellik.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <string>
#include <vector>

namespace {

constexpr std::size_t enUzunAdres = 128 * 1024 - 1;

std::string anahtarDosyasi;  // where the plug-in looks for the key, in this run's own folder

void dosyaYaz(const std::string& icerik) {
    if (!g_file_set_contents(anahtarDosyasi.c_str(), icerik.data(), static_cast<gssize>(icerik.size()), nullptr))
        std::abort();
}

QByteArray bayt(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The plug-in finds its file under the user's configuration folder, which GLib reads once.
    // In memory where the system offers it: GLib syncs the file it replaces to the disk.
    g_autofree char* klasor = g_file_test("/dev/shm", G_FILE_TEST_IS_DIR)
                                  ? g_mkdtemp(g_strdup("/dev/shm/zerdo-eklenti-XXXXXX"))
                                  : g_dir_make_tmp("zerdo-eklenti-XXXXXX", nullptr);
    if (!klasor) std::abort();
    g_setenv("XDG_CONFIG_HOME", klasor, TRUE);
    const std::string ayarlar = std::string(klasor) + "/zerdo-arsiv";
    g_mkdir(ayarlar.c_str(), 0700);
    anahtarDosyasi = ayarlar + "/4KD7RWZ2MA.com.zerdo.dervel.ini";
    static std::string silinecek;
    silinecek = klasor;
    std::atexit([] {
        g_remove(anahtarDosyasi.c_str());
        g_rmdir((silinecek + "/zerdo-arsiv").c_str());
        g_rmdir(silinecek.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    FuzzedDataProvider girdi(veri, boy);
    dosyaYaz(girdi.ConsumeRandomLengthString(4096));
    const std::string anahtar = FinderEklentisi::anahtar();
    const std::string tur = girdi.ConsumeBool() ? "sikistir" : "cikar";
    std::vector<std::string> yollar;
    // Now and then one long path, so the cut at the URL's greatest length is reached.
    if (girdi.ConsumeIntegralInRange<int>(0, 15) == 0)
        yollar.push_back("/" + std::string(girdi.ConsumeIntegralInRange<std::size_t>(20'000, 70'000), 'a'));
    while (girdi.remaining_bytes() > 0) {
        yollar.push_back(girdi.ConsumeRandomLengthString(256));
        std::erase(yollar.back(), '\0');  // the file manager's paths are C strings
    }

    const std::string adres = FinderEklentisi::adres(tur, anahtar, yollar);
    OZELLIK(adres.size() <= enUzunAdres, "adres bir program argümanına sığmıyor");
    for (unsigned char c : adres) OZELLIK(c > 0x20 && c < 0x7f, "adreste ASCII dışı ya da boşluk karakteri");

    const QUrl url = QUrl::fromEncoded(bayt(adres), QUrl::StrictMode);
    OZELLIK(url.isValid() && url.scheme() == "zerdodervel", "adres geçerli bir zerdodervel: adresi değil");
    QList<QByteArray> turler, anahtarlar, okunan;
    for (const auto& [ad, deger] : QUrlQuery(url).queryItems(QUrl::FullyEncoded)) {
        const QByteArray b = QByteArray::fromPercentEncoding(deger.toLatin1());
        if (ad == "tur") turler << b;
        else if (ad == "k") anahtarlar << b;
        else if (ad == "p") okunan << b;
        else OZELLIK(false, "adreste bilinmeyen bir alan");
    }
    OZELLIK(turler == QList<QByteArray>{bayt(tur)}, "tür geri okunamadı");
    OZELLIK(anahtarlar == QList<QByteArray>{bayt(anahtar)}, "anahtar geri okunamadı");
    OZELLIK(static_cast<std::size_t>(okunan.size()) <= yollar.size(), "istenenden çok yol");
    for (qsizetype i = 0; i < okunan.size(); ++i)
        OZELLIK(okunan[i] == bayt(yollar[static_cast<std::size_t>(i)]), "yol geri okunamadı");
    if (static_cast<std::size_t>(okunan.size()) < yollar.size()) {
        const QByteArray sonraki = bayt(yollar[static_cast<std::size_t>(okunan.size())]).toPercentEncoding("/");
        OZELLIK(adres.size() + 3 + static_cast<std::size_t>(sonraki.size()) > enUzunAdres, "sığan bir yol bırakıldı");
    }
    return 0;
}
