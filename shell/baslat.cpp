#include "baslat.h"

#include "istek.h"
#include "oztest.h"
#include "sinyaller.h"
#include "tek_ornek.h"
#include "temsilci.h"
#include "toplu.h"
#include "uygulama.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <iostream>
#include <string_view>
#include <thread>

namespace Baslat {

namespace {

std::function<std::unique_ptr<Sorucu>()>& sorucuUretici() {
    static std::function<std::unique_ptr<Sorucu>()> uretici;
    return uretici;
}

int ozTest() {
    // The battery runs on a worker while this thread waits; it never needs this thread.
    std::int32_t durum = 1;
    std::thread isci([&durum] { durum = OzTest::calistir(); });
    isci.join();
    return durum;
}

bool ekranVar() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

// A process told to stop (Ctrl+C, the session ending) stops its engine processes first, so that
// no 7zz goes on writing after us.
std::unique_ptr<Sinyaller> sinyalleriYakala(Temsilci& temsilci) {
    return std::make_unique<Sinyaller>([&temsilci](int sinyal) {
        temsilci.islemleriDurdur();
        QCoreApplication::exit(128 + sinyal);
    });
}

int topluCalistir(int& argc, char** argv, const Istek& istek) {
    // The user's own choice of platform wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    Toplu toplu;
    Temsilci temsilci(&toplu);
    const auto sinyaller = sinyalleriYakala(temsilci);
    temsilci.istek(istek);
    temsilci.baslatildi();
    return uygulama.exec();
}

int masaustuCalistir(int& argc, char** argv, const std::optional<Istek>& istek) {
    QApplication uygulama(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zerdo-arsiv"));
    TekOrnek tekOrnek(QStringLiteral("zerdo-arsiv"));
    switch (tekOrnek.baslat(paketle(istek))) {
    case TekOrnek::Rol::iletildi:
        return 0;
    case TekOrnek::Rol::yanitYok:
        std::cerr << tekOrnek.hata().toStdString() << std::endl;
        return 1;
    case TekOrnek::Rol::yalniz:
        // Still useful on its own; only later launches will not find it.
        std::cerr << tekOrnek.hata().toStdString() << std::endl;
        break;
    case TekOrnek::Rol::birincil:
        break;
    }
    const std::unique_ptr<Sorucu> sorucu = sorucuUretici() ? sorucuUretici()() : nullptr;
    Uygulama::shared().setSorucu(sorucu.get());
    Temsilci temsilci;
    QObject::connect(&tekOrnek, &TekOrnek::mesajGeldi, &temsilci, [&temsilci](const QByteArray& mesaj) {
        const auto gelen = paketiAc(mesaj);
        if (!gelen) return;  // not a launch of ours: dropped without harm
        if (*gelen)
            temsilci.istek(**gelen);
        else
            temsilci.yenidenAcildi();  // a plain launch while we run
    });
    const auto sinyaller = sinyalleriYakala(temsilci);
    temsilci.baslatiliyor();
    if (istek) temsilci.istek(*istek);
    temsilci.baslatildi();
    const int durum = uygulama.exec();
    Uygulama::shared().setSorucu(nullptr);
    return durum;
}

}  // namespace

void sorucuKaydet(std::function<std::unique_ptr<Sorucu>()> uretici) { sorucuUretici() = std::move(uretici); }

int main(int argc, char** argv) {
    bool ozTestMi = false;
    for (int i = 0; i < argc; ++i) ozTestMi = ozTestMi || std::string_view(argv[i]) == "--self-test";
    if (ozTestMi) return ozTest();

    QStringList argumanlar;
    for (int i = 1; i < argc; ++i) argumanlar.append(QFile::decodeName(argv[i]));
    const KomutSatiri komut = komutSatiriOku(argumanlar, QDir::currentPath());
    if (!komut.hata.isEmpty()) {
        std::cerr << komut.hata.toStdString() << "\n\n" << kullanim().toStdString();
        return 2;
    }
    // Qt sees only the program's name: a file called "-style" is ours, not a Qt option.
    static int qtArgc = 1;
    if (!ekranVar()) {
        if (!komut.istek) {
            std::cout << kullanim().toStdString();
            return 0;
        }
        return topluCalistir(qtArgc, argv, *komut.istek);
    }
    return masaustuCalistir(qtArgc, argv, komut.istek);
}

}  // namespace Baslat
