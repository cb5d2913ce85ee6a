// The freedesktop desktop services, against a private D-Bus session, a fake file manager, a
// temporary Trash and a temporary configuration folder.
#include "masaustu.h"
#include "yardimci.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>
#include <mutex>

namespace fs = std::filesystem;
using yardimci::yaz;

// Stands in for a file manager on the bus; lives on its own thread so a blocking call from the
// code under test can be answered.
class SahteDosyaYoneticisi : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    std::mutex kilit;
    QStringList gelen;
public slots:
    void ShowItems(const QStringList& adresler, const QString&) {
        std::lock_guard k(kilit);
        gelen += adresler;
    }
};

namespace {
yardimci::GeciciKlasor* ev;
}

TEST(Masaustu, CopeTasiCopKutusuKurallarinca) {
    FreedesktopMasaustu m;
    yardimci::GeciciKlasor k;
    yaz(k / "rapor.pdf", "pdf");
    yaz(k / "Klasör" / "a.txt", "a");
    EXPECT_TRUE(m.copeTasi(k / "rapor.pdf"));
    EXPECT_TRUE(m.copeTasi(k / "Klasör"));
    EXPECT_FALSE(m.copeTasi(k / "yok"));
    const fs::path cop = *ev / ".local/share/Trash";
    EXPECT_EQ(yardimci::oku(cop / "files" / "rapor.pdf"), "pdf");
    EXPECT_TRUE(fs::exists(cop / "files" / "Klasör" / "a.txt"));
    EXPECT_TRUE(fs::exists(cop / "info" / "rapor.pdf.trashinfo"));
    EXPECT_TRUE(yardimci::agac(k.yol()).empty());
}

TEST(Masaustu, GosterDosyaYoneticisineYoksaKlasoruAcar) {
    FreedesktopMasaustu m;
    yardimci::GeciciKlasor k;
    yaz(k / "Çıktı 1.zip", "z");
    // No file manager on the bus: the folder is opened with xdg-open.
    const fs::path kayit = k / "xdg-open-kaydi";
    yardimci::betik(*ev / "bin" / "xdg-open", "printf '%s' \"$1\" > '" + kayit.string() + "'");
    m.goster({k / "Çıktı 1.zip"});
    ASSERT_TRUE([&] {
        for (int i = 0; i < 200 && !fs::exists(kayit); ++i) QThread::msleep(10);
        return fs::exists(kayit);
    }());
    EXPECT_EQ(yardimci::oku(kayit), k.yol().string());

    SahteDosyaYoneticisi yonetici;
    QThread ip;
    yonetici.moveToThread(&ip);
    ip.start();
    bool kayitli = false;
    QMetaObject::invokeMethod(&yonetici, [&] {
        auto bag = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "sahte-dy");
        kayitli = bag.registerObject("/org/freedesktop/FileManager1", &yonetici, QDBusConnection::ExportAllSlots) &&
                  bag.registerService("org.freedesktop.FileManager1");
    }, Qt::BlockingQueuedConnection);
    ASSERT_TRUE(kayitli);
    fs::remove(kayit);
    m.goster({k / "Çıktı 1.zip", k / "yok"});
    {
        std::lock_guard kilit(yonetici.kilit);
        EXPECT_EQ(yonetici.gelen,
                  (QStringList{QUrl::fromLocalFile(QString::fromStdString((k / "Çıktı 1.zip").string())).toString(),
                               QUrl::fromLocalFile(QString::fromStdString((k / "yok").string())).toString()}));
    }
    EXPECT_FALSE(fs::exists(kayit));  // no fallback when the file manager answered
    QMetaObject::invokeMethod(&yonetici, [] { QDBusConnection::disconnectFromBus("sahte-dy"); },
                              Qt::BlockingQueuedConnection);
    ip.quit();
    ip.wait();
}

TEST(Masaustu, VarsayilanAciciMimeappsListeye) {
    FreedesktopMasaustu m;
    const QStringList turler{"application/zip", "application/x-7z-compressed", "application/x-tar"};
    ASSERT_TRUE(m.varsayilanAciciOl(turler));
    const auto liste = yardimci::oku(*ev / ".config" / "mimeapps.list");
    for (const auto& tur : turler)
        EXPECT_NE(liste.find(tur.toStdString() + "=zerdo-arsiv.desktop"), std::string::npos) << liste;
    const auto yol = qgetenv("PATH");
    qputenv("PATH", QByteArray((*ev / "bos-bin").c_str()));
    EXPECT_FALSE(m.varsayilanAciciOl(turler));  // no xdg-mime: a quiet failure
    qputenv("PATH", yol);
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
