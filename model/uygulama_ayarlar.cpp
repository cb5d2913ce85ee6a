#include "uygulama.h"

#include <QDir>
#include <QFile>

// The suite's name keeps the team prefix it was first given: stores already written under it must
// keep loading and the file-manager extension reads it by this name.
const QString Uygulama::grup = QStringLiteral("4KD7RWZ2MA.com.zerdo.dervel");

namespace {

// The stores' folder inside the configuration folder, and the standard store's name in it.
const QString klasorAdi = QStringLiteral("/zerdo-arsiv");
const QString ayarDosyasiAdi = QStringLiteral("/com.zerdo.dervel.ini");

// The stores' folder, made if missing; returns the standard store's path in it.
QString ayarDosyasiHazirla(const QString& klasor) {
    QDir().mkpath(klasor);
    return klasor + ayarDosyasiAdi;
}

bool baglantiMi(const QString& yol) {
    std::error_code hata;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(yol.toStdString(), hata));
}

}  // namespace

Uygulama::Uygulama(const QString& ayarKlasoru, Masaustu& masaustu, QObject* ebeveyn)
    : KayitliAyarlar(ayarDosyasiHazirla(ayarKlasoru + klasorAdi), ebeveyn),
      ayarKlasoru_(ayarKlasoru + klasorAdi),
      masaustu_(&masaustu) {
    // A symbolic link at the suite's path is never followed either.
    if (!baglantiMi(grupDosyasi())) {
        // The suite is shared with the file-manager extension only: nobody else may read its key.
        QFile grupDosya(grupDosyasi());
        if (!grupDosya.exists() && grupDosya.open(QIODevice::WriteOnly)) grupDosya.close();
        grupDosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    akis_ = [this](Is* is) { return is->tur == IsTuru::sikistir ? calistirSikistir(is) : calistirCikar(is); };
}

Uygulama::~Uygulama() = default;

QString Uygulama::ayarDosyasi() const { return ayarKlasoru_ + ayarDosyasiAdi; }
QString Uygulama::grupDosyasi() const { return ayarKlasoru_ + "/" + grup + ".ini"; }
