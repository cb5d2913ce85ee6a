#pragma once
// The Turkish description of a request that failed on the network, for the feed and the feedback
// form alike.

#include <QNetworkReply>
#include <QString>

namespace duyuru {

// A short Turkish sentence for the common failures (host not found, refused, cut, time-out,
// secure connection, no network); any other keeps Qt's English `ayrinti` after a Turkish lead-in.
QString agHatasi(QNetworkReply::NetworkError kod, const QString& ayrinti);

}  // namespace duyuru
