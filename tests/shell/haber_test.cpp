// Notifications and launcher progress on a private session bus (dbus-run-session): a fake
// notification server on its own thread, a listener for the launcher entry's signal, and the
// model's queue with flows that the test ends.
#include "baslatici_girdisi.h"
#include "bildirimler.h"
#include "is_haberleri.h"
#include "masaustu.h"
#include "model/model_yardimci.h"
#include "qt_yardimci.h"
#include "uygulama.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QThread>
#include <QVariantMap>
#include <map>
#include <mutex>

// Stands in for the desktop's notification server: records each Notify and can report an action
// as clicked. On its own thread, so that a caller that waits for it is not waiting on itself.
class SahteBildirimSunucusu : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Bildirim {
        uint yerine;
        QString baslik, govde;
        QStringList eylemler;
        QVariantMap ipuclari;
        int sure;
    };
    std::vector<Bildirim> gelenler() {
        std::lock_guard k(kilit_);
        return gelen_;
    }
public slots:
    uint Notify(const QString&, uint yerine, const QString&, const QString& baslik, const QString& govde,
                const QStringList& eylemler, const QVariantMap& ipuclari, int sure) {
        std::lock_guard k(kilit_);
        gelen_.push_back({yerine, baslik, govde, eylemler, ipuclari, sure});
        return yerine ? yerine : uint(gelen_.size());
    }
signals:
    void ActionInvoked(uint kimlik, const QString& eylem);
    void NotificationClosed(uint kimlik, uint neden);

private:
    std::mutex kilit_;
    std::vector<Bildirim> gelen_;
};

// Hears the launcher entry's Update signals on a connection of its own.
class BaslaticiDinleyici : public QObject {
    Q_OBJECT
public:
    BaslaticiDinleyici() {
        auto bag = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "dinleyici");
        EXPECT_TRUE(bag.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update", this,
                                SLOT(guncellendi(QString, QVariantMap))));
    }
    ~BaslaticiDinleyici() override { QDBusConnection::disconnectFromBus("dinleyici"); }
    std::vector<std::pair<QString, QVariantMap>> gelen;
public slots:
    void guncellendi(const QString& uygulama, const QVariantMap& ozellikler) {
        gelen.emplace_back(uygulama, ozellikler);
    }
};

namespace {

// The fake server, registered on the bus for the life of a test.
struct Sunucu {
    Sunucu() {
        sahte->moveToThread(&ip);
        ip.start();
        bool kayitli = false;
        QMetaObject::invokeMethod(
            sahte,
            [&] {
                auto bag = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "sahte-bildirim");
                kayitli = bag.registerObject("/org/freedesktop/Notifications", sahte,
                                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
                          bag.registerService("org.freedesktop.Notifications");
            },
            Qt::BlockingQueuedConnection);
        EXPECT_TRUE(kayitli);
    }
    ~Sunucu() {
        // The server goes on its own thread while its connection still exists; the connection after.
        // Deleted before the thread is told to quit: a call merely queued could still be waiting
        // when the thread's loop ends, and would then never run.
        QMetaObject::invokeMethod(
            sahte, [s = sahte] { delete s; }, Qt::BlockingQueuedConnection);
        ip.quit();
        ip.wait();
        QDBusConnection::disconnectFromBus("sahte-bildirim");
    }
    void tikla(uint kimlik, const QString& eylem) {
        QMetaObject::invokeMethod(sahte, [s = sahte, kimlik, eylem] { emit s->ActionInvoked(kimlik, eylem); });
    }
    SahteBildirimSunucusu* sahte = new SahteBildirimSunucusu;
    QThread ip;
};

// A model whose jobs run until the test ends them, watched as the application watches them.
struct Haberler : ::testing::Test {
    yardimci::GeciciKlasor k;
    FreedesktopMasaustu masaustu;
    Uygulama u{QString::fromStdString(k.yol().string()), masaustu};
    Sunucu sunucu;
    Bildirimler bildirimler;
    BaslaticiGirdisi baslatici;
    bool odakta = false;
    std::vector<std::filesystem::path> gosterilenler;
    int ilerlemeGosterildi = 0;
    IsHaberleri haberler{
        u,
        bildirimler,
        baslatici,
        {[this] { return odakta; }, [this](const std::filesystem::path& y) { gosterilenler.push_back(y); },
         [this] { ++ilerlemeGosterildi; }}};

    std::map<Is*, Kapi> kapilar;

    void SetUp() override {
        // Flows that start the job and wait until the test has ended it.
        u.setAkis([this](Is* is) -> Gorev {
            is->setDurum(IsDurumu::calisiyor);
            Kapi& kapi = kapilar[is];  // named: GCC 12 awaits a copy of `co_await kapilar[is]`
            co_await kapi;
        });
    }
    void TearDown() override { kapilariAc(kapilar); }
    Is* ekle(const QString& ad) {
        auto* is = new Is(IsTuru::sikistir, {"/kaynak/" + ad.toStdString()}, {}, std::filesystem::path("/hedef.zip"));
        u.kuyrugaEkle(is);
        return is;
    }
    void bitir(Is* is, IsDurumu durum, const QString& mesaj, const std::filesystem::path& sonuc = {}) {
        is->setSonuc(sonuc);
        is->setMesaj(mesaj);
        is->setDurum(durum);
        kapilar[is].ac();
    }
    // Waits for the server to have seen `n` notifications.
    bool bildirimler_(std::size_t n) {
        return bekle([&] { return sunucu.sahte->gelenler().size() >= n; });
    }
};

}  // namespace

TEST_F(Haberler, OdakDisindaBitenIsBildirilirGosterSonucuAcar) {
    Is* a = ekle("rapor.pdf");
    bitir(a, IsDurumu::bitti, "1,2 MB → 800 KB", "/hedef/rapor.zip");
    ASSERT_TRUE(bildirimler_(1));
    const auto b = sunucu.sahte->gelenler()[0];
    EXPECT_EQ(b.baslik, "rapor.pdf");
    EXPECT_EQ(b.govde, "1,2 MB → 800 KB");
    EXPECT_TRUE(b.eylemler.contains("goster"));
    EXPECT_EQ(b.eylemler.at(b.eylemler.indexOf("goster") + 1), "Göster");
    EXPECT_EQ(b.ipuclari.value("desktop-entry").toString(), ZERDO_KIMLIK);
    EXPECT_EQ(b.ipuclari.value("urgency").value<uchar>(), 1);
    EXPECT_EQ(b.sure, -1);
    sunucu.tikla(1, "goster");
    ASSERT_TRUE(bekle([&] { return !gosterilenler.empty(); }));
    EXPECT_EQ(gosterilenler, std::vector<std::filesystem::path>{"/hedef/rapor.zip"});

    // An error: critical, until dismissed; "Göster" brings the progress window with the message.
    Is* h = ekle("bozuk.zip");
    bitir(h, IsDurumu::hata, "Arşiv bozuk.");
    ASSERT_TRUE(bildirimler_(2));
    const auto e = sunucu.sahte->gelenler()[1];
    EXPECT_EQ(e.baslik, "bozuk.zip");
    EXPECT_EQ(e.govde, "Arşiv bozuk.");
    EXPECT_EQ(e.ipuclari.value("urgency").value<uchar>(), 2);
    EXPECT_EQ(e.sure, 0);
    sunucu.tikla(2, "default");
    ASSERT_TRUE(bekle([&] { return ilerlemeGosterildi == 1; }));

    // A cancellation was the user's own doing: nothing. The next notification proves it.
    Is* c = ekle("iptal");
    bitir(c, IsDurumu::iptal, "İptal edildi.");
    bildirimler.gonder("son", "", false);
    ASSERT_TRUE(bildirimler_(3));
    EXPECT_EQ(sunucu.sahte->gelenler()[2].baslik, "son");
    EXPECT_TRUE(sunucu.sahte->gelenler()[2].eylemler.isEmpty());
}

TEST_F(Haberler, PencereOdaktaykenBildirimYok) {
    odakta = true;
    bitir(ekle("a.txt"), IsDurumu::bitti, "tamam", "/hedef/a.zip");
    bitir(ekle("b.zip"), IsDurumu::hata, "Arşiv bozuk.");
    bildirimler.gonder("son", "", false);
    ASSERT_TRUE(bildirimler_(1));
    ASSERT_EQ(sunucu.sahte->gelenler().size(), 1u);
    EXPECT_EQ(sunucu.sahte->gelenler()[0].baslik, "son");
}

TEST_F(Haberler, GidenUygulamaninGosterDugmesiKalmaz) {
    auto gecici = std::make_unique<Bildirimler>();
    gecici->gonder("rapor.pdf", "bitti", false, [] {});
    // Gone at once, before the server's answer came back: that answer is still waited for.
    gecici.reset();
    ASSERT_TRUE(bildirimler_(2));
    const auto yeni = sunucu.sahte->gelenler()[1];
    EXPECT_EQ(yeni.yerine, 1u);
    EXPECT_EQ(yeni.baslik, "rapor.pdf");
    EXPECT_TRUE(yeni.eylemler.isEmpty());
}

TEST_F(Haberler, BaslaticiIlerlemesiVeSiradakilerKuyrukBitinceSilinir) {
    BaslaticiDinleyici dinleyici;
    Is* a = ekle("a.txt");
    Is* b = ekle("b.txt");
    a->setIlerleme(0.5);
    // Two jobs, the first half done: a quarter of the queue, one waiting.
    ASSERT_TRUE(bekle([&] {
        return !dinleyici.gelen.empty() && dinleyici.gelen.back().second.value("progress").toDouble() == 0.25;
    }));
    const auto& [uygulama, ozellikler] = dinleyici.gelen.back();
    EXPECT_EQ(uygulama, "application://" ZERDO_KIMLIK ".desktop");
    EXPECT_TRUE(ozellikler.value("progress-visible").toBool());
    EXPECT_EQ(ozellikler.value("count").toLongLong(), 1);
    EXPECT_TRUE(ozellikler.value("count-visible").toBool());

    // The first done: half of the queue.
    bitir(a, IsDurumu::bitti, "tamam", "/hedef/a.zip");
    ASSERT_TRUE(bekle([&] { return dinleyici.gelen.back().second.value("progress").toDouble() == 0.5; }));
    EXPECT_TRUE(dinleyici.gelen.back().second.value("progress-visible").toBool());

    // The queue ends: both taken away.
    bitir(b, IsDurumu::hata, "olmadı");
    ASSERT_TRUE(bekle([&] { return !dinleyici.gelen.back().second.value("progress-visible").toBool(); }));
    EXPECT_FALSE(dinleyici.gelen.back().second.value("count-visible").toBool());
    // Steps too small to see are not sent.
    const auto sayi = dinleyici.gelen.size();
    baslatici.goster(0.301, 0);
    baslatici.goster(0.305, 0);
    baslatici.temizle();
    ASSERT_TRUE(bekle([&] { return dinleyici.gelen.size() == sayi + 2; }));
}

#include "haber_test.moc"
