#include "gorev.h"
#include "iplik_sirasi.h"

#include <QRunnable>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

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

// Calls handed to the flows' worker so far, the last one's number.
std::atomic<std::uint64_t> verilenCagrilar{0};

// How long the worker stays awake for the next call. Between two jobs of the queue the main
// thread hands it over well within this; a worker gone to sleep would have to be woken, which
// cost more than the wait (about 0.1 ms per job on the two-CPU virtual machine measured).
constexpr std::chrono::microseconds uyanikKalma{250};

// After call number `sira`: returns as soon as a later call is handed over (at once when one
// already was), or when the wait is over.
void sonrakiCagriyiBekle(std::uint64_t sira) {
    const auto son = std::chrono::steady_clock::now() + uyanikKalma;
    // Yielding, not spinning flat out: a main thread woken on this CPU gets it at once.
    while (verilenCagrilar.load(std::memory_order_relaxed) == sira && std::chrono::steady_clock::now() < son)
        std::this_thread::yield();
}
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

void akistaCalistir(std::function<void()> is, std::function<void()> sonra) {
    const std::uint64_t sira = verilenCagrilar.fetch_add(1, std::memory_order_relaxed) + 1;
    QRunnable* cagri = QRunnable::create([sira, is = std::move(is), sonra = std::move(sonra)]() mutable {
        ZERDO_SIRA_AL(&verilenCagrilar);
        is();
        anaIpliktecalistir(QCoreApplication::instance(), std::move(sonra));
        sonrakiCagriyiBekle(sira);
    });
    // The pool's own lock orders the hand-over; ThreadSanitizer sees an order only when the pool
    // wakes a sleeping worker, not when an awake one takes the call.
    ZERDO_SIRA_BIRAK(&verilenCagrilar);
    akisIscisi().start(cagri);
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
