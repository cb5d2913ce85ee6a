#pragma once
// The model's concurrency: job flows are C++20 coroutines on the main thread that suspend while
// blocking work runs on a worker thread, and resume on the main thread with its result.
//
//   Gorev akis(Is* is) {
//       auto olcum = gorev::arkaPlanda([&] { return Motor::olc(ogeler); });
//       Motor::Olcum o = co_await olcum;            // resumes on the main thread
//       auto bekleme = gorev::bekle(2500);
//       co_await bekleme;
//   }
//   gorev::baslat(akis(is), [] { /* finished */ });
//
// Name an awaitable before co_await-ing it: GCC 12 mishandles some temporaries in co_await.
// Everything here is main-thread only except the function given to arkaPlanda.

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// A flow that runs on the main thread. Starts when awaited (or given to gorev::baslat); the frame
// belongs to this object. An exception inside reaches whoever awaits it.
class Gorev {
public:
    struct promise_type {
        std::coroutine_handle<> devam;  // the awaiting coroutine, resumed at the end
        std::exception_ptr hata;

        Gorev get_return_object() { return Gorev(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Son {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto d = h.promise().devam;
                    return d ? d : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Son{};
        }
        void return_void() {}
        void unhandled_exception() { hata = std::current_exception(); }
    };

    Gorev(Gorev&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Gorev& operator=(Gorev&&) = delete;
    ~Gorev() {
        if (h_) h_.destroy();
    }

    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> bekleyen) noexcept {
        h_.promise().devam = bekleyen;
        return h_;
    }
    void await_resume() {
        if (h_ && h_.promise().hata) std::rethrow_exception(h_.promise().hata);
    }

private:
    explicit Gorev(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

namespace gorev {

// The worker threads of the model; a child of the application, which waits for them on exit.
QThreadPool& isciler();

// The one worker thread of the job flows (arkaPlanda), a child of the application like isciler.
// The queue runs one flow at a time, so one thread is enough; and with one, the next job's work
// waits in its queue for the thread that is just handing the last result over, instead of waking
// a second thread that then waits for the same locks.
QThreadPool& akisIscisi();

// Runs `bitti` on the main thread as soon as the event loop gets to it, unless `baglam` is gone.
void anaIpliktecalistir(QObject* baglam, std::function<void()> bitti);

// Runs `is` on the flows' worker thread, then `sonra` on the main thread. The worker then stays
// awake for a moment in case the main thread hands it the next call at once, as the queue does
// between two jobs: a small job's hand-over costs less than waking a sleeping thread.
void akistaCalistir(std::function<void()> is, std::function<void()> sonra);

// co_await arkaPlanda(f): runs f() on the flows' worker thread; the coroutine resumes on the main
// thread with f's result, or f's exception rethrown.
template <typename F>
class ArkaPlan {
    using Ham = std::invoke_result_t<F&>;
    using Sonuc = std::conditional_t<std::is_void_v<Ham>, std::monostate, Ham>;

public:
    explicit ArkaPlan(F f) : f_(std::move(f)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        akistaCalistir(
            [this] {
                try {
                    if constexpr (std::is_void_v<Ham>) {
                        f_();
                        sonuc_.emplace();
                    } else {
                        sonuc_.emplace(f_());
                    }
                } catch (...) {
                    hata_ = std::current_exception();
                }
            },
            [h] { h.resume(); });
    }
    Ham await_resume() {
        if (hata_) std::rethrow_exception(hata_);
        if constexpr (!std::is_void_v<Ham>) return std::move(*sonuc_);
    }

private:
    F f_;
    std::optional<Sonuc> sonuc_;
    std::exception_ptr hata_;
};

template <typename F>
ArkaPlan<F> arkaPlanda(F f) {
    return ArkaPlan<F>(std::move(f));
}

// co_await bekle(ms): resumes on the main thread after `ms` milliseconds.
struct Bekle {
    int ms;
    bool await_ready() const noexcept { return ms <= 0; }
    void await_suspend(std::coroutine_handle<> h) const {
        QTimer::singleShot(ms, QCoreApplication::instance(), [h] { h.resume(); });
    }
    void await_resume() const noexcept {}
};
inline Bekle bekle(int ms) { return Bekle{ms}; }

// A progress callback for any thread that hands each report to `ayarla` on the main thread,
// one task per report, in order; reports arriving after `baglam` is destroyed are dropped. A
// report of 0 is not handed over: a flow sets its job to 0 before each run, and a run's reports
// grow from there (the wake-up of the main thread is most of what a small job's report costs).
std::function<void(double)> anaIpliktenIlerleme(QObject* baglam, std::function<void(double)> ayarla);

// Starts a flow on the main thread and calls `bitti` when it ends. Flows record their own errors;
// one that escapes still ends the flow and calls `bitti`, so the queue never stalls.
void baslat(Gorev gorev, std::function<void()> bitti);

}  // namespace gorev
