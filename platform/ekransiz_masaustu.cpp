/*
 * Backs the screenless desktop: trashing goes to copKutusu::tasi, and xdg-mime runs unawaited as a
 * child process that deletes itself once it finishes or fails to start.
 */
#include "masaustu.h"

#include "cop_kutusu.h"

#include <QCoreApplication>
#include <QProcess>

bool EkransizMasaustu::copeTasi(const std::filesystem::path& yol) { return copKutusu::tasi(yol).has_value(); }

void EkransizMasaustu::varsayilanAciciOl(const QStringList& mimeTurleri) {
    auto* xdg = new QProcess(QCoreApplication::instance());
    QObject::connect(xdg, &QProcess::finished, xdg, &QObject::deleteLater);
    // A program that cannot start never finishes: clean up on that error too.
    QObject::connect(xdg, &QProcess::errorOccurred, xdg, [xdg](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) xdg->deleteLater();
    });
    // Runs as "xdg-mime default <id>.desktop" followed by every MIME type, so all the types are
    // set in one call.
    xdg->start("xdg-mime", QStringList{"default", masaustuDosyasi} + mimeTurleri);
}
