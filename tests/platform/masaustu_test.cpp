// The freedesktop desktop services, against a private D-Bus session, a fake file manager, a
// temporary Trash and a temporary configuration folder.
#include "masaustu.h"
#include "dosya_adresi.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <mutex>
#include <semaphore>

namespace fs = std::filesystem;
using yardimci::yaz;

// Stands in for a file manager on the bus, on its own thread. It answers only once the test
// lets it (`birak`), so a caller that waited for the answer would be caught waiting.
class SahteDosyaYoneticisi : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    std::mutex kilit;
    QStringList gelen;
    std::binary_semaphore izin{0};
public slots:
    void ShowItems(const QStringList& adresler, const QString&) {
        izin.acquire();
        std::lock_guard k(kilit);
        gelen += adresler;
    }
};

namespace {
yardimci::GeciciKlasor* ev;

// Runs the event loop until `kosul` holds or `ms` pass.
bool olana(const std::function<bool()>& kosul, int ms = 20000) {
    QElapsedTimer saat;
    saat.start();
    while (!kosul() && saat.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return kosul();
}

QString adres(const fs::path& p) { return dosyaAdresi(p).toString(QUrl::FullyEncoded); }
}  // namespace

TEST(Masaustu, GosterBeklemedenDosyaYoneticisineYoksaKlasoruAcar) {
    FreedesktopMasaustu m;
    yardimci::GeciciKlasor k;
    yaz(k / "Çıktı 1.zip", "z");
    // No file manager on the bus: the folder is opened with xdg-open.
    const fs::path kayit = k / "xdg-open-kaydi";
    yardimci::betik(*ev / "bin" / "xdg-open", "printf '%s' \"$1\" > '" + kayit.string() + "'");
    m.goster({k / "Çıktı 1.zip"});
    ASSERT_TRUE(olana([&] { return fs::exists(kayit); }));
    EXPECT_EQ(yardimci::oku(kayit), adres(k.yol()).toStdString());

    // The file manager lives on a thread of its own; the bus hands it the calls there. Registered
    // from this thread, so that no value has to come back from that one through Qt's event queue
    // (whose lock ThreadSanitizer cannot see).
    SahteDosyaYoneticisi yonetici;
    QThread ip;
    yonetici.moveToThread(&ip);
    ip.start();
    auto bag = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "sahte-dy");
    const bool kayitli =
        bag.registerObject("/org/freedesktop/FileManager1", &yonetici, QDBusConnection::ExportAllSlots) &&
        bag.registerService("org.freedesktop.FileManager1");
    ASSERT_TRUE(kayitli);
    fs::remove(kayit);
    // Returns while the file manager has not answered; a name that is not UTF-8 goes as its bytes.
    m.goster({k / "Çıktı 1.zip", k / "yok\xff"});
    yonetici.izin.release();
    ASSERT_TRUE(olana([&] {
        std::lock_guard kilit(yonetici.kilit);
        return !yonetici.gelen.isEmpty();
    }));
    {
        std::lock_guard kilit(yonetici.kilit);
        EXPECT_EQ(yonetici.gelen, (QStringList{adres(k / "Çıktı 1.zip"), adres(k.yol()) + "/yok%FF"}));
    }
    olana([] { return false; }, 500);  // the answer has arrived; no fallback may follow it
    EXPECT_FALSE(fs::exists(kayit));
    // Off the bus before it is destroyed: the bus's own thread, which ends the connection later,
    // must find nothing of the file manager's to undo (its signal connections included).
    bag.unregisterService("org.freedesktop.FileManager1");
    bag.unregisterObject("/org/freedesktop/FileManager1");
    QObject::disconnect(&yonetici, nullptr, nullptr, nullptr);
    QDBusConnection::disconnectFromBus("sahte-dy");
    ip.quit();
    ip.wait();
}

TEST(Masaustu, VarsayilanAciciBeklemedenMimeappsListeye) {
    FreedesktopMasaustu m;
    const QStringList turler{"application/zip", "application/x-7z-compressed", "application/x-tar"};
    const fs::path liste = *ev / ".config" / "mimeapps.list";
    // An xdg-mime that waits for the test: the call must return before it has finished.
    const fs::path kapi = *ev / "kapi";
    ASSERT_EQ(::mkfifo(kapi.c_str(), 0600), 0);
    const auto yol = qgetenv("PATH");
    yardimci::betik(*ev / "yavas-bin" / "xdg-mime", "read x < '" + kapi.string() + "'\nexec /usr/bin/xdg-mime \"$@\"");
    qputenv("PATH", QByteArray((*ev / "yavas-bin").c_str()) + ":" + yol);
    m.varsayilanAciciOl(turler);
    EXPECT_FALSE(fs::exists(liste));
    yardimci::yaz(kapi, "\n");
    qputenv("PATH", yol);
    ASSERT_TRUE(olana([&] {
        const auto s = yardimci::oku(liste);
        return std::all_of(turler.begin(), turler.end(), [&](const QString& t) {
            return s.find(t.toStdString() + "=" + FreedesktopMasaustu::masaustuDosyasi) != std::string::npos;
        });
    })) << yardimci::oku(liste);

    fs::remove(liste);
    qputenv("PATH", QByteArray((*ev / "bos-bin").c_str()));
    m.varsayilanAciciOl(turler);  // no xdg-mime at all: a quiet failure
    olana([] { return false; }, 500);
    qputenv("PATH", yol);
    EXPECT_FALSE(fs::exists(liste));
}

int main(int argc, char** argv) {
    yardimci::GeciciKlasor klasor;
    ev = &klasor;
    ::setenv("HOME", klasor.yol().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (klasor / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (klasor / ".local/share").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (klasor / "veri").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (klasor / "ayar").c_str(), 1);
    ::setenv("PATH", ((klasor / "bin").string() + ":" + std::getenv("PATH")).c_str(), 1);
    fs::create_directories(klasor / ".local/share");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "masaustu_test.moc"
