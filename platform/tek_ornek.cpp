#include "tek_ornek.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

// On the socket a message is a 4-byte big-endian length and that many bytes; the running
// instance answers with one acknowledgement byte once it has the whole message, and only then
// acts on it. A launch that sees the connection close without that byte knows nothing was done.

namespace {

constexpr char onay = '\x06';
constexpr int kilitSuresi = 10000;     // another launch holds the lock only while it connects or listens
constexpr int baglanmaSuresi = 2000;   // a local connect either works at once or not at all
constexpr int yanitSuresi = 30000;     // the running instance may be busy for a moment
constexpr int gondermeSuresi = 10000;  // a later launch has this long to send its whole message
constexpr int denemeSayisi = 3;        // a running instance that was just ending makes us try again

QString calismaKlasoru() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

// An exclusive lock on a file, held by the kernel for this process: a launch that dies cannot
// leave it taken, so there is nothing stale to clear.
class DosyaKilidi {
public:
    explicit DosyaKilidi(const QString& yol)
        : fd_(::open(QFile::encodeName(yol).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    ~DosyaKilidi() {
        if (fd_ >= 0) ::close(fd_);  // releases the lock too
    }
    DosyaKilidi(const DosyaKilidi&) = delete;
    DosyaKilidi& operator=(const DosyaKilidi&) = delete;

    // Waits at most `ms` for the lock.
    bool al(int ms) {
        const QDeadlineTimer son(ms);
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || son.hasExpired()) return false;
            QThread::msleep(5);
        }
        return fd_ >= 0;
    }
    void birak() { ::flock(fd_, LOCK_UN); }

private:
    int fd_;
};

}  // namespace

TekOrnek::TekOrnek(const QString& ad, QObject* ebeveyn)
    : QObject(ebeveyn), yol_(calismaKlasoru() + '/' + ad + ".sock"), kilitYolu_(calismaKlasoru() + '/' + ad + ".lock") {}

TekOrnek::~TekOrnek() = default;  // the server closes and removes its socket file

TekOrnek::Rol TekOrnek::baslat(const QByteArray& mesaj) {
    if (calismaKlasoru().isEmpty()) {
        hata_ = QStringLiteral("Kullanıcının çalışma klasörü (XDG_RUNTIME_DIR) kullanılamıyor.");
        return Rol::yalniz;
    }
    for (int deneme = 0; deneme < denemeSayisi; ++deneme) {
        // Without the lock, launches started together each find no server and several listen.
        DosyaKilidi kilit(kilitYolu_);
        if (!kilit.al(kilitSuresi)) {
            hata_ = QStringLiteral("Tek örnek kilidi alınamadı: %1").arg(kilitYolu_);
            return Rol::yalniz;
        }
        QLocalSocket soket;
        soket.connectToServer(yol_);
        if (soket.waitForConnected(baglanmaSuresi)) {
            kilit.birak();
            const Rol rol = ilet(soket, mesaj);
            if (rol != Rol::yanitYok || soket.state() != QLocalSocket::UnconnectedState) return rol;
            continue;  // closed without acknowledging: that instance was ending and did nothing
        }
        // Nobody answers: a socket file left here belongs to an instance that ended abruptly.
        QLocalServer::removeServer(yol_);
        auto sunucu = std::make_unique<QLocalServer>(this);
        sunucu->setSocketOptions(QLocalServer::UserAccessOption);
        const bool dinliyor = sunucu->listen(yol_);
        kilit.birak();
        if (!dinliyor) {
            hata_ = QStringLiteral("Tek örnek soketi açılamadı (%1): %2").arg(yol_, sunucu->errorString());
            return Rol::yalniz;
        }
        sunucu_ = sunucu.release();
        connect(sunucu_, &QLocalServer::newConnection, this, &TekOrnek::baglantiGeldi);
        return Rol::birincil;
    }
    hata_ = QStringLiteral("Çalışan Zerdo Arşiv isteği almadı.");
    return Rol::yanitYok;
}

TekOrnek::Rol TekOrnek::ilet(QLocalSocket& soket, const QByteArray& mesaj) {
    QByteArray cerceve(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(mesaj.size()), cerceve.data());
    soket.write(cerceve + mesaj);
    while (soket.bytesToWrite() > 0)
        if (!soket.waitForBytesWritten(yanitSuresi)) break;
    while (soket.bytesAvailable() < 1)
        if (!soket.waitForReadyRead(yanitSuresi)) break;
    if (soket.bytesAvailable() >= 1 && soket.read(1).front() == onay) return Rol::iletildi;
    hata_ = QStringLiteral("Çalışan Zerdo Arşiv yanıt vermedi.");
    return Rol::yanitYok;
}

void TekOrnek::baglantiGeldi() {
    while (QLocalSocket* soket = sunucu_->nextPendingConnection()) {
        auto birak = [soket] {
            soket->abort();
            soket->deleteLater();
        };
        connect(soket, &QLocalSocket::disconnected, soket, &QObject::deleteLater);
        // A connection that never finishes its message is dropped; the timer dies with the socket.
        QTimer::singleShot(gondermeSuresi, soket, birak);
        auto gelen = std::make_shared<QByteArray>();
        connect(soket, &QLocalSocket::readyRead, soket, [this, soket, gelen, birak] {
            *gelen += soket->readAll();
            if (gelen->size() < 4) return;
            const qint64 uzunluk = qFromBigEndian<quint32>(gelen->constData());
            if (uzunluk > enBuyukMesaj || gelen->size() > 4 + uzunluk) return birak();
            if (gelen->size() < 4 + uzunluk) return;
            QObject::disconnect(soket, &QLocalSocket::readyRead, soket, nullptr);  // one message each
            soket->write(&onay, 1);
            soket->disconnectFromServer();  // after the acknowledgement has gone out
            emit mesajGeldi(gelen->mid(4));
        });
    }
}
