#include "freedesktop_sag_tik.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using DosyaYoneticisi = FreedesktopSagTik::DosyaYoneticisi;

// Our files for Dolphin and Nemo, the same the package installs; their contents are built in
// (resource ":/sag-tik/<klasor>/<ad>").
struct EylemDosyasi {
    DosyaYoneticisi yonetici;
    const char* kaynak;  // folder under packaging/
    const char* klasor;  // under a data folder
    const char* ad;
};
constexpr EylemDosyasi eylemDosyalari[] = {
    {DosyaYoneticisi::dolphin, "dolphin", "kio/servicemenus", "zerdo-arsiv-sikistir.desktop"},
    {DosyaYoneticisi::dolphin, "dolphin", "kio/servicemenus", "zerdo-arsiv-cikar.desktop"},
    {DosyaYoneticisi::nemo, "nemo", "nemo/actions", "zerdo-arsiv-sikistir.nemo_action"},
    {DosyaYoneticisi::nemo, "nemo", "nemo/actions", "zerdo-arsiv-cikar.nemo_action"},
};

QString yolu(const QString& veri, const EylemDosyasi& d) {
    return veri + "/" + QLatin1String(d.klasor) + "/" + QLatin1String(d.ad);
}

// Dolphin runs service menus from the user's folder only when they are executable.
QFile::Permissions izinleri(const EylemDosyasi& d) {
    QFile::Permissions okunur = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (d.yonetici == DosyaYoneticisi::dolphin) okunur |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return okunur;
}

bool sistemdeVar(const QStringList& sistemVerisi, const EylemDosyasi& d) {
    for (const QString& veri : sistemVerisi)
        if (QFileInfo(yolu(veri, d)).isFile()) return true;
    return false;
}

// Anything at the path, a broken link included.
bool birSeyVar(const QString& yol) {
    struct stat durum {};
    return ::lstat(QFile::encodeName(yol).constData(), &durum) == 0;
}

// Writes the file under a temporary name, then links it to its own name, which fails if anything
// is there by then: nothing is ever replaced, and no half-written file ever carries our name.
void kur(const QString& hedef, const EylemDosyasi& d) {
    QFile kaynak(QStringLiteral(":/sag-tik/") + QLatin1String(d.kaynak) + "/" + QLatin1String(d.ad));
    if (!QDir().mkpath(QFileInfo(hedef).path()) || !kaynak.open(QIODevice::ReadOnly)) return;
    const QByteArray icerik = kaynak.readAll();
    const QString gecici = hedef + ".zerdo-yeni";
    QFile::remove(gecici);  // left over by an interrupted attempt: ours
    QFile dosya(gecici);
    if (dosya.open(QIODevice::WriteOnly | QIODevice::NewOnly) && dosya.write(icerik) == icerik.size() &&
        dosya.setPermissions(izinleri(d)) && dosya.flush()) {
        dosya.close();
        ::link(QFile::encodeName(gecici).constData(), QFile::encodeName(hedef).constData());
    }
    QFile::remove(gecici);
}

}  // namespace

FreedesktopSagTik::Yerler FreedesktopSagTik::ortamdan() {
    QStringList sistem = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    const QString kullanici = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    sistem.removeAll(kullanici);
    return {qEnvironmentVariable("XDG_CURRENT_DESKTOP"), QStringLiteral(ZERDO_NAUTILUS_KLASORU "/" ZERDO_NAUTILUS_MODUL_ADI),
            kullanici, sistem};
}

FreedesktopSagTik::DosyaYoneticisi FreedesktopSagTik::dosyaYoneticisi() const {
    for (const QString& ad : yerler_.masaustu.split(':', Qt::SkipEmptyParts)) {
        if (ad.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0) return DosyaYoneticisi::nautilus;
        if (ad.compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0) return DosyaYoneticisi::dolphin;
        if (ad.compare(QLatin1String("X-Cinnamon"), Qt::CaseInsensitive) == 0 ||
            ad.compare(QLatin1String("Cinnamon"), Qt::CaseInsensitive) == 0)
            return DosyaYoneticisi::nemo;
    }
    return DosyaYoneticisi::bilinmiyor;
}

bool FreedesktopSagTik::etkinMi() {
    const DosyaYoneticisi yonetici = dosyaYoneticisi();
    if (yonetici == DosyaYoneticisi::bilinmiyor) return false;
    if (yonetici == DosyaYoneticisi::nautilus) return QFileInfo(yerler_.nautilusModulu).isFile();
    for (const auto& d : eylemDosyalari) {
        if (d.yonetici != yonetici) continue;
        const QFileInfo kullanicinin(yolu(yerler_.kullaniciVerisi, d));
        const bool kullanicidaVar =
            kullanicinin.isFile() && (yonetici != DosyaYoneticisi::dolphin || kullanicinin.isExecutable());
        if (!kullanicidaVar && !sistemdeVar(yerler_.sistemVerisi, d)) return false;
    }
    return true;
}

void FreedesktopSagTik::etkinlestir(std::function<void(bool)> tamam) {
    // What cannot be written (a read-only home) stays missing; the state reported says so.
    for (const auto& d : eylemDosyalari) {
        const QString hedef = yolu(yerler_.kullaniciVerisi, d);
        if (!birSeyVar(hedef) && !sistemdeVar(yerler_.sistemVerisi, d)) kur(hedef, d);
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [this, tamam = std::move(tamam)] { tamam(etkinMi()); });
}

QString FreedesktopSagTik::ipucu() {
    switch (dosyaYoneticisi()) {
    case DosyaYoneticisi::nautilus:
        if (etkinMi()) return {};
        return QStringLiteral("Nautilus menüsü sistem genelinde kurulur: Zerdo Arşiv'i .deb paketiyle kurun "
                              "(sudo apt install ./zerdo-arsiv_*.deb), sonra Nautilus'u yeniden başlatın (nautilus -q).");
    case DosyaYoneticisi::bilinmiyor:
        return QStringLiteral("Bu masaüstünün dosya yöneticisine menü eklenemiyor; Nautilus, Dolphin ve Nemo desteklenir.");
    case DosyaYoneticisi::dolphin:
    case DosyaYoneticisi::nemo:
        return {};
    }
    return {};
}

SagTik& sagTik() {
    static FreedesktopSagTik tek(FreedesktopSagTik::ortamdan());
    return tek;
}
