#pragma once
// A real HTTP/1.1 server on 127.0.0.1 for the notice tests: answers every request with the
// configured status and body, or in a way of its own (slow, endless, silent), and records what it
// received. ZERDO_SITE points at it while it lives.

#include "qt_yardimci.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

struct Istek {
    QByteArray satir;      // "GET /path HTTP/1.1"
    QByteArray basliklar;  // raw header lines, lower-cased names
    QByteArray govde;
};

class SahteSunucu {
public:
    int durum = 200;
    QByteArray govde;
    QByteArray tur = "application/json";
    // When set, answers in its place; the socket stays open until the client leaves.
    std::function<void(QTcpSocket*)> yanitla;
    QList<Istek> istekler;

    SahteSunucu() {
        sunucu_.listen(QHostAddress::LocalHost);
        QObject::connect(&sunucu_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = sunucu_.nextPendingConnection()) {
                auto* tampon = new QByteArray;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, tampon] {
                    tampon->append(s->readAll());
                    const auto son = tampon->indexOf("\r\n\r\n");
                    if (son < 0) return;
                    Istek i;
                    const QByteArray bas = tampon->left(son);
                    i.satir = bas.left(bas.indexOf("\r\n"));
                    i.basliklar = bas.mid(i.satir.size() + 2).toLower();
                    qsizetype uzunluk = 0;
                    for (const auto& satir : i.basliklar.split('\n'))
                        if (satir.startsWith("content-length:")) uzunluk = satir.mid(15).trimmed().toLongLong();
                    if (tampon->size() < son + 4 + uzunluk) return;
                    i.govde = tampon->mid(son + 4, uzunluk);
                    tampon->remove(0, son + 4 + uzunluk);
                    istekler << i;
                    if (yanitla) return yanitla(s);
                    s->write("HTTP/1.1 " + QByteArray::number(durum) + " X\r\nContent-Type: " + tur +
                             "\r\nContent-Length: " + QByteArray::number(govde.size()) +
                             "\r\nConnection: close\r\n\r\n" + govde);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, [s, tampon] {
                    delete tampon;
                    s->deleteLater();
                });
            }
        });
        qputenv("ZERDO_SITE", "http://127.0.0.1:" + QByteArray::number(sunucu_.serverPort()));
    }
    ~SahteSunucu() { qunsetenv("ZERDO_SITE"); }

private:
    QTcpServer sunucu_;
};

// An answer whose header lines `basliklar` (each ending in CRLF) are followed by `parca` every
// `aralik` ms for as long as the client listens: a body that trickles in, or never ends.
inline std::function<void(QTcpSocket*)> akit(const QByteArray& basliklar, const QByteArray& parca, int aralik) {
    return [=](QTcpSocket* s) {
        s->write("HTTP/1.1 200 X\r\nContent-Type: application/json\r\n" + basliklar + "\r\n");
        auto* saat = new QTimer(s);
        QObject::connect(saat, &QTimer::timeout, s, [s, parca] { s->write(parca); });
        saat->start(aralik);
    };
}
