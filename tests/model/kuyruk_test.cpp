/*
 * Tests for the job queue in Uygulama, where jobs added with kuyrugaEkle run one at a time in
 * order through a flow coroutine set with setAkis. The Kuyruk fixture's flow records its job,
 * marks it running, then waits on that job's Kapi. A test therefore decides when each job ends by
 * opening its gate, and opening a gate resumes the flow at once so the queue starts the next job.
 * The tests cover cancelling, clearing, the kuyrukBitti signal and the list-wide queries; the last
 * one cancels a real child process.
 */
#include "model_yardimci.h"
#include "uygulama.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <map>

using yardimci::GeciciKlasor;

namespace {

// A model whose flows run until the test opens their gate, recording the order they start in.
struct Kuyruk : ::testing::Test {
    GeciciKlasor k;
    GozcuMasaustu masaustu;
    Uygulama u{QString::fromStdString(k.yol().string()), masaustu};
    // Each gate is made on first use by operator[], either in the flow or in the test; std::map
    // keeps references to it valid as more jobs are added.
    std::map<Is*, Kapi> kapilar;
    std::vector<Is*> baslayanlar;
    // Number of kuyrukBitti emissions.
    int bitti = 0;

    void SetUp() override {
        QObject::connect(&u, &Uygulama::kuyrukBitti, [this] { ++bitti; });
        u.setAkis([this](Is* is) -> Gorev {
            baslayanlar.push_back(is);
            is->setDurum(IsDurumu::calisiyor);
            // The flow holds the gate by reference. If the test has already opened it, acik is
            // true and co_await does not suspend.
            Kapi& kapi = kapilar[is];
            co_await kapi;
            is->setDurum(IsDurumu::bitti);
        });
    }
    // Releases every flow still held before the model and its jobs are destroyed.
    void TearDown() override { kapilariAc(kapilar); }
    Is* ekle() {
        // When the queue is idle, the flow starts inside kuyrugaEkle, so on return the first job
        // is already running and held at its gate.
        auto* is = new Is(IsTuru::sikistir, {"/a"}, {}, std::filesystem::path("/a.zip"));
        u.kuyrugaEkle(is);
        return is;
    }
};

}  // namespace

// isEklendi fires before a job starts, so each job is seen waiting. Only a has started until its
// gate opens. Once c ends the queue is idle, kuyrukBitti has fired once, and finished jobs remain
// in isler().
TEST_F(Kuyruk, SiraylaTekTekCalisir) {
    std::vector<IsDurumu> eklenirken;
    std::vector<Is*> eklenen;
    QObject::connect(&u, &Uygulama::isEklendi, [&](Is* is) {
        eklenen.push_back(is);
        eklenirken.push_back(is->durum());
    });
    Is* a = ekle();
    Is* b = ekle();
    Is* c = ekle();
    EXPECT_EQ(eklenen, (std::vector<Is*>{a, b, c}));
    EXPECT_EQ(eklenirken, std::vector<IsDurumu>(3, IsDurumu::sirada));
    EXPECT_EQ(baslayanlar, std::vector<Is*>{a});
    EXPECT_EQ(b->durum(), IsDurumu::sirada);
    EXPECT_TRUE(u.calisiyor());
    // ac() resumes a's flow, which finishes a; the queue starts b before ac() returns.
    kapilar[a].ac();
    EXPECT_EQ(baslayanlar, (std::vector<Is*>{a, b}));
    kapilar[b].ac();
    kapilar[c].ac();
    EXPECT_EQ(baslayanlar, (std::vector<Is*>{a, b, c}));
    EXPECT_FALSE(u.calisiyor());
    EXPECT_EQ(bitti, 1);
    EXPECT_EQ(u.isler(), (QList<Is*>{a, b, c}));
}

// Cancelling a waiting job marks it iptal with its message at once, and the queue later skips it.
// Cancelling a finished job leaves it unchanged.
TEST_F(Kuyruk, BekleyenIptalEdilinceAtlanir) {
    Is* a = ekle();
    Is* b = ekle();
    Is* c = ekle();
    u.iptal(b);
    EXPECT_EQ(b->durum(), IsDurumu::iptal);
    EXPECT_EQ(b->mesaj(), "İptal edildi.");
    kapilar[a].ac();
    EXPECT_EQ(baslayanlar, (std::vector<Is*>{a, c}));
    u.iptal(a);  // a finished job stays as it is
    EXPECT_EQ(a->durum(), IsDurumu::bitti);
}

// With the last waiting job cancelled, kuyrukBitti still waits for the running job and then fires
// only once.
TEST_F(Kuyruk, TekBekleyenIptalindeKuyrukBittiBirKez) {
    Is* a = ekle();
    Is* b = ekle();
    u.iptal(b);
    EXPECT_EQ(bitti, 0);
    kapilar[a].ac();
    EXPECT_EQ(bitti, 1);
    EXPECT_EQ(baslayanlar, std::vector<Is*>{a});
}

// temizle drops finished jobs (bitti, hata) and keeps waiting and running ones in order.
// calisanVar follows the listed jobs' states: it turns false once b and d are finished, although
// a's flow is still held at its gate.
TEST_F(Kuyruk, TemizleSirayiKorurCalisanVar) {
    EXPECT_FALSE(u.calisanVar());
    Is* a = ekle();
    Is* b = ekle();
    Is* c = ekle();
    Is* d = ekle();
    EXPECT_TRUE(u.calisanVar());
    a->setDurum(IsDurumu::bitti);  // [bitti, sirada, hata, calisiyor]
    c->setDurum(IsDurumu::hata);
    d->setDurum(IsDurumu::calisiyor);
    u.temizle();
    EXPECT_EQ(u.isler(), (QList<Is*>{b, d}));
    b->setDurum(IsDurumu::iptal);
    d->setDurum(IsDurumu::hata);
    EXPECT_FALSE(u.calisanVar());
    kapilar[a].ac();  // let the first flow end before its job object goes
}

// What the queue says of its list as a whole: the progress window and the batch run's exit code ask it.
TEST(KuyrukSonucu, HepsiBittiVeBasarisizVar) {
    using enum IsDurumu;
    const struct {
        std::vector<IsDurumu> durumlar;
        bool hepsiBitti, basarisizVar;
    } durumlar[] = {
        {{}, true, false},
        {{bitti, bitti}, true, false},
        {{bitti, sirada}, false, false},
        {{calisiyor, bitti}, false, false},
        {{bitti, hata}, false, true},
        {{iptal, bitti}, false, true},
        {{hata, calisiyor}, false, true},
    };
    // Each case gets its own model. The flow ends each job at once and the case's state is forced
    // on afterwards, so an empty list counts as all finished and iptal counts as a failure.
    for (const auto& d : durumlar) {
        // &d - durumlar is the case index, printed when an expectation fails.
        SCOPED_TRACE("durum " + std::to_string(&d - durumlar));
        GeciciKlasor k;
        GozcuMasaustu masaustu;
        Uygulama u{QString::fromStdString(k.yol().string()), masaustu};
        u.setAkis([](Is* is) -> Gorev {
            is->setDurum(IsDurumu::bitti);
            co_return;
        });
        for (IsDurumu durum : d.durumlar) {
            auto* is = new Is(IsTuru::sikistir, {"/a"}, {}, std::filesystem::path("/a.zip"));
            u.kuyrugaEkle(is);  // its flow ends it at once; the case's state comes after
            is->setDurum(durum);
        }
        EXPECT_EQ(u.hepsiBitti(), d.hepsiBitti);
        EXPECT_EQ(u.basarisizVar(), d.basarisizVar);
    }
}

// Clearing finished jobs while others wait or run: the queue still finds every waiting job, those
// behind the cleared ones and those added afterwards, in order.
TEST_F(Kuyruk, TemizledenSonraBekleyenlerSiraylaCalisir) {
    Is* a = ekle();
    Is* b = ekle();
    Is* c = ekle();
    kapilar[a].ac();  // a is done, b runs, c waits
    u.temizle();
    EXPECT_EQ(u.isler(), (QList<Is*>{b, c}));
    kapilar[b].ac();
    kapilar[c].ac();
    // Everything has finished, so clearing empties the list. The queue is idle again: adding d
    // starts it at once while e waits behind it.
    u.temizle();
    EXPECT_TRUE(u.isler().isEmpty());
    Is* d = ekle();
    Is* e = ekle();
    EXPECT_EQ(baslayanlar, (std::vector<Is*>{a, b, c, d}));
    kapilar[d].ac();
    kapilar[e].ac();
    EXPECT_EQ(baslayanlar, (std::vector<Is*>{a, b, c, d, e}));
    // kuyrukBitti fired once after c and once after e.
    EXPECT_EQ(bitti, 2);
}

// The flow runs a script named 7zz in the background through gorev::arkaPlanda; the script leaves
// a marker file and then sleeps. iptal on the running job must stop that process so that calistir
// throws MotorHatasi of kind iptal, which the catch turns into the iptal state and its message.
TEST(KuyrukGercek, CalisanIsSureciyleIptalEdilir) {
    GeciciKlasor k;
    GozcuMasaustu masaustu;
    Uygulama u(QString::fromStdString(k.yol().string()), masaustu);
    // The marker shows the process has actually started, so the cancel does not race its launch.
    auto betik = yardimci::betik(k / "7zz", "touch '" + (k / "basladi").string() + "'\nexec sleep 30");
    u.setAkis([&](Is* is) -> Gorev {
        is->surec = std::make_shared<Surec>(betik);
        is->setDurum(IsDurumu::calisiyor);
        // Captured by value, so the background lambda shares ownership of the process.
        auto surec = is->surec;
        try {
            auto calisma = gorev::arkaPlanda([surec] { return surec->calistir({}); });
            co_await calisma;
            is->setDurum(IsDurumu::bitti);
        } catch (const MotorHatasi& h) {
            is->setDurum(h.tur() == MotorHatasi::Tur::iptal ? IsDurumu::iptal : IsDurumu::hata);
            is->setMesaj(QString::fromStdString(h.aciklama()));
        }
    });
    auto* is = new Is(IsTuru::cikar, {"/a.zip"}, {}, std::filesystem::path("/"));
    u.kuyrugaEkle(is);
    ASSERT_TRUE(bekle([&] { return std::filesystem::exists(k / "basladi"); }));  // the engine runs
    u.iptal(is);
    // 3000 ms is far below the script's 30 s sleep, so the job can only finish in time if its
    // process was stopped.
    ASSERT_TRUE(bekle([&] { return is->bitmisMi(); }, 3000));
    EXPECT_EQ(is->durum(), IsDurumu::iptal);
    EXPECT_EQ(is->mesaj(), "İptal edildi.");
    EXPECT_FALSE(u.calisiyor());
}
