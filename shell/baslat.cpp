#include "baslat.h"

#include "icerik_dokumu.h"
#include "istek.h"
#include "motor.h"

#include <unistd.h>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Baslat {

namespace {

void yaz(std::FILE* nereye, const QString& metin) { std::fputs(metin.toUtf8().constData(), nereye); }

// This process becomes the program `ad` beside its executable, with the same arguments,
// environment, output and exit status; `ne` names it in the message when it cannot start.
int yanindakineGec(const char* ad, char** argv, const char* ne) {
    const auto program = yanindaki(ad);
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "%s başlatılamadı: %s: %s\n", ne, program.c_str(), std::strerror(errno));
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
            // The command line was read already: a file URL here names a local path.
            if (auto yol = yazilanDosyaAdresi(std::string(a))) yollar.push_back(std::move(*yol));
        } else if (!a.empty()) {
            yollar.emplace_back(a);
        }
    }
    if (girdi) std::ranges::move(nulIleAyrilmisYollar(*girdi), std::back_inserter(yollar));
    return yollar;
}

// Whether every platform that QT_QPA_PLATFORM names ("xcb", "wayland;xcb", "xcb:display=…")
// needs the display server that is missing.
bool ekranliPlatform(const QString& platformlar) {
    const auto adlar = platformlar.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return !adlar.isEmpty() && std::all_of(adlar.begin(), adlar.end(), [](const QString& p) {
        const QString ad = p.section(QLatin1Char(':'), 0, 0).trimmed();
        return ad == QLatin1String("xcb") || ad.startsWith(QLatin1String("wayland"));
    });
}

}  // namespace

std::filesystem::path yanindaki(const char* ad) {
    std::error_code hata;
    return std::filesystem::read_symlink("/proc/self/exe", hata).parent_path() / ad;
}

bool ekranVar() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

int masaustuneGec(char** argv) { return yanindakineGec("zerdo-arsiv-masaustu", argv, "Masaüstü programı"); }

bool ozTestIstendi(int argc, const char* const* argv) {
    return std::any_of(argv, argv + argc, [](const char* arg) { return std::string_view(arg) == "--self-test"; });
}

std::variant<int, Calisma> karar(int argc, char** argv) {
    // The battery is a program of its own.
    if (ozTestIstendi(argc, argv)) return yanindakineGec("zerdo-arsiv-oztest", argv, "Öz sınama");

    // Bytes as the kernel gave them: read as text, a name that is not UTF-8 would be lost.
    const std::vector<std::string> argumanlar(argv + std::min(argc, 1), argv + argc);
    std::error_code yoksay;            // a working folder that is gone leaves only absolute paths usable
    std::optional<std::string> girdi;  // kept for the listing without a display, which reads paths itself
    KomutSatiri komut =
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
    if (!ekranVar() && !komut.istek) {
        yaz(stdout, kullanim());
        return 0;
    }
    return Calisma{ekranVar(), std::move(komut.istek)};  // a large selection is moved, not copied
}

void topluPlatformu() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (ekranliPlatform(platform))
        yaz(stderr, QStringLiteral("Zerdo Arşiv: QT_QPA_PLATFORM=%1 bir ekran istiyor, ekran yok; toplu kipte "
                                   "çalışılıyor.\n")
                        .arg(platform));
}

}  // namespace Baslat
