#pragma once
// One reply held to a size and a time limit, so that a server that never ends its body, or sends
// it a byte at a time, can neither fill memory nor keep a request open. Main thread only.

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <functional>

namespace duyuru {

// How one request ended. At most one of `cokBuyuk` and `agHatasi` is set; `govde` only when
// neither is.
struct Yanit {
    int durum = 0;          // the HTTP status; 0 when no answer came
    QByteArray govde;       // the whole body
    bool cokBuyuk = false;  // the body passed the limit, so the request was aborted
    QString agHatasi;       // Turkish description of a failure on the network, time-out included
};

// Takes over `cevap`, aborts it as soon as its body passes `enFazla` bytes or when its request's
// transfer timeout (which must be set) has passed since now, however the bytes trickle in, and
// calls `bitti` once when it has ended. `bitti` is not called once `baglam` is destroyed, nor for
// a reply deleted before it ended.
void izle(QNetworkReply* cevap, qint64 enFazla, QObject* baglam, std::function<void(const Yanit&)> bitti);

}  // namespace duyuru
