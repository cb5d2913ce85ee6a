#include "gorev.h"
#include "iplik_sirasi.h"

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

// A function on its way to the main thread. Qt builds the posted call around it in the sending
// thread and runs or drops it in the main thread, ordered by a lock of Qt's own that
// ThreadSanitizer cannot see: the copy Qt keeps marks the hand-over once it is built, and takes
// it up before it is run or destroyed.
class Gonderi {
public:
    explicit Gonderi(std::function<void()> is) : is_(std::move(is)) {}
    Gonderi(Gonderi&& o) noexcept : is_(std::move(o.is_)) { ZERDO_SIRA_BIRAK(this); }
    Gonderi(const Gonderi&) = delete;
    Gonderi& operator=(const Gonderi&) = delete;
    Gonderi& operator=(Gonderi&&) = delete;
    ~Gonderi() { ZERDO_SIRA_AL(this); }

    void operator()() {
        ZERDO_SIRA_AL(this);
        is_();
    }

private:
    std::function<void()> is_;
};
}  // namespace

namespace gorev {

QThreadPool& isciler() {
    static QPointer<QThreadPool> havuz;
    if (!havuz) havuz = new QThreadPool(QCoreApplication::instance());
    return *havuz;
}

QThreadPool& akisIscisi() {
    static QPointer<QThreadPool> havuz;
    if (!havuz) {
        havuz = new QThreadPool(QCoreApplication::instance());
        havuz->setMaxThreadCount(1);
    }
    return *havuz;
}

void anaIpliktecalistir(QObject* baglam, std::function<void()> bitti) {
    QMetaObject::invokeMethod(baglam, Gonderi(std::move(bitti)), Qt::QueuedConnection);
}

std::function<void(double)> anaIpliktenIlerleme(QObject* baglam, std::function<void(double)> ayarla) {
    QPointer<QObject> guvenli(baglam);
    return [guvenli, ayarla = std::move(ayarla)](double f) {
        if (f <= 0) return;
        anaIpliktecalistir(QCoreApplication::instance(), [guvenli, ayarla, f] {
            if (guvenli) ayarla(f);  // a report for a job that is gone is shown to nobody
        });
    };
}

void baslat(Gorev gorev, std::function<void()> bitti) { yurut(std::move(gorev), std::move(bitti)); }

}  // namespace gorev
