#include "freedesktop_sag_tik.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

namespace {

using DosyaYoneticisi = FreedesktopSagTik::DosyaYoneticisi;

// Our files for Dolphin and Nemo, the same the package installs; their contents are built in
// (resource ":/sag-tik/<klasor>/<ad>").
struct EylemDosyasi {
    DosyaYoneticisi yonetici;
    const char* kaynak;  // folder under packaging/
    const char* klasor;  // under a data folder
    const char* ad;
};
constexpr EylemDosyasi eylemDosyalari[] = {
    {DosyaYoneticisi::dolphin, "dolphin", "kio/servicemenus", "zerdo-arsiv-sikistir.desktop"},
    {DosyaYoneticisi::dolphin, "dolphin", "kio/servicemenus", "zerdo-arsiv-cikar.desktop"},
    {DosyaYoneticisi::dolphin, "dolphin", "kio/servicemenus", "zerdo-arsiv-icine-bak.desktop"},
    {DosyaYoneticisi::nemo, "nemo", "nemo/actions", "zerdo-arsiv-sikistir.nemo_action"},
    {DosyaYoneticisi::nemo, "nemo", "nemo/actions", "zerdo-arsiv-cikar.nemo_action"},
    {DosyaYoneticisi::nemo, "nemo", "nemo/actions", "zerdo-arsiv-icine-bak.nemo_action"},
};

// The menus' picture, under the name both files give it, where icon themes are looked up.
const QString simge = QStringLiteral("icons/hicolor/symbolic/apps/zerdo-arsiv-menu-simge-symbolic.svg");
const QByteArray paketlenenProgram = "zerdo-arsiv";

QString yolu(const QString& veri, const EylemDosyasi& d) {
    return veri + "/" + QLatin1String(d.klasor) + "/" + QLatin1String(d.ad);
}

QByteArray okunan(const QString& yol) {
    QFile dosya(yol);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}

QByteArray paketteki(const EylemDosyasi& d) {
    return okunan(QStringLiteral(":/sag-tik/") + QLatin1String(d.kaynak) + "/" + QLatin1String(d.ad));
}

// The packaged text with `program` where it starts the program: Exec (in double quotes, for a
// path with spaces), TryExec and Nemo's Dependencies.
QByteArray uyarla(const QByteArray& metin, const QString& program) {
    const QByteArray yol = QFile::encodeName(program);
    if (yol == paketlenenProgram) return metin;
    QList<QByteArray> satirlar = metin.split('\n');
    for (QByteArray& satir : satirlar) {
        if (satir.startsWith("Exec=" + paketlenenProgram + ' '))
            satir = "Exec=\"" + yol + "\"" + satir.mid(5 + paketlenenProgram.size());
        else if (satir == "TryExec=" + paketlenenProgram)
            satir = "TryExec=" + yol;
        else if (satir == "Dependencies=" + paketlenenProgram + ';')
            satir = "Dependencies=" + yol + ';';
    }
    return satirlar.join('\n');
}

// Whether a program can stand in those lines as it is: nothing in its path that the desktop entry
// syntax (inside double quotes) or Nemo's lists would read as something else.
bool yazilabilirMi(const QString& program) {
    if (program.isEmpty()) return false;
    for (const QChar c : program)
        if (c == '"' || c == '`' || c == '$' || c == '\\' || c == ';' || c == '%' || c < QChar(' ')) return false;
    return true;
}

// The program a menu file makes its entries depend on (Dolphin's TryExec, Nemo's first
// Dependencies); empty when it names none.
QString adlananProgram(const QByteArray& metin) {
    for (const QByteArray& satir : metin.split('\n')) {
        if (satir.startsWith("TryExec=")) return QFile::decodeName(satir.mid(8).trimmed());
        if (satir.startsWith("Dependencies=")) return QFile::decodeName(satir.mid(13).split(';').front().trimmed());
    }
    return {};
}

// As the file managers look: an absolute path must be an executable file, a name must be on PATH.
bool bulunurMu(const QString& program) {
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo bilgi(program);
        return bilgi.isFile() && bilgi.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Whether the file manager would offer the entries of the file at `yol`: Dolphin runs a user's
// file only when it is executable, and both hide entries whose program cannot be found.
bool calisirMi(const QString& yol, const EylemDosyasi& d, bool kullanicinin) {
    const QFileInfo bilgi(yol);
    if (!bilgi.isFile()) return false;
    if (kullanicinin && d.yonetici == DosyaYoneticisi::dolphin && !bilgi.isExecutable()) return false;
    const QString program = adlananProgram(okunan(yol));
    return program.isEmpty() || bulunurMu(program);
}

// Whether the file at `yol` is exactly what we write for the program it names: ours to mend.
bool bizimMi(const QString& yol, const EylemDosyasi& d) {
    const QByteArray metin = okunan(yol);
    const QString program = adlananProgram(metin);
    return !program.isEmpty() && metin == uyarla(paketteki(d), program);
}

bool sistemdeCalisir(const QStringList& sistemVerisi, const EylemDosyasi& d) {
    for (const QString& veri : sistemVerisi)
        if (calisirMi(yolu(veri, d), d, false)) return true;
    return false;
}

// Anything at the path, a broken link included.
bool birSeyVar(const QString& yol) {
    struct stat durum {};
    return ::lstat(QFile::encodeName(yol).constData(), &durum) == 0;
}

// Dolphin runs service menus from the user's folder only when they are executable.
QFile::Permissions izinleri(bool calistirilabilir) {
    QFile::Permissions izin = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (calistirilabilir) izin |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return izin;
}

// Writes the file under a temporary name, then gives it its own name: by a link, which fails if
// anything is there by then, so nothing is ever replaced; or, with `yerine` (a file of ours that
// must be mended), by renaming over it. No half-written file ever carries the name.
void kur(const QString& hedef, const QByteArray& icerik, QFile::Permissions izin, bool yerine) {
    if (!QDir().mkpath(QFileInfo(hedef).path())) return;
    const QString gecici = hedef + ".zerdo-yeni";
    QFile::remove(gecici);  // left over by an interrupted attempt: ours
    QFile dosya(gecici);
    if (dosya.open(QIODevice::WriteOnly | QIODevice::NewOnly) && dosya.write(icerik) == icerik.size() &&
        dosya.setPermissions(izin) && dosya.flush()) {
        dosya.close();
        const QByteArray eski = QFile::encodeName(gecici), yeni = QFile::encodeName(hedef);
        // A failure leaves whatever was there; the state reported afterwards tells.
        const int sonuc =
            yerine ? ::rename(eski.constData(), yeni.constData()) : ::link(eski.constData(), yeni.constData());
        static_cast<void>(sonuc);
    }
    QFile::remove(gecici);
}

}  // namespace

FreedesktopSagTik::Yerler FreedesktopSagTik::ortamdan(const QString& program) {
    QStringList sistem = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    const QString kullanici = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    sistem.removeAll(kullanici);
    // The menus start the program: by its name when PATH leads to it, else by its path.
    const QString bu =
        QFileInfo(program.isEmpty() ? QCoreApplication::applicationFilePath() : program).canonicalFilePath();
    const QString yoldaki = QStandardPaths::findExecutable(QString::fromLatin1(paketlenenProgram));
    const QString baslatilan = !yoldaki.isEmpty() && QFileInfo(yoldaki).canonicalFilePath() == bu
                                   ? QString::fromLatin1(paketlenenProgram)
                                   : bu;
    return {qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
            QStringLiteral(ZERDO_NAUTILUS_KLASORU "/" ZERDO_NAUTILUS_MODUL_ADI), kullanici, sistem, baslatilan};
}

FreedesktopSagTik::DosyaYoneticisi FreedesktopSagTik::dosyaYoneticisi() const {
    for (const QString& ad : yerler_.masaustu.split(':', Qt::SkipEmptyParts)) {
        if (ad.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0) return DosyaYoneticisi::nautilus;
        if (ad.compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0) return DosyaYoneticisi::dolphin;
        if (ad.compare(QLatin1String("X-Cinnamon"), Qt::CaseInsensitive) == 0 ||
            ad.compare(QLatin1String("Cinnamon"), Qt::CaseInsensitive) == 0)
            return DosyaYoneticisi::nemo;
    }
    return DosyaYoneticisi::bilinmiyor;
}

bool FreedesktopSagTik::etkinMi() {
    const DosyaYoneticisi yonetici = dosyaYoneticisi();
    if (yonetici == DosyaYoneticisi::bilinmiyor) return false;
    if (yonetici == DosyaYoneticisi::nautilus) return QFileInfo(yerler_.nautilusModulu).isFile();
    for (const auto& d : eylemDosyalari) {
        if (d.yonetici != yonetici) continue;
        if (!calisirMi(yolu(yerler_.kullaniciVerisi, d), d, true) && !sistemdeCalisir(yerler_.sistemVerisi, d))
            return false;
    }
    return true;
}

bool FreedesktopSagTik::etkinlestirilebilirMi() {
    const DosyaYoneticisi yonetici = dosyaYoneticisi();
    return yonetici == DosyaYoneticisi::dolphin || yonetici == DosyaYoneticisi::nemo;
}

void FreedesktopSagTik::etkinlestir(std::function<void(bool)> tamam) {
    // What cannot be written (a read-only home, a program path the files cannot name) stays
    // missing; the state reported says so.
    if (etkinlestirilebilirMi() && yazilabilirMi(yerler_.program)) {
        bool bizimVar = false;
        for (const auto& d : eylemDosyalari) {
            const QString hedef = yolu(yerler_.kullaniciVerisi, d);
            const QByteArray icerik = uyarla(paketteki(d), yerler_.program);
            const QFile::Permissions izin = izinleri(d.yonetici == DosyaYoneticisi::dolphin);
            if (birSeyVar(hedef)) {
                // Ours but not working (installed without the executable bit, naming a program
                // that moved): made to work. The user's own file stays as it is.
                if (bizimMi(hedef, d) && !calisirMi(hedef, d, true)) kur(hedef, icerik, izin, true);
            } else if (!sistemdeCalisir(yerler_.sistemVerisi, d)) {
                kur(hedef, icerik, izin, false);
            }
            bizimVar = bizimVar || bizimMi(hedef, d);
        }
        // The icon the files name, where the icon theme finds it, unless a system folder has it.
        bool simgeVar = birSeyVar(yerler_.kullaniciVerisi + "/" + simge);
        for (const QString& veri : yerler_.sistemVerisi) simgeVar = simgeVar || QFileInfo(veri + "/" + simge).isFile();
        if (bizimVar && !simgeVar)
            kur(yerler_.kullaniciVerisi + "/" + simge, okunan(QStringLiteral(":/sag-tik/menu-simge.svg")),
                izinleri(false), false);
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [this, tamam = std::move(tamam)] { tamam(etkinMi()); });
}

QString FreedesktopSagTik::ipucu() {
    switch (dosyaYoneticisi()) {
    case DosyaYoneticisi::nautilus:
        if (etkinMi()) return {};
        return QStringLiteral(
            "Nautilus menüsü sistem genelinde kurulur: Zerdo Arşiv'i .deb paketiyle kurun "
            "(sudo apt install ./zerdo-arsiv_*.deb), sonra Nautilus'u yeniden başlatın (nautilus -q).");
    case DosyaYoneticisi::bilinmiyor:
        return QStringLiteral(
            "Bu masaüstünün dosya yöneticisine menü eklenemiyor; Nautilus, Dolphin ve Nemo desteklenir.");
    case DosyaYoneticisi::dolphin:
    case DosyaYoneticisi::nemo: return {};
    }
    return {};
}
