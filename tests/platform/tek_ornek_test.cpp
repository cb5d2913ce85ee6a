// The single-instance socket on its own, in one process: a later launch on another thread hands
// its message to the running instance; odd clients and odd paths.
#include "tek_ornek.h"
#include "yardimci.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;

namespace {

// Points the runtime folder somewhere else for one test.
struct CalismaKlasoru {
    std::string eski;
    explicit CalismaKlasoru(const fs::path& yeni)
        : eski(std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "") {
        fs::create_directories(yeni);
        fs::permissions(yeni, fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", yeni.c_str(), 1);
    }
    ~CalismaKlasoru() { ::setenv("XDG_RUNTIME_DIR", eski.c_str(), 1); }
};

// Serves this thread's events until `kosul` holds, for at most 30 s.
template <typename Kosul>
bool bekle(Kosul kosul) {
    return QTest::qWaitFor(kosul, 30000);
}

}  // namespace

TEST(TekOrnekSoketi, SonrakiBaslatmaIletirYarimKapananIstemciDeAlinir) {
    GeciciKlasor k;
    CalismaKlasoru calisma(k / "calisma");
    const fs::path soketYolu = k / "calisma" / "deneme.sock";
    {
        TekOrnek birincil(QStringLiteral("deneme"));
        QSignalSpy gelen(&birincil, &TekOrnek::mesajGeldi);
        ASSERT_EQ(birincil.baslat("ilk"), TekOrnek::Rol::birincil) << birincil.hata().toStdString();
        struct stat durum {};
        ASSERT_EQ(::stat(soketYolu.c_str(), &durum), 0);
        EXPECT_EQ(durum.st_mode & 0777, 0600u) << "only the user may connect";

        // A later launch blocks until the running instance, busy with its own events here, answers.
        auto sonraki = std::async(std::launch::async, [] {
            TekOrnek t(QStringLiteral("deneme"));
            return t.baslat(QByteArray("ikinci \0 istek", 14));
        });
        ASSERT_TRUE(bekle([&] { return sonraki.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_EQ(sonraki.get(), TekOrnek::Rol::iletildi);
        ASSERT_EQ(gelen.size(), 1);
        EXPECT_EQ(gelen.at(0).at(0).toByteArray(), QByteArray("ikinci \0 istek", 14));

        // A client that closes its sending side right after a whole message is still served.
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strcpy(a.sun_path, soketYolu.c_str());
        ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        QByteArray cerceve(4, '\0');
        qToBigEndian<quint32>(3, cerceve.data());
        cerceve += "son";
        ASSERT_EQ(::send(s, cerceve.constData(), std::size_t(cerceve.size()), MSG_NOSIGNAL), cerceve.size());
        ::shutdown(s, SHUT_WR);
        ASSERT_TRUE(bekle([&] { return gelen.size() == 2; }));
        EXPECT_EQ(gelen.at(1).at(0).toByteArray(), "son");
        char cevap = 0;
        EXPECT_EQ(::recv(s, &cevap, 1, 0), 1);
        EXPECT_EQ(cevap, '\x06');
        ::close(s);
    }
    EXPECT_FALSE(fs::exists(soketYolu)) << "the running instance removes its socket when it ends";
}

TEST(TekOrnekSoketi, SigmayanYoldaYalnizCalisirNedeniniSoyler) {
    GeciciKlasor k;
    CalismaKlasoru calisma(k / std::string(120, 'u'));
    TekOrnek t(QStringLiteral("deneme"));
    EXPECT_EQ(t.baslat("x"), TekOrnek::Rol::yalniz);
    EXPECT_TRUE(t.hata().startsWith(QStringLiteral("Tek örnek soketinin yolu çok uzun: "))) << t.hata().toStdString();
    EXPECT_FALSE(fs::exists(k / std::string(120, 'u') / "deneme.sock"));
}

// A launch that finds the lock taken waits for it and goes on as soon as the holder closes its
// file, here while the launch is asleep in that wait.
TEST(TekOrnekSoketi, KilitBirakilincaBekleyenBaslatmaSurer) {
    GeciciKlasor k;
    CalismaKlasoru calisma(k / "calisma");
    const int tutan = ::open((k / "calisma" / "deneme.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(tutan, 0);
    ASSERT_EQ(::flock(tutan, LOCK_EX), 0);
    // The holder lets go once this thread sleeps (state S in its stat line), that is in the wait.
    const std::string durumDosyasi = "/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/stat";
    std::atomic<bool> uyurkenBirakti{false};
    std::thread tutucu([&] {
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            std::ifstream stat(durumDosyasi);
            std::string satir;
            std::getline(stat, satir);
            const auto kapanis = satir.rfind(')');
            const bool uyuyor = kapanis != std::string::npos && satir.size() > kapanis + 2 && satir[kapanis + 2] == 'S';
            if (uyuyor || std::chrono::steady_clock::now() > son) {
                uyurkenBirakti = uyuyor;
                break;
            }
            std::this_thread::yield();
        }
        ::close(tutan);
    });
    TekOrnek t(QStringLiteral("deneme"));
    const TekOrnek::Rol rol = t.baslat("bekleyen");
    tutucu.join();
    EXPECT_TRUE(uyurkenBirakti);
    EXPECT_EQ(rol, TekOrnek::Rol::birincil) << t.hata().toStdString();
}
