#pragma once
// One running instance per user: the first launch listens on a local socket in the user's runtime
// folder ($XDG_RUNTIME_DIR), later launches hand it one message each and end once it has
// acknowledged. Main thread only.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <list>

class QSocketNotifier;

class TekOrnek : public QObject {
    Q_OBJECT
public:
    // `ad` names the socket and its lock file in the runtime folder ("ad.sock", "ad.lock").
    explicit TekOrnek(const QString& ad, QObject* ebeveyn = nullptr);
    // The running instance closes its socket and removes the file.
    ~TekOrnek() override;

    enum class Rol {
        birincil,  // this process is the running instance; mesajGeldi fires from now on
        iletildi,  // the running instance has the message and acknowledged it
        yalniz,    // neither could be arranged (see hata()); this process runs on its own
        yanitYok,  // the message went to a running instance that never acknowledged it
    };
    // Decides this launch's role: connects to a running instance and hands it `mesaj`, or becomes
    // the running instance. Blocks for at most a few seconds, waiting for a lock or an answer.
    Rol baslat(const QByteArray& mesaj);
    // Why the last baslat() ended in yalniz or yanitYok, in Turkish.
    QString hata() const { return hata_; }
    // The socket's path.
    QString yol() const { return yol_; }

    // The largest message taken; a longer one is refused. Room for a selection of 100,000 long
    // names written out as URLs; it is also all that the connections held at once may have
    // buffered together.
    static constexpr qint64 enBuyukMesaj = 128 * 1024 * 1024;
    // The connections held at once; one more arriving drops the oldest. A launch sends its whole
    // message as soon as it connects, so the oldest is the likeliest to be idle; a launch dropped
    // all the same sees its connection close unanswered and tries again.
    static constexpr int enCokBaglanti = 64;

signals:
    // A message from a later launch, already acknowledged.
    void mesajGeldi(const QByteArray& mesaj);

private:
    class Gelen;
    enum class Iletim { onaylandi, kapandi, yanitsiz };
    Iletim ilet(int soket, const QByteArray& mesaj);
    bool dinle();
    void baglantilariAl();
    // Drops the oldest connections until what is buffered fits the budget again; `yeni`, which
    // just read, stays (it never holds more than one whole message).
    void yerAc(const Gelen* yeni);

    const QString yol_;
    const QString kilitYolu_;
    int dinleyen_ = -1;  // the listening socket while this is the running instance
    QSocketNotifier* bildirici_ = nullptr;
    std::list<Gelen*> gelenler_;  // the connections held, oldest first
    qint64 tamponda_ = 0;         // the bytes they have buffered together
    QString hata_;
};
