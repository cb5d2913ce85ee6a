#include "gorev.h"

namespace {
// Frees itself when the coroutine ends.
struct Kopuk {
    struct promise_type {
        Kopuk get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }  // yurut() catches everything
    };
};

Kopuk yurut(Gorev gorev, std::function<void()> bitti) {
    try {
        co_await gorev;
    } catch (...) {
        // The flows put every error on their job; a stray one must not stop the queue.
    }
    bitti();
}
}  // namespace

namespace gorev {

QThreadPool& isciler() {
    static QPointer<QThreadPool> havuz;
    if (!havuz) havuz = new QThreadPool(QCoreApplication::instance());
    return *havuz;
}

void anaIpliktecalistir(QObject* baglam, std::function<void()> bitti) {
    QMetaObject::invokeMethod(baglam, std::move(bitti), Qt::QueuedConnection);
}

std::function<void(double)> anaIpliktenIlerleme(QObject* baglam, std::function<void(double)> ayarla) {
    QPointer<QObject> guvenli(baglam);
    return [guvenli, ayarla = std::move(ayarla)](double f) {
        anaIpliktecalistir(QCoreApplication::instance(), [guvenli, ayarla, f] {
            if (guvenli) ayarla(f);  // a report for a job that is gone is shown to nobody
        });
    };
}

void baslat(Gorev gorev, std::function<void()> bitti) { yurut(std::move(gorev), std::move(bitti)); }

}  // namespace gorev
