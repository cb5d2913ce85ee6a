#include "tek_ornek.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

// On the socket a message is a 4-byte big-endian length and that many bytes; the running
// instance answers with one acknowledgement byte once it has the whole message, and only then
// acts on it. A launch that sees the connection close without that byte knows nothing was done.
//
// Plain POSIX sockets rather than Qt's local socket classes: every launch goes through here, and
// those would bring in the network library's set-up, which the desktop session then carries in
// memory for the process's whole life.

namespace {

constexpr char onay = '\x06';
constexpr int kilitSuresi = 10000;     // another launch holds the lock only while it connects or listens
constexpr int baglanmaSuresi = 2000;   // a local connect either works at once or not at all
constexpr int yanitSuresi = 30000;     // the running instance may be busy for a moment
constexpr int gondermeSuresi = 10000;  // a later launch has this long to send its whole message
constexpr int denemeSayisi = 3;        // a running instance that was just ending makes us try again

QString calismaKlasoru() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

QString sistemHatasi(int kod) { return QString::fromLocal8Bit(std::strerror(kod)); }

// A file descriptor owned by one scope.
class Tutamac {
public:
    explicit Tutamac(int fd = -1) : fd_(fd) {}
    ~Tutamac() {
        if (fd_ >= 0) ::close(fd_);
    }
    Tutamac(const Tutamac&) = delete;
    Tutamac& operator=(const Tutamac&) = delete;
    int fd() const { return fd_; }
    int birak() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The socket address for `yol`, or nothing when the path does not fit in one.
std::optional<sockaddr_un> adres(const QString& yol) {
    const QByteArray ham = QFile::encodeName(yol);
    sockaddr_un a{};
    if (ham.isEmpty() || std::size_t(ham.size()) >= sizeof a.sun_path) return std::nullopt;
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, ham.constData(), std::size_t(ham.size()));
    return a;
}

// Waits until `fd` is ready for `olay`; false when `son` passes first. An error counts as ready,
// so that the next call on the socket reports it.
bool hazir(int fd, short olay, const QDeadlineTimer& son) {
    for (;;) {
        pollfd p{fd, olay, 0};
        const int n = ::poll(&p, 1, int(std::min<qint64>(son.remainingTime(), INT_MAX)));
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return true;
    }
}

// An exclusive lock on a file, held by the kernel for this process: a launch that dies cannot
// leave it taken, so there is nothing stale to clear.
class DosyaKilidi {
public:
    explicit DosyaKilidi(const QString& yol)
        : yol_(QFile::encodeName(yol)), fd_(::open(yol_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}

    // Waits at most `ms` for the lock. The holder lets go by closing the file, which wakes the wait
    // (inotify) instead of a timer trying again and again.
    bool al(int ms) {
        if (fd_.fd() < 0) return false;
        // Nearly always free: no watch then, since closing an inotify instance that had one waits
        // for the kernel's notification marks to be torn down, 10-20 ms before the first window.
        if (::flock(fd_.fd(), LOCK_EX | LOCK_NB) == 0) return true;
        // Watched before the next try: a holder that closes between the try and the wait still wakes it.
        Tutamac izleyici(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
        if (izleyici.fd() >= 0 && ::inotify_add_watch(izleyici.fd(), yol_.constData(), IN_CLOSE) < 0)
            ::close(izleyici.birak());
        const QDeadlineTimer son(ms);
        while (::flock(fd_.fd(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || son.hasExpired()) return false;
            if (izleyici.fd() >= 0) {
                hazir(izleyici.fd(), POLLIN, son);
                char olaylar[4096];
                while (::read(izleyici.fd(), olaylar, sizeof olaylar) > 0) {}
            } else {
                // Out of inotify instances: the lock is tried again now and then.
                ::poll(nullptr, 0, int(std::min<qint64>(son.remainingTime(), 100)));
            }
        }
        return true;
    }
    // Closes the file, which releases the lock and wakes the launches waiting for it.
    void birak() { Tutamac kapanan(fd_.birak()); }

private:
    const QByteArray yol_;
    Tutamac fd_;  // closing it releases the lock too
};

int yeniSoket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// A running instance's socket, connected; -1 when nobody listens there.
int baglan(const sockaddr_un& a) {
    Tutamac s(yeniSoket());
    if (s.fd() < 0) return -1;
    const QDeadlineTimer son(baglanmaSuresi);
    // A local connect succeeds at once, or says the listener's queue is full for now.
    while (::connect(s.fd(), reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        if ((errno != EAGAIN && errno != EINTR) || son.hasExpired()) return -1;
        QThread::msleep(5);
    }
    return s.birak();
}

}  // namespace

// One later launch's connection to the running instance, until its message is whole. What it
// buffers counts against the instance's budget from the moment it arrives.
class TekOrnek::Gelen : public QObject {
public:
    Gelen(int fd, TekOrnek* sahip) : QObject(sahip), sahip_(sahip), fd_(fd), okuyucu_(fd, QSocketNotifier::Read, this) {
        sahip_->gelenler_.push_back(this);
        // A connection that never finishes its message is dropped; the timer dies with it.
        QTimer::singleShot(gondermeSuresi, this, [this] { birak(); });
    }
    ~Gelen() override { kapat(); }

    // Reads what has arrived; the whole message once it is complete, else nothing. Drops the
    // connection when it errs, breaks the framing or ends before its message does.
    std::optional<QByteArray> oku() {
        char parca[64 * 1024];
        bool kapandi = false;
        while (fd_ >= 0) {
            const ssize_t n = ::recv(fd_, parca, sizeof parca, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (n < 0) return birak();
            if (n == 0) {
                kapandi = true;
                break;
            }
            tampon_.append(parca, n);
            sahip_->tamponda_ += n;
            if (tampon_.size() >= 4 && (uzunluk() > TekOrnek::enBuyukMesaj || tampon_.size() > 4 + uzunluk()))
                return birak();
            sahip_->yerAc(this);
        }
        if (fd_ < 0 || tampon_.size() < 4 || tampon_.size() < 4 + uzunluk()) return kapandi ? birak() : std::nullopt;
        // One message each. A fresh socket's buffer always has room for the one byte.
        ::send(fd_, &onay, 1, MSG_NOSIGNAL);
        sahip_->tamponda_ -= tampon_.size();
        QByteArray mesaj = std::exchange(tampon_, QByteArray());
        birak();
        mesaj.remove(0, 4);  // in place: a copy would hold a large message twice
        return mesaj;
    }
    QSocketNotifier& okuyucu() { return okuyucu_; }

    // Closes the connection unanswered and gives its buffer back at once; the object goes later.
    std::nullopt_t birak() {
        if (fd_ >= 0) {
            kapat();
            sahip_->gelenler_.remove(this);
            sahip_->tamponda_ -= tampon_.size();
            tampon_ = QByteArray();
            deleteLater();
        }
        return std::nullopt;
    }

private:
    qint64 uzunluk() const { return qFromBigEndian<quint32>(tampon_.constData()); }
    void kapat() {
        if (fd_ < 0) return;
        okuyucu_.setEnabled(false);  // before its descriptor goes
        ::close(std::exchange(fd_, -1));
    }

    TekOrnek* const sahip_;
    int fd_;
    QSocketNotifier okuyucu_;
    QByteArray tampon_;
};

TekOrnek::TekOrnek(const QString& ad, QObject* ebeveyn)
    : QObject(ebeveyn),
      yol_(calismaKlasoru() + '/' + ad + ".sock"),
      kilitYolu_(calismaKlasoru() + '/' + ad + ".lock") {}

TekOrnek::~TekOrnek() {
    // Before the list they are on goes; the objects themselves go with this one.
    while (!gelenler_.empty()) gelenler_.front()->birak();
    if (dinleyen_ < 0) return;
    ::close(dinleyen_);
    ::unlink(QFile::encodeName(yol_).constData());
}

TekOrnek::Rol TekOrnek::baslat(const QByteArray& mesaj) {
    if (calismaKlasoru().isEmpty()) {
        hata_ = QStringLiteral("Kullanıcının çalışma klasörü (XDG_RUNTIME_DIR) kullanılamıyor.");
        return Rol::yalniz;
    }
    const auto a = adres(yol_);
    if (!a) {
        hata_ = QStringLiteral("Tek örnek soketinin yolu çok uzun: %1").arg(yol_);
        return Rol::yalniz;
    }
    for (int deneme = 0; deneme < denemeSayisi; ++deneme) {
        // Without the lock, launches started together each find no server and several listen.
        DosyaKilidi kilit(kilitYolu_);
        if (!kilit.al(kilitSuresi)) {
            hata_ = QStringLiteral("Tek örnek kilidi alınamadı: %1").arg(kilitYolu_);
            return Rol::yalniz;
        }
        if (Tutamac soket(baglan(*a)); soket.fd() >= 0) {
            kilit.birak();
            switch (ilet(soket.fd(), mesaj)) {
            case Iletim::onaylandi: return Rol::iletildi;
            case Iletim::yanitsiz: hata_ = QStringLiteral("Çalışan Zerdo Arşiv yanıt vermedi."); return Rol::yanitYok;
            case Iletim::kapandi: continue;  // closed without acknowledging: that instance was ending and did nothing
            }
        }
        const bool dinliyor = dinle();
        kilit.birak();
        return dinliyor ? Rol::birincil : Rol::yalniz;
    }
    hata_ = QStringLiteral("Çalışan Zerdo Arşiv isteği almadı.");
    return Rol::yanitYok;
}

TekOrnek::Iletim TekOrnek::ilet(int soket, const QByteArray& mesaj) {
    QByteArray cerceve(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(mesaj.size()), cerceve.data());
    cerceve += mesaj;
    const QDeadlineTimer son(yanitSuresi);
    for (qsizetype gitti = 0; gitti < cerceve.size();) {
        if (!hazir(soket, POLLOUT, son)) return Iletim::yanitsiz;
        const ssize_t n = ::send(soket, cerceve.constData() + gitti, std::size_t(cerceve.size() - gitti), MSG_NOSIGNAL);
        if (n > 0)
            gitti += n;
        else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return Iletim::kapandi;
    }
    for (;;) {
        if (!hazir(soket, POLLIN, son)) return Iletim::yanitsiz;
        char cevap = 0;
        const ssize_t n = ::recv(soket, &cevap, 1, 0);
        if (n == 1) return cevap == onay ? Iletim::onaylandi : Iletim::yanitsiz;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return Iletim::kapandi;
    }
}

bool TekOrnek::dinle() {
    const QByteArray yol = QFile::encodeName(yol_);
    // Nobody answers: a socket file left here belongs to an instance that ended abruptly.
    ::unlink(yol.constData());
    Tutamac soket(yeniSoket());
    const auto a = adres(yol_);
    // Only the user may connect; the runtime folder is private to the user as well.
    if (soket.fd() < 0 || ::bind(soket.fd(), reinterpret_cast<const sockaddr*>(&*a), sizeof *a) != 0 ||
        ::chmod(yol.constData(), 0600) != 0 || ::listen(soket.fd(), SOMAXCONN) != 0) {
        hata_ = QStringLiteral("Tek örnek soketi açılamadı (%1): %2").arg(yol_, sistemHatasi(errno));
        if (soket.fd() >= 0) ::unlink(yol.constData());
        return false;
    }
    dinleyen_ = soket.birak();
    bildirici_ = new QSocketNotifier(dinleyen_, QSocketNotifier::Read, this);
    connect(bildirici_, &QSocketNotifier::activated, this, &TekOrnek::baglantilariAl);
    return true;
}

void TekOrnek::baglantilariAl() {
    for (;;) {
        const int fd = ::accept4(dinleyen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors, say: the pending connection stays queued, so listen again
                // a moment later rather than spin on it.
                bildirici_->setEnabled(false);
                QTimer::singleShot(200, bildirici_, [b = bildirici_] { b->setEnabled(true); });
            }
            return;
        }
        if (gelenler_.size() >= std::size_t(enCokBaglanti)) gelenler_.front()->birak();
        auto* gelen = new Gelen(fd, this);
        connect(&gelen->okuyucu(), &QSocketNotifier::activated, gelen, [this, gelen] {
            if (auto mesaj = gelen->oku()) emit mesajGeldi(*mesaj);
        });
    }
}

void TekOrnek::yerAc(const Gelen* yeni) {
    for (auto i = gelenler_.begin(); tamponda_ > enBuyukMesaj + 4 && i != gelenler_.end();) {
        Gelen* g = *i++;  // birak takes it off the list
        if (g != yeni) g->birak();
    }
}
