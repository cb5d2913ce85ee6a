// The settings file as the model loads it, whatever a hand or another program left in it.
// Properties: loading never writes the file; every value loaded, written back by the store and
// loaded again from another copy of the file, comes back the same (what the store writes, it
// reads).

#include "masaustu.h"
#include "ozellik.h"
#include "uygulama.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* ev = nullptr;   // HOME and every store of the run; removed when the run ends
FreedesktopMasaustu masaustu;  // the settings never reach it

QString dosyaYaz(const QString& klasor, const QByteArray& icerik) {
    QDir().mkpath(klasor + "/zerdo-arsiv");
    const QString yol = klasor + "/zerdo-arsiv/com.zerdo.dervel.ini";
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size()) std::abort();
    return yol;
}

QByteArray oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// A value written as "@Variant(…)" is read by QDataStream, which reserves room for a list's whole
// count before reading it: a forged count asks for gigabytes, which the system grants lazily or
// refuses, and Qt carries on with an empty list either way. Here malloc refuses anything past
// 256 MiB, as a system short of memory does, instead of ending the run.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:max_allocation_size_mb=256"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication uygulama(*argc, *argv);
    // In memory where the system offers it: the store syncs each key it writes to the disk,
    // which on a disk makes every input wait on the drive.
    ev = QDir("/dev/shm").exists() ? new QTemporaryDir("/dev/shm/zerdo-ayar-XXXXXX") : new QTemporaryDir();
    if (!ev->isValid()) std::abort();
    // The model's folder defaults come from the home folder; none of the user's is read.
    qputenv("HOME", ev->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (ev->path() + "/.config").toUtf8());
    std::atexit([] { delete ev; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    // A fresh path each time: Qt keeps settings files it has read in a cache by their path.
    static unsigned sira = 0;
    const QString ilk = ev->filePath(QString("a%1").arg(++sira)), ikinci = ev->filePath(QString("b%1").arg(sira));
    const QByteArray icerik(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boy));
    const QString yol = dosyaYaz(ilk, icerik);
    {
        Uygulama yuklenen(ilk, masaustu);
        OZELLIK(oku(yol) == icerik, "yükleme ayar dosyasını değiştirdi");

        const QMetaObject& mo = Uygulama::staticMetaObject;
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
            if (mo.property(i).isWritable()) mo.property(i).write(&yuklenen, mo.property(i).read(&yuklenen));
        dosyaYaz(ikinci, oku(yol));
        Uygulama yeniden(ikinci, masaustu);
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty ayar = mo.property(i);
            if (!ayar.isWritable() || ayar.read(&yuklenen) == ayar.read(&yeniden)) continue;
            std::fprintf(stderr, "ayar: %s\n", ayar.name());
            OZELLIK(false, "depo yazdığı değeri aynı okumadı");
        }
    }
    QDir(ilk).removeRecursively();
    QDir(ikinci).removeRecursively();
    return 0;
}
