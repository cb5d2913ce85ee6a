#include "masaustu.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QUrl>

bool FreedesktopMasaustu::copeTasi(const std::filesystem::path& yol) {
    return QFile::moveToTrash(QString::fromStdString(yol.string()));
}

void FreedesktopMasaustu::goster(const std::vector<std::filesystem::path>& yollar) {
    if (yollar.empty()) return;
    QStringList adresler;
    for (const auto& y : yollar) adresler << QUrl::fromLocalFile(QString::fromStdString(y.string())).toString();
    auto istek = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                "org.freedesktop.FileManager1", "ShowItems");
    istek << adresler << QString();
    auto cevap = QDBusConnection::sessionBus().call(istek, QDBus::Block, 5000);
    if (cevap.type() != QDBusMessage::ErrorMessage) return;
    // No file manager on the bus: open the folder at least.
    QProcess::startDetached("xdg-open", {QString::fromStdString(yollar.front().parent_path().string())});
}

bool FreedesktopMasaustu::varsayilanAciciOl(const QStringList& mimeTurleri) {
    QProcess xdg;
    xdg.start("xdg-mime", QStringList{"default", masaustuDosyasi} + mimeTurleri);
    return xdg.waitForFinished(10000) && xdg.exitStatus() == QProcess::NormalExit && xdg.exitCode() == 0;
}
