#include "masaustu.h"

#include "dosya_adresi.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>
#include <QUrl>

namespace {
// A file manager that has not answered by then is not coming; the folder opens instead.
constexpr int dosyaYoneticisiSuresi = 5000;
}  // namespace

void FreedesktopMasaustu::goster(const std::vector<std::filesystem::path>& yollar) {
    if (yollar.empty()) return;
    // URIs spell names byte for byte, so one that is not UTF-8 is shown too.
    QStringList adresler;
    for (const auto& y : yollar) adresler << dosyaAdresi(y).toString(QUrl::FullyEncoded);
    auto istek = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                "org.freedesktop.FileManager1", "ShowItems");
    istek << adresler << QString();
    auto* izleyici = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(istek, dosyaYoneticisiSuresi),
                                                 QCoreApplication::instance());
    const QString klasor = dosyaAdresi(yollar.front().parent_path()).toString(QUrl::FullyEncoded);
    QObject::connect(izleyici, &QDBusPendingCallWatcher::finished, izleyici, [klasor](QDBusPendingCallWatcher* w) {
        // No file manager on the bus (or no bus at all): open the folder at least.
        if (w->isError()) QProcess::startDetached("xdg-open", {klasor});
        w->deleteLater();
    });
}
