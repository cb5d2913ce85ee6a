#include "baslat.h"

#include "baslatici_girdisi.h"
#include "bildirimler.h"
#include "duyuru.h"
#include "freedesktop_sag_tik.h"
#include "icerik_dokumu.h"
#include "is_haberleri.h"
#include "istek.h"
#include "masaustu.h"
#include "motor.h"
#include "pencereler.h"
#include "sinyaller.h"
#include "tek_ornek.h"
#include "temsilci.h"
#include "toplu.h"
#include "uygulama.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

namespace Baslat {

namespace {

void yaz(std::FILE* nereye, const QString& metin) { std::fputs(metin.toUtf8().constData(), nereye); }

// The battery is a program of its own beside this one; this process becomes it, with the same
// arguments, output and exit status.
int ozTest(char** argv) {
    std::error_code hata;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", hata).parent_path() / "zerdo-arsiv-oztest";
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "Öz sınama başlatılamadı: %s: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}

// The whole standard input; nothing when it cannot be read.
std::optional<std::string> girdiyiOku() {
    std::string girdi;
    char parca[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, parca, sizeof parca);
        if (n > 0)
            girdi.append(parca, static_cast<std::size_t>(n));
        else if (n == 0)
            return girdi;
        else if (errno != EINTR)
            return std::nullopt;
    }
}

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config), where the model keeps its
// stores.
QString ayarKlasoru() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

bool ekranVar() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

// A process told to stop (Ctrl+C, the session ending) stops its engine processes first, so that
// no 7zz goes on writing after us.
std::unique_ptr<Sinyaller> sinyalleriYakala(Temsilci& temsilci) {
    return std::make_unique<Sinyaller>([&temsilci](int sinyal) {
        if (!temsilci.durdur(128 + sinyal)) QCoreApplication::exit(128 + sinyal);
    });
}

// The archives of "--icine-bak ARŞİV…" as the bytes they were given in (a name need not be
// UTF-8): the arguments after the option, "--" once skipped, file: URIs taken as their paths,
// then with "--girdiden" the paths of standard input (`girdi`, read already).
std::vector<std::filesystem::path> icineBakilacaklar(int argc, char** argv, const std::optional<std::string>& girdi) {
    std::vector<std::filesystem::path> yollar;
    bool secenekler = true;
    for (int i = 2; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (secenekler && a == "--") {
            secenekler = false;
        } else if (secenekler && a == "--girdiden") {
            continue;
        } else if (a.starts_with("file:")) {
            yollar.emplace_back(QFile::encodeName(QUrl(QString::fromUtf8(a)).toLocalFile()).toStdString());
        } else if (!a.empty()) {
            yollar.emplace_back(a);
        }
    }
    if (girdi) std::ranges::move(nulIleAyrilmisYollar(*girdi), std::back_inserter(yollar));
    return yollar;
}

// Whether every platform that QT_QPA_PLATFORM names ("xcb", "wayland;xcb", "xcb:display=…")
// needs the display server that is missing: Qt would abort on starting.
bool ekranliPlatform(const QString& platformlar) {
    const auto adlar = platformlar.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return !adlar.isEmpty() && std::all_of(adlar.begin(), adlar.end(), [](const QString& p) {
        const QString ad = p.section(QLatin1Char(':'), 0, 0).trimmed();
        return ad == QLatin1String("xcb") || ad.startsWith(QLatin1String("wayland"));
    });
}

int topluCalistir(int& argc, char** argv, const Istek& istek) {
    // The user's own choice of platform wins, unless it needs the display that is not there.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool ekranli = ekranliPlatform(platform);
    if (ekranli)
        yaz(stderr, QStringLiteral("Zerdo Arşiv: QT_QPA_PLATFORM=%1 bir ekran istiyor, ekran yok; toplu kipte "
                                   "çalışılıyor.\n")
                        .arg(platform));
    if (platform.isEmpty() || ekranli) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    Uygulama model(ayarKlasoru());
    Toplu toplu(model);
    Temsilci temsilci(model, toplu);
    const auto sinyaller = sinyalleriYakala(temsilci);
    temsilci.istek(istek);
    temsilci.baslatildi();
    return uygulama.exec();
}

int masaustuCalistir(int& argc, char** argv, const std::optional<Istek>& istek, const Kurulum& kur) {
    QApplication uygulama(argc, argv);
    // The desktop entry's name: Wayland compositors match our windows to it (icon, dock, name).
    QGuiApplication::setDesktopFileName(QStringLiteral(ZERDO_KIMLIK));
    TekOrnek tekOrnek(QStringLiteral("zerdo-arsiv"));
    switch (tekOrnek.baslat(paketle(istek))) {
    case TekOrnek::Rol::iletildi:
        return 0;
    case TekOrnek::Rol::yanitYok:
        yaz(stderr, tekOrnek.hata() + '\n');
        return 1;
    case TekOrnek::Rol::yalniz:
        // Still useful on its own; only later launches will not find it.
        yaz(stderr, tekOrnek.hata() + '\n');
        break;
    case TekOrnek::Rol::birincil:
        break;
    }
    // The one desktop-services object: the model's after-actions, the views and the notifications.
    FreedesktopMasaustu masaustu;
    Uygulama model(ayarKlasoru());
    model.setMasaustu(&masaustu);
    Duyuru duyuru;
    FreedesktopSagTik sagTik(FreedesktopSagTik::ortamdan());
    Pencereler pencereler(model, sagTik);
    const std::unique_ptr<Sorucu> sorucu = kur({model, duyuru, sagTik, masaustu, pencereler});
    model.setSorucu(sorucu.get());
    Temsilci temsilci(model, pencereler, duyuru);
    QObject::connect(&tekOrnek, &TekOrnek::mesajGeldi, &temsilci, [&temsilci](const QByteArray& mesaj) {
        const auto gelen = paketiAc(mesaj);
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
    if (istek) temsilci.istek(*istek);
    temsilci.baslatildi();
    const int durum = uygulama.exec();
    model.setSorucu(nullptr);
    return durum;
}

}  // namespace

bool ozTestIstendi(int argc, const char* const* argv) {
    return std::any_of(argv, argv + argc, [](const char* arg) { return std::string_view(arg) == "--self-test"; });
}

int main(int argc, char** argv, const Kurulum& kur) {
    if (ozTestIstendi(argc, argv)) return ozTest(argv);

    // Bytes as the kernel gave them: read as text, a name that is not UTF-8 would be lost.
    const std::vector<std::string> argumanlar(argv + std::min(argc, 1), argv + argc);
    std::error_code yoksay;  // a working folder that is gone leaves only absolute paths usable
    std::optional<std::string> girdi;  // kept for the listing without a display, which reads paths itself
    const KomutSatiri komut =
        komutSatiriOku(argumanlar, std::filesystem::current_path(yoksay), [&girdi] { return girdi = girdiyiOku(); });
    if (!komut.hata.isEmpty()) {
        yaz(stderr, komut.hata + "\n\n" + kullanim());
        return 2;
    }
    // Without a display the contents are printed instead of shown.
    if (komut.istek && komut.istek->tur == Istek::Tur::icineBak && !ekranVar())
        return IcerikDokumu::yaz(icineBakilacaklar(argc, argv, girdi), stdout, stderr);
    // What a crash left half-written goes before any new work is recorded beside it.
    Motor::yarimKaydiBaslat();
    // Qt sees only the program's name: a file called "-style" is ours, not a Qt option.
    static int qtArgc = 1;
    if (!ekranVar()) {
        if (!komut.istek) {
            yaz(stdout, kullanim());
            return 0;
        }
        return topluCalistir(qtArgc, argv, *komut.istek);
    }
    return masaustuCalistir(qtArgc, argv, komut.istek, kur);
}

}  // namespace Baslat
