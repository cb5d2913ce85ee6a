#include "platform_metinleri.h"

#include <QSysInfo>

namespace {
QString buyukHarfle(QString s) {
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}
}  // namespace

namespace platformMetni {

// Desktops differ in their file manager (Files, Dolphin, Thunar…), so the texts name its role.
QString dosyaYoneticisindeGoster() { return QStringLiteral("Dosya yöneticisinde göster"); }
QString dosyaYoneticisinde() { return QStringLiteral("dosya yöneticisinde"); }
QString dosyaYoneticisi() { return QStringLiteral("Dosya yöneticisi"); }

QString surumEki() {
    return " · " + buyukHarfle(QSysInfo::kernelType()) + " · " + QSysInfo::currentCpuArchitecture();
}

QString sistemAdi() {
    // The feedback sends the distribution's version (Debian's "12.8"), so the text names it.
    const QString tur = QSysInfo::productType();
    return tur.isEmpty() || tur == QLatin1String("unknown") ? QStringLiteral("Linux") : buyukHarfle(tur);
}

}  // namespace platformMetni
