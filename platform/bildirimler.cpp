#include "bildirimler.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace {

const QString servis = QStringLiteral("org.freedesktop.Notifications");
const QString yol = QStringLiteral("/org/freedesktop/Notifications");
const QString arayuz = QStringLiteral("org.freedesktop.Notifications");
const QString gosterEylemi = QStringLiteral("goster");
const QString tiklamaEylemi = QStringLiteral("default");  // a click on the notification itself
// A notification server that has not answered by then is not coming.
constexpr int cevapSuresi = 2000;

QDBusMessage bildirim(uint yerine, const QString& baslik, const QString& govde, bool acil, bool dugmeli) {
    auto mesaj = QDBusMessage::createMethodCall(servis, yol, arayuz, QStringLiteral("Notify"));
    const QStringList eylemler =
        dugmeli ? QStringList{tiklamaEylemi, QStringLiteral("Göster"), gosterEylemi, QStringLiteral("Göster")}
                : QStringList{};
    // The server finds our name and icon through the desktop entry; errors are "critical": they
    // stay until the user dismisses them.
    const QVariantMap ipuclari{{QStringLiteral("desktop-entry"), QStringLiteral(ZERDO_KIMLIK)},
                               {QStringLiteral("urgency"), QVariant::fromValue<uchar>(acil ? 2 : 1)}};
    mesaj << QStringLiteral("Zerdo Arşiv") << yerine << QStringLiteral(ZERDO_KIMLIK) << baslik << govde << eylemler
          << ipuclari << (acil ? 0 : -1);
    return mesaj;
}

}  // namespace

Bildirimler::Bildirimler(QDBusConnection bag, QObject* ebeveyn) : QObject(ebeveyn), bag_(std::move(bag)) {
    bag_.connect(servis, yol, arayuz, QStringLiteral("ActionInvoked"), this, SLOT(eylemCagrildi(uint, QString)));
    bag_.connect(servis, yol, arayuz, QStringLiteral("NotificationClosed"), this, SLOT(kapandi(uint, uint)));
}

Bildirimler::~Bildirimler() {
    // Notifications just sent count too: their ids are waited for (a server that does not
    // answer is given up after the call's timeout).
    yanitlariAl();
    for (auto it = gosterilenler_.cbegin(); it != gosterilenler_.cend(); ++it) {
        if (!it->goster) continue;
        // The same notification again, in place, without the button. Sent before the process
        // ends, so it is waited for, briefly.
        bag_.call(bildirim(it.key(), it->baslik, it->govde, it->acil, false), QDBus::Block, 500);
    }
}

void Bildirimler::gonder(const QString& baslik, const QString& govde, bool acil, std::function<void()> goster) {
    const QDBusPendingCall cagri = bag_.asyncCall(bildirim(0, baslik, govde, acil, bool(goster)), cevapSuresi);
    const quint64 no = ++gonderilen_;
    bekleyenler_.emplace(no, std::pair{cagri, Gosterilen{baslik, govde, acil, std::move(goster)}});
    auto* izleyici = new QDBusPendingCallWatcher(cagri, this);
    connect(izleyici, &QDBusPendingCallWatcher::finished, this, [this, no](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const auto bekleyen = bekleyenler_.extract(no);
        if (bekleyen) yanitlandi(bekleyen.mapped().first, bekleyen.mapped().second);
    });
}

void Bildirimler::yanitlandi(const QDBusPendingCall& cagri, const Gosterilen& bildirim) {
    // No server (or no bus): nothing is shown, and there is nobody to tell.
    const QDBusPendingReply<uint> cevap = cagri;
    if (!cevap.isError()) gosterilenler_.insert(cevap.value(), bildirim);
}

void Bildirimler::yanitlariAl() {
    for (auto& [no, bekleyen] : std::exchange(bekleyenler_, {})) {
        bekleyen.first.waitForFinished();
        yanitlandi(bekleyen.first, bekleyen.second);
    }
}

void Bildirimler::eylemCagrildi(uint kimlik, const QString& eylem) {
    // The server answers Notify before it can show the notification, but its answer may still
    // be queued behind this signal: an id we do not know yet may be among the pending ones.
    if (!gosterilenler_.contains(kimlik)) yanitlariAl();
    const auto it = gosterilenler_.constFind(kimlik);
    if (it == gosterilenler_.cend() || (eylem != gosterEylemi && eylem != tiklamaEylemi) || !it->goster) return;
    it->goster();
}

void Bildirimler::kapandi(uint kimlik, uint) { gosterilenler_.remove(kimlik); }
