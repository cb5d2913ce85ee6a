#pragma once
// Desktop notifications (org.freedesktop.Notifications on the session bus), each with an
// optional "Göster" button. Main thread only; nothing waits for the notification server, and a
// desktop without one simply shows nothing.

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <utility>

class Bildirimler : public QObject {
    Q_OBJECT
public:
    explicit Bildirimler(QDBusConnection bag = QDBusConnection::sessionBus(), QObject* ebeveyn = nullptr);
    // Notifications still shown lose their "Göster" button: nobody would be there to answer it.
    ~Bildirimler() override;

    // Shows `baslik` and `govde`. `acil` ones (errors) stay until dismissed. With `goster`, the
    // notification has a "Göster" button, and clicking the notification itself does the same.
    void gonder(const QString& baslik, const QString& govde, bool acil, std::function<void()> goster = {});

private slots:
    void eylemCagrildi(uint kimlik, const QString& eylem);
    void kapandi(uint kimlik, uint neden);

private:
    struct Gosterilen {
        QString baslik, govde;
        bool acil;
        std::function<void()> goster;
    };
    void yanitlandi(const QDBusPendingCall& cagri, const Gosterilen& bildirim);
    // Takes in the answers to every Notify still pending (waiting for those not yet received).
    void yanitlariAl();

    QDBusConnection bag_;
    QHash<uint, Gosterilen> gosterilenler_;  // by the server's id, while shown
    // Sent, the server's answer (its id) not read yet; by the number of the sending.
    std::map<quint64, std::pair<QDBusPendingCall, Gosterilen>> bekleyenler_;
    quint64 gonderilen_ = 0;
};
