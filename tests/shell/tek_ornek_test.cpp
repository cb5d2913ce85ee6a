// One instance per user, on the real executable running as the desktop application (offscreen).
#include "uygulama_yardimci.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLocalSocket>
#include <QtEndian>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;
using yardimci::yaz;

namespace {

// Whether a running instance answers on the socket (the probe connection sends nothing and goes).
bool dinliyor(const fs::path& soket) {
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(soket.string()));
    const bool bagli = s.waitForConnected(1000);
    s.abort();
    return bagli;
}

// A plain connection to the socket, or -1.
int baglanti(const fs::path& soket) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, soket.c_str());
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return s;
    if (s >= 0) ::close(s);
    return -1;
}

// A line of /proc/PID/status in KiB ("VmHWM", the peak resident size), or -1.
long durumKiB(pid_t pid, const std::string& alan) {
    std::istringstream akis(yardimci::oku("/proc/" + std::to_string(pid) + "/status"));
    for (std::string satir; std::getline(akis, satir);)
        if (satir.starts_with(alan + ":")) return std::stol(satir.substr(alan.size() + 1));
    return -1;
}

// A sanitizer's shadow memory and quarantine of freed blocks count as resident too.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool bellekOlculur = false;
#else
constexpr bool bellekOlculur = true;
#endif

// Whether the process runs (has not ended, nor been left a zombie by a crash).
bool yasiyor(pid_t pid) {
    std::istringstream akis(yardimci::oku("/proc/" + std::to_string(pid) + "/status"));
    for (std::string satir; std::getline(akis, satir);)
        if (satir.starts_with("State:")) return satir.find_first_of("ZX", 6) == std::string::npos;
    return false;
}

// The descriptors a process holds now.
long acikDosyalar(pid_t pid) {
    const fs::path klasor = "/proc/" + std::to_string(pid) + "/fd";
    return std::distance(fs::directory_iterator(klasor), fs::directory_iterator());
}

}  // namespace

struct TekOrnek : ::testing::Test {
    UygulamaOrtami o;
    yardimci::GeciciKlasor k;

    // A plain launch: the main window, and the instance keeps running.
    std::unique_ptr<QProcess> birincil(const fs::path& dizin) {
        auto p = o.baslat({}, dizin, true);
        EXPECT_TRUE(bekle([&] { return dinliyor(o.soket()); }, 60000));
        return p;
    }
    // Ends an instance as the session would.
    void sonlandir(QProcess& p) {
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        EXPECT_EQ(UygulamaOrtami::bitir(p).durum, 128 + SIGTERM);
        EXPECT_FALSE(fs::exists(o.soket())) << "a clean exit removes its socket";
    }
};

TEST_F(TekOrnek, SekizBaslatmadaTekBirincilHerIstekBirKez) {
    // A copy of the program beside a 7zz that notes who started it, then waits for the test.
    fs::create_directories(o.ev / "program");
    o.program = o.ev / "program" / "zerdo-arsiv";
    fs::copy_file(ZERDO_ARSIV, o.program);
    // With a display it becomes the desktop program beside it.
    fs::copy_file(fs::path(ZERDO_ARSIV).parent_path() / "zerdo-arsiv-masaustu",
                  o.program.parent_path() / "zerdo-arsiv-masaustu");
    const fs::path gunluk = o.ev / "7zz.log", isaret = o.ev / "basla";
    yardimci::betik(o.ev / "program" / "7zz", "echo \"$PPID $1\" >> '" + gunluk.string() + "'\n" + "while [ ! -e '" +
                                                  isaret.string() + "' ]; do sleep 0.05; done\n" + "exec '" +
                                                  Motor::yol()->string() + "' \"$@\"");
    std::vector<std::unique_ptr<QProcess>> surecler;
    for (int i = 0; i < 8; ++i) {
        yaz(k / ("dosya" + std::to_string(i) + ".txt"), "içerik " + std::to_string(i));
        surecler.push_back(o.baslat({QString("dosya%1.txt").arg(i)}, k.yol(), true));
    }
    // Every later launch hands its request over and ends while the first job is held.
    auto bitenler = [&] {
        return std::count_if(surecler.begin(), surecler.end(),
                             [](const auto& p) { return p->state() == QProcess::NotRunning; });
    };
    ASSERT_TRUE(bekle([&] { return bitenler() == 7; }, 120000));
    QProcess* ilk = nullptr;
    for (const auto& p : surecler) {
        if (p->state() != QProcess::NotRunning) {
            ilk = p.get();
        } else {
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
    }
    ASSERT_TRUE(ilk);
    const std::string ilkinKimligi = std::to_string(ilk->processId());
    // The launch became the desktop program, which keeps the name it was started by.
    EXPECT_EQ(yardimci::oku("/proc/" + ilkinKimligi + "/comm"), "zerdo-arsiv\n");
    yaz(isaret, "");
    // The running instance does all eight jobs, then ends by itself.
    EXPECT_EQ(UygulamaOrtami::bitir(*ilk).durum, 0);

    std::map<std::string, int> baslatanlar;
    std::istringstream satirlar(yardimci::oku(gunluk));
    for (std::string ebeveyn, komut; satirlar >> ebeveyn >> komut;)
        if (komut == "a") ++baslatanlar[ebeveyn];
    EXPECT_EQ(baslatanlar, (std::map<std::string, int>{{ilkinKimligi, 8}}));
    std::set<std::string> beklenen;
    for (int i = 0; i < 8; ++i) {
        beklenen.insert("dosya" + std::to_string(i) + ".txt");
        beklenen.insert("dosya" + std::to_string(i) + ".zip");
    }
    EXPECT_EQ(yardimci::agac(k.yol()), beklenen) << "each request handled once";
}

TEST_F(TekOrnek, KalintiSoketKurtarilir) {
    // An instance killed outright leaves its socket file behind.
    auto olen = birincil(k.yol());
    ::kill(static_cast<pid_t>(olen->processId()), SIGKILL);
    olen->waitForFinished();
    ASSERT_TRUE(fs::exists(o.soket()));
    ASSERT_FALSE(dinliyor(o.soket()));

    auto yeni = birincil(k.yol());
    // A second plain launch is a reopen for the new instance, and ends at once.
    EXPECT_EQ(o.calistir({}, k.yol(), true).durum, 0);
    EXPECT_EQ(yeni->state(), QProcess::Running);
    sonlandir(*yeni);
}

TEST_F(TekOrnek, IkinciBaslatmaninGoreliYollariKendiKlasorune) {
    for (const char* klasor : {"A", "B"}) yaz(k / klasor / "x.txt", klasor);
    auto p = birincil(k / "A");
    const auto c = o.calistir({"x.txt"}, k / "B", true);
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_TRUE(bekle([&] { return fs::exists(k / "B" / "x.zip"); }, 60000));
    EXPECT_FALSE(fs::exists(k / "A" / "x.zip"));
    sonlandir(*p);
}

TEST_F(TekOrnek, BozukVeBitmeyenBaglantiZararsizcaBirakilir) {
    auto p = birincil(k.yol());
    const QString yol = QString::fromStdString(o.soket().string());
    auto baglan = [&](const QByteArray& gonderilen) {
        auto s = std::make_unique<QLocalSocket>();
        s->connectToServer(yol);
        EXPECT_TRUE(s->waitForConnected(5000));
        s->write(gonderilen);
        s->waitForBytesWritten(5000);
        return s;
    };
    QByteArray uzunluk(4, '\0');
    qToBigEndian<quint32>(9, uzunluk.data());
    // The instance may have answered while the message was still being written.
    auto kapandi = [](QLocalSocket& s) {
        return s.state() == QLocalSocket::UnconnectedState || s.waitForDisconnected(30000);
    };
    auto cokBuyuk = baglan(QByteArray::fromHex("7fffffff") + "çöp");  // claims 2 GB
    auto anlamsiz = baglan(uzunluk + "anlamsız");                     // well framed, not a request
    auto yarim = baglan(uzunluk + "yar");                             // never finishes
    EXPECT_TRUE(kapandi(*cokBuyuk)) << "dropped";
    EXPECT_TRUE(kapandi(*anlamsiz));
    EXPECT_EQ(anlamsiz->readAll(), QByteArray("\x06")) << "acknowledged, then ignored";

    // Meanwhile the instance serves a real request as usual, and still runs.
    yaz(k / "a.txt", "a");
    EXPECT_EQ(o.calistir({"a.txt"}, k.yol(), true).durum, 0);
    EXPECT_TRUE(bekle([&] { return fs::exists(k / "a.zip"); }, 60000));
    EXPECT_TRUE(kapandi(*yarim)) << "dropped when it never finishes";
    EXPECT_EQ(p->state(), QProcess::Running);
    EXPECT_EQ(yardimci::agac(k.yol()), (std::set<std::string>{"a.txt", "a.zip"}));
    sonlandir(*p);
}

TEST_F(TekOrnek, BostaBinlerceBaglantiOrnegiDusurmez) {
    auto p = birincil(k.yol());
    const auto pid = static_cast<pid_t>(p->processId());
    // The open-file limit of a usual desktop session, which 1000 idle connections used to use up.
    const rlimit sinir{1024, 1024};
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &sinir, nullptr), 0);
    const long once = acikDosyalar(pid);
    std::vector<int> bostakiler;
    for (int i = 0; i < 1500; ++i) {
        bostakiler.push_back(baglanti(o.soket()));
        ASSERT_GE(bostakiler.back(), 0) << i;
    }

    // A real launch, queued behind them all, still gets through, and the instance still runs
    // holding a bounded number of them.
    yaz(k / "a.txt", "a");
    const auto c = o.calistir({"a.txt"}, k.yol(), true);
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_TRUE(bekle([&] { return fs::exists(k / "a.zip"); }, 60000));
    ASSERT_TRUE(yasiyor(pid)) << UygulamaOrtami::bitir(*p).hata.toStdString();
    EXPECT_LT(acikDosyalar(pid) - once, 100) << "descriptors held with 1500 idle connections";

    for (int s : bostakiler) ::close(s);
    sonlandir(*p);
}

TEST_F(TekOrnek, YarimKalanBuyukMesajlarBellegiDoldurmaz) {
    auto p = birincil(k.yol());
    const auto pid = static_cast<pid_t>(p->processId());
    // Twelve connections each well into a large message that never ends: 600 MiB together, far
    // more than the instance buffers for all connections at once, so it drops the oldest.
    const long tepeOnce = durumKiB(pid, "VmHWM");
    QByteArray cerceve(4, '\0');
    qToBigEndian<quint32>(quint32(60u << 20), cerceve.data());
    const std::string veri(1 << 20, 'v');
    std::vector<int> buyukler;
    for (int i = 0; i < 12; ++i) {
        const int s = baglanti(o.soket());
        ASSERT_GE(s, 0);
        buyukler.push_back(s);
        bool acik = ::send(s, cerceve.constData(), 4, MSG_NOSIGNAL) == 4;
        for (int mb = 0; acik && mb < 50; ++mb)
            acik = ::send(s, veri.data(), veri.size(), MSG_NOSIGNAL) == ssize_t(veri.size());
    }
    // All of it but what the socket buffers has been read by now: at most one whole message is
    // held, with the allocator's slack.
    if (bellekOlculur) {
        EXPECT_LT(durumKiB(pid, "VmHWM") - tepeOnce, 300L << 10) << "KiB buffered at most";
    }

    // A real launch still gets through, and the instance still runs.
    yaz(k / "a.txt", "a");
    const auto c = o.calistir({"a.txt"}, k.yol(), true);
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_TRUE(bekle([&] { return fs::exists(k / "a.zip"); }, 60000));
    ASSERT_TRUE(yasiyor(pid)) << UygulamaOrtami::bitir(*p).hata.toStdString();

    for (int s : buyukler) ::close(s);
    sonlandir(*p);
}

TEST_F(TekOrnek, YuzBinYolluIstekButunGecer) {
    // 100,000 paths with long Turkish names, written out as URLs: a message far larger than a
    // small request. Only the last path exists, so the job shows the request arrived to its end.
    auto p = birincil(k.yol());
    std::string uzunAd;
    while (uzunAd.size() < 240) uzunAd += "çğışöü";
    std::string girdi;
    for (int i = 0; i < 99'999; ++i) girdi += (k / "yok" / (uzunAd + std::to_string(i))).string() + '\0';
    yaz(k / "son.txt", "son");
    girdi += (k / "son.txt").string() + '\0';
    const auto c = o.calistirBaytlarla({"--servis-sikistir", "--girdiden"}, k.yol(), girdi, true);
    EXPECT_EQ(c.durum, 0) << c.hata.toStdString();
    EXPECT_TRUE(bekle(
        [&] {
            return yardimci::agac(k.yol()) == std::set<std::string>{"son.txt", "son.zip"};
        },
        120000))
        << "the one job, for the last path";
    sonlandir(*p);
}
