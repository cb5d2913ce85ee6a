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
    // Nothing is drawn in batch mode: no display platform, no fonts, no widgets to load.
    QCoreApplication uygulama(argc, argv);
    EkransizMasaustu masaustu;
    Uygulama model(ayarKlasoru(), masaustu);
    Toplu toplu(model);
    const auto sinyaller = sinyalleriYakala(toplu);
    toplu.istek(std::move(istek));
    toplu.baslatildi();
    return uygulama.exec();
}
