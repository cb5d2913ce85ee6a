// The desktop program: the composition root. The shell reads the command line; what is left to
// run is built here, each part once, after the QApplication, and handed down by reference. It is
// started by the program beside it (giris.cpp) when there is a display; started itself without
// one, it runs batch mode like that program.
#include "masaustu.h"
#include "baslat.h"
#include "baslatici_girdisi.h"
#include "bildirimler.h"
#include "calisma.h"
#include "duyuru.h"
#include "freedesktop_sag_tik.h"
#include "gorunumler.h"
#include "is_haberleri.h"
#include "istek.h"
#include "masaustu_temsilcisi.h"
#include "pencereler.h"
#include "sinyaller.h"
#include "sorucu.h"
#include "tek_ornek.h"
#include "uygulama.h"
#include "uzak_gorsel.h"

#include <sys/prctl.h>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace {

void hataYaz(const QString& metin) { std::fputs((metin + '\n').toUtf8().constData(), stderr); }

int masaustuCalistir(int& argc, char** argv, std::optional<Istek> istek) {
    QApplication uygulama(argc, argv);
    // The desktop entry's name: Wayland compositors match our windows to it (icon, dock, name).
    QGuiApplication::setDesktopFileName(QStringLiteral(ZERDO_KIMLIK));
    TekOrnek tekOrnek(QStringLiteral("zerdo-arsiv"));
    switch (tekOrnek.baslat(paketle(istek))) {
    case TekOrnek::Rol::iletildi: return 0;
    case TekOrnek::Rol::yanitYok: hataYaz(tekOrnek.hata()); return 1;
    case TekOrnek::Rol::yalniz:
        // Still useful on its own; only later launches will not find it.
        hataYaz(tekOrnek.hata());
        break;
    case TekOrnek::Rol::birincil: break;
    }
    // The one desktop-services object: the model's after-actions, the views and the notifications.
    FreedesktopMasaustu masaustu;
    Uygulama model(ayarKlasoru(), masaustu);
    Duyuru duyuru;
    GorselDeposu gorseller;
    // The menus start the program the desktop starts, beside this one.
    FreedesktopSagTik sagTik(
        FreedesktopSagTik::ortamdan(QString::fromStdString(Baslat::yanindaki("zerdo-arsiv").string())));
    Pencereler pencereler(model, sagTik);
    const std::unique_ptr<Sorucu> sorucu = gorunumleriBagla({model, duyuru, gorseller, sagTik, masaustu, pencereler});
    model.setSorucu(sorucu.get());
    MasaustuTemsilcisi temsilci(model, pencereler, duyuru);
    QObject::connect(&tekOrnek, &TekOrnek::mesajGeldi, &temsilci, [&temsilci](const QByteArray& mesaj) {
        const auto gelen = paketiCoz(mesaj);
        if (!gelen) return;  // not a launch of ours: dropped without harm
        if (*gelen)
            temsilci.istek(**gelen);
        else
            temsilci.yenidenAcildi();  // a plain launch while we run
    });
    const auto sinyaller = sinyalleriYakala(temsilci);
    // Jobs that end while the user is elsewhere, and the queue's progress, reach the desktop.
    Bildirimler bildirimler;
    BaslaticiGirdisi baslatici;
    IsHaberleri haberler(model, bildirimler, baslatici,
                         {[] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
                          [&masaustu](const std::filesystem::path& yol) { masaustu.goster({yol}); },
                          [&pencereler] { pencereler.ilerlemeGoster(); }});
    temsilci.baslatiliyor();
    if (istek) temsilci.istek(std::move(*istek));
    temsilci.baslatildi();
    const int durum = uygulama.exec();
    model.setSorucu(nullptr);
    return durum;
}

}  // namespace

int main(int argc, char** argv) {
    // The process keeps the name it was started by in process lists (ps, pgrep -x, top): the one
    // the user started is zerdo-arsiv, which became this program.
    ::prctl(PR_SET_NAME, "zerdo-arsiv");
    auto karar = Baslat::karar(argc, argv);
    if (const int* durum = std::get_if<int>(&karar)) return *durum;
    auto& calisma = std::get<Baslat::Calisma>(karar);
    // Qt sees only the program's name: a file called "-style" is ours, not a Qt option.
    static int qtArgc = 1;
    // The request is moved on: a large selection is not copied.
    return calisma.ekranli ? masaustuCalistir(qtArgc, argv, std::move(calisma.istek))
                           : topluCalistir(qtArgc, argv, std::move(*calisma.istek));
}
