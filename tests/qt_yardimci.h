#pragma once
// Helpers for tests that run a Qt event loop: readable QStrings in failures, waiting for a condition.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Processes events until `kosul` holds or `ms` pass; returns whether it held.
inline bool bekle(const std::function<bool()>& kosul, int ms = 10000) {
    QElapsedTimer saat;
    saat.start();
    while (!kosul()) {
        if (saat.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}
