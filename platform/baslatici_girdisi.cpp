#include "baslatici_girdisi.h"

#include <QDBusMessage>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace {

void yayinla(const QDBusConnection& bag, const QVariantMap& ozellikler) {
    // The path is ours to choose; listeners match on the interface and the application's URI.
    auto sinyal =
        QDBusMessage::createSignal(QStringLiteral("/com/zerdo/dervel/BaslaticiGirdisi"),
                                   QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    sinyal << QStringLiteral("application://" ZERDO_KIMLIK ".desktop") << ozellikler;
    bag.send(sinyal);
}

}  // namespace

BaslaticiGirdisi::BaslaticiGirdisi(QDBusConnection bag) : bag_(std::move(bag)) {}

void BaslaticiGirdisi::goster(double ilerleme, qint64 bekleyen) {
    const int yuzde = static_cast<int>(std::floor(std::clamp(ilerleme, 0.0, 1.0) * 100));
    if (son_ && *son_ == std::pair{yuzde, bekleyen}) return;
    son_ = {yuzde, bekleyen};
    yayinla(bag_, {{QStringLiteral("progress"), yuzde / 100.0},
                   {QStringLiteral("progress-visible"), true},
                   {QStringLiteral("count"), bekleyen},
                   {QStringLiteral("count-visible"), bekleyen > 0}});
}

void BaslaticiGirdisi::temizle() {
    if (!son_) return;  // nothing shown
    son_.reset();
    yayinla(bag_, {{QStringLiteral("progress"), 0.0},
                   {QStringLiteral("progress-visible"), false},
                   {QStringLiteral("count"), qint64(0)},
                   {QStringLiteral("count-visible"), false}});
}
