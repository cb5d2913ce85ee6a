#include "platform_metinleri.h"

#include <QFile>
#include <QStringList>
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

QString surumEki() { return " · " + buyukHarfle(QSysInfo::kernelType()) + " · " + QSysInfo::currentCpuArchitecture(); }

QString sistemAdi() {
    // The feedback sends the distribution's version (Debian's "12.8"), so the text names it.
    const QString tur = QSysInfo::productType();
    return tur.isEmpty() || tur == QLatin1String("unknown") ? QStringLiteral("Linux") : buyukHarfle(tur);
}

QString sistemSurumu() {
    QString surum = QSysInfo::productVersion();
    // Debian names only its major release; the point release is in /etc/debian_version.
    QFile debian(QStringLiteral("/etc/debian_version"));
    if (!surum.contains('.') && debian.open(QIODevice::ReadOnly)) {
        const QString satir = QString::fromUtf8(debian.readLine()).trimmed();
        if (satir.startsWith(surum + ".")) surum = satir;
    }
    const QStringList parcalar = surum.split('.', Qt::SkipEmptyParts);
    const QString ana = parcalar.value(0, QStringLiteral("0")), ara = parcalar.value(1, QStringLiteral("0"));
    return ana + "." + ara;
}

}  // namespace platformMetni
