#include "calisma.h"

#include "baslat.h"
#include "masaustu.h"
#include "sinyaller.h"
#include "temsilci.h"
#include "toplu.h"
#include "uygulama.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <utility>

QString ayarKlasoru() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

std::unique_ptr<Sinyaller> sinyalleriYakala(Temsilci& temsilci) {
    return std::make_unique<Sinyaller>([&temsilci](int sinyal) {
        if (!temsilci.durdur(128 + sinyal)) QCoreApplication::exit(128 + sinyal);
    });
}

int topluCalistir(int& argc, char** argv, Istek istek) {
    Baslat::topluPlatformu();
    // Nothing is drawn in batch mode: no display platform, no fonts, no widgets to load. Nor is
    // GLib's event loop needed, which only a desktop toolkit shares: Qt's own does less on each
    // wake-up, and a run of many small jobs wakes it once per job. Asked for while the loop is
    // made only, so that no program we start inherits the request.
    const bool bizIstedik = qEnvironmentVariableIsEmpty("QT_NO_GLIB");
    if (bizIstedik) qputenv("QT_NO_GLIB", "1");
    QCoreApplication uygulama(argc, argv);
    if (bizIstedik) qunsetenv("QT_NO_GLIB");
    EkransizMasaustu masaustu;
    Uygulama model(ayarKlasoru(), masaustu);
    Toplu toplu(model);
    const auto sinyaller = sinyalleriYakala(toplu);
    toplu.istek(std::move(istek));
    toplu.baslatildi();
    return uygulama.exec();
}
