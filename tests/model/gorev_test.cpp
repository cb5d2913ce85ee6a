/*
 * Tests the coroutine helpers in gorev.h. It starts Gorev coroutines with a completion callback
 * and awaits work run on a background thread, which resumes on the main thread with that work's
 * value or exception. It also covers nested awaits, an event loop that keeps running during long
 * work, progress sent from a worker to the main thread, and functions posted to the main thread in
 * each worker's order. Each test spins the main event loop through bekle until a flag or counter
 * shows the work is done.
 */
#include "gorev.h"
#include "model_yardimci.h"

#include <gtest/gtest.h>
#include <QThread>
#include <QThreadPool>
#include <algorithm>

#include <atomic>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>

TEST(Gorev, ArkaPlandaSonucuVeHatayiAnaIpligeGetirir) {
    QThread* ana = QThread::currentThread();
    QThread* isci = nullptr;
    QThread* devam = nullptr;
    int sonuc = 0;
    std::string hata;
    bool bitti = false;
    auto akis = [&]() -> Gorev {
        auto is = gorev::arkaPlanda([&] {
            isci = QThread::currentThread();
            return 42;
        });
        // The coroutine suspends here; it resumes with 42 and continues on the main thread, as the
        // check on devam shows.
        sonuc = co_await is;
        devam = QThread::currentThread();
        try {
            auto hatali = gorev::arkaPlanda([]() -> void { throw std::runtime_error("işçide hata"); });
            // The worker's exception is rethrown at this co_await, so an ordinary try/catch inside
            // the coroutine catches it.
            co_await hatali;
        } catch (const std::runtime_error& h) {
            hata = h.what();
        }
    };
    gorev::baslat(akis(), [&] { bitti = true; });
    EXPECT_FALSE(bitti);  // suspended while the worker runs
    ASSERT_TRUE(bekle([&] { return bitti; }));
    EXPECT_EQ(sonuc, 42);
    EXPECT_NE(isci, ana);
    EXPECT_EQ(devam, ana);
    EXPECT_EQ(hata, "işçide hata");
}

TEST(Gorev, KacanHataDaBitirirIcIceBeklenir) {
    bool bitti = false;
    std::vector<int> sira;
    auto ic = [&]() -> Gorev {
        sira.push_back(1);
        auto b = gorev::bekle(10);
        co_await b;
        sira.push_back(2);
        // This escapes the inner coroutine and reaches the outer one's co_await, which is why 3
        // follows 2.
        throw std::runtime_error("kaçtı");
    };
    auto dis = [&]() -> Gorev {
        try {
            auto g = ic();
            co_await g;
        } catch (const std::runtime_error&) {
            sira.push_back(3);
        }
        // Even this escaping exception must still fire the completion callback that the wait below
        // relies on.
        throw std::logic_error("yine kaçtı");
    };
    gorev::baslat(dis(), [&] { bitti = true; });
    ASSERT_TRUE(bekle([&] { return bitti; }));
    EXPECT_EQ(sira, (std::vector<int>{1, 2, 3}));
}

TEST(Gorev, IsSurerkenOlayDongusuCalisir) {
    std::atomic<int> tik = 0;
    QTimer saat;
    QObject::connect(&saat, &QTimer::timeout, [&] { ++tik; });
    saat.start(10);
    bool bitti = false;
    auto akis = [&]() -> Gorev {
        // The work lasts until the main thread's timer has fired five times (or gives up): it
        // only ends early if the event loop runs meanwhile.
        auto uzun = gorev::arkaPlanda([&tik] {
            // The i bound caps the loop at roughly 30 seconds of sleeps if the timer never fires,
            // within the test's 60-second wait.
            for (int i = 0; tik < 5 && i < 30000; ++i) QThread::msleep(1);
        });
        co_await uzun;
    };
    gorev::baslat(akis(), [&] { bitti = true; });
    ASSERT_TRUE(bekle([&] { return bitti; }, 60000));
    EXPECT_GE(tik, 5);
}

TEST(Gorev, IlerlemeSiraylaAnaIpligeGelir) {
    auto* baglam = new QObject;
    std::vector<double> gelen;
    QThread* ana = QThread::currentThread();
    bool hepsiAnada = true;
    auto ilerleme = gorev::anaIpliktenIlerleme(baglam, [&](double f) {
        gelen.push_back(f);
        hepsiAnada = hepsiAnada && QThread::currentThread() == ana;
    });
    std::unique_ptr<QThread> isci(QThread::create([&] {
        for (int i = 0; i <= 100; ++i) ilerleme(i / 100.0);  // 0, where every run starts, is not handed over
    }));
    isci->start();
    isci->wait();
    // 101 reports are sent but 100 arrive, because the leading 0 is dropped; so the first one is
    // 0.01.
    ASSERT_TRUE(bekle([&] { return gelen.size() == 100; }));
    EXPECT_EQ(gelen.front(), 0.01);
    EXPECT_TRUE(std::is_sorted(gelen.begin(), gelen.end()));
    EXPECT_TRUE(hepsiAnada);
    // This report is sent before its context is destroyed; processEvents gives it a chance to
    // arrive, and the count must not change.
    ilerleme(0.5);
    delete baglam;  // reports for a destroyed job are dropped
    QCoreApplication::processEvents();
    EXPECT_EQ(gelen.size(), 100u);
}

// Functions handed to the main thread by several workers at once while the main thread serves
// them: each runs there once, in its worker's order, and sees what its worker wrote for it.
TEST(Gorev, AnaIpligeGidenIsVerisiyleSirayla) {
    QObject baglam;
    constexpr int isciSayisi = 3;
    constexpr int adet = 2000;
    std::vector<std::vector<int>> gelen(isciSayisi);
    int toplam = 0;
    QThreadPool havuz;
    havuz.setMaxThreadCount(isciSayisi);
    for (int k = 0; k < isciSayisi; ++k) {
        havuz.start([&, k] {
            for (int i = 0; i < adet; ++i) {
                // The worker writes this data before posting and the function holds its own shared
                // copy, so it still reads it after the worker moves on.
                auto veri = std::make_shared<std::string>(std::to_string(i));
                gorev::anaIpliktecalistir(&baglam, [veri, &gelen, &toplam, k] {
                    gelen[k].push_back(std::stoi(*veri));
                    ++toplam;
                });
                // The short pause keeps workers posting while the main thread is already serving
                // earlier functions.
                QThread::usleep(10);
            }
        });
    }
    ASSERT_TRUE(bekle([&] { return toplam == isciSayisi * adet; }, 120000));
    havuz.waitForDone();
    std::vector<int> sira(adet);
    std::iota(sira.begin(), sira.end(), 0);
    // Each worker's list must be exactly 0 through 1999: nothing lost, repeated or reordered
    // within a worker.
    for (const auto& g : gelen) EXPECT_EQ(g, sira);
}
