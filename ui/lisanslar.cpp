#include "lisanslar.h"

#include "motor.h"

#include <QDir>
#include <QFileInfo>

namespace lisanslar {

QString klasor(const QString& programKlasoru) {
    const QDir program(programKlasoru);
    for (const QString& aday : {program.filePath(QStringLiteral("share/doc/zerdo-arsiv/Lisanslar")),
                                program.filePath(QStringLiteral("../../share/doc/zerdo-arsiv/Lisanslar"))})
        if (QFileInfo(aday).isDir()) return QDir::cleanPath(aday);
    return QStringLiteral(ZERDO_LISANSLAR);
}

bool paketliMotorMu(const QString& programKlasoru) {
    const auto& motor = Motor::yol();
    return motor && QFileInfo(QString::fromStdString(motor->string())).absolutePath() ==
                        QFileInfo(programKlasoru).absoluteFilePath();
}

}  // namespace lisanslar
