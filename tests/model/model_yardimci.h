#pragma once
// Helpers for model tests: running the event loop until a condition holds.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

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
