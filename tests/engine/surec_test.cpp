#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using yardimci::betik;
using yardimci::GeciciKlasor;

namespace {
// No child of ours is left unreaped (or running).
bool cocukKalmadi() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

// Runs `is` and waits for it a minute at most: a run that hangs ends the test binary as a
// failure instead of stalling the whole suite.
template <class F>
auto bitmezse(F is) {
    auto sonuc = std::async(std::launch::async, is);
    if (sonuc.wait_for(60s) != std::future_status::ready) {
        std::fprintf(stderr, "çalışma bir dakikada bitmedi\n");
        std::_Exit(1);
    }
    return sonuc.get();
}

// How a run ended: "bitti", or the Turkish text of what it threw.
template <class F>
std::string sonucu(F is) {
    try {
        is();
        return "bitti";
    } catch (const MotorHatasi& h) {
        return h.aciklama();
    }
}

std::size_t acikTanimlayicilar() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}
}  // namespace

TEST(Ilerleme, SonYuzdeKazanirSinirlanir) {
    struct {
        const char* parca;
        std::optional<double> beklenen;
    } durumlar[] = {
        {" 7% 3 + a.txt\b\b\b 12% 5 + b.txt", 0.12},
        {"100%", 1.0},
        {"250%", 1.0},
        {"dosya adı", std::nullopt},
        {"%", std::nullopt},
        {"40% sonra %", 0.40},
        {"  0%", 0.0},
    };
    for (const auto& d : durumlar) EXPECT_EQ(ilerlemeOku(d.parca), d.beklenen) << d.parca;
}

TEST(MotorYolu, AramaSirasiVeCalistirilabilirlik) {
    GeciciKlasor k;
    auto yanindaki = betik(k / "yan" / "7zz", "true");
    auto ortamdaki = betik(k / "ortam" / "7zz", "true");
    yardimci::yaz(k / "duz", "x");  // not executable
    fs::create_directory(k / "klasor");
    auto paket = betik(k / "paket" / "7zz", "true");
    const std::string ortam = ortamdaki.string(), duz = (k / "duz").string(), klasor = (k / "klasor").string();
    EXPECT_EQ(Motor::motorAra(yanindaki, ortam.c_str(), paket), yanindaki);
    EXPECT_EQ(Motor::motorAra(k / "yok", ortam.c_str(), paket), ortamdaki);
    EXPECT_EQ(Motor::motorAra(k / "yok", nullptr, paket), paket);
    EXPECT_EQ(Motor::motorAra(k / "yok", duz.c_str(), paket), paket);
    EXPECT_EQ(Motor::motorAra(k / "yok", klasor.c_str(), paket), paket);
    EXPECT_EQ(Motor::motorAra(k / "yok", "", k / "yok2"), std::nullopt);
    ASSERT_TRUE(Motor::yol().has_value());  // this machine has 7zz
}

TEST(Surec, DurumVeHataMetniDoner) {
    GeciciKlasor k;
    Surec s(betik(k / "7zz", "echo 'ilk satır' >&2; printf 'ERROR: bir şey' >&2; exit 2"));
    auto sonuc = s.calistir({});
    EXPECT_EQ(sonuc.kod, 2);
    EXPECT_EQ(sonuc.hataMetni, "ilk satır\nERROR: bir şey");
    Surec sinyal(betik(k / "oz", "kill -KILL $$"));
    EXPECT_EQ(sinyal.calistir({}).kod, 128 + SIGKILL);
    EXPECT_TRUE(cocukKalmadi());
}

TEST(Surec, UTF8OlmayanHataMetniBaytBaytKalir) {
    GeciciKlasor k;
    // Each write a chunk of its own: one cut inside a character, one with a name that is not
    // UTF-8 at all. Nothing is dropped or changed.
    Surec s(betik(k / "7zz",
                  "printf '\\304' >&2; sleep 0.3; printf '\\237 ERROR: Wrong password : f\\377.txt\\n' >&2; "
                  "exit 2"));
    auto sonuc = s.calistir({});
    EXPECT_EQ(sonuc.kod, 2);
    EXPECT_EQ(sonuc.hataMetni, "\xc4\x9f ERROR: Wrong password : f\xff.txt\n");
    EXPECT_TRUE(Motor::parolaHatasiMi(sonuc.hataMetni));
}

TEST(Surec, IlerlemeParcaParcaGelir) {
    GeciciKlasor k;
    // Each write waits until the report of the one before has arrived, so each is its own chunk.
    const auto bekle = [&](int n) {
        return "; i=0; while [ ! -e '" + (k / std::to_string(n)).string() +
               "' ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done; ";
    };
    Surec s(betik(k / "7zz", "printf '  7%%'" + bekle(1) + "printf ' 12%% + a\\b\\b\\b'" + bekle(2) + "printf '250%%'" +
                                 bekle(3) + "printf 'yüzde yok'"));
    std::vector<double> gelen;
    s.calistir({}, std::nullopt, [&](double f) {
        gelen.push_back(f);
        yardimci::yaz(k / std::to_string(gelen.size()), "");
    });
    EXPECT_EQ(gelen, (std::vector<double>{0.07, 0.12, 1.0}));
}

TEST(Surec, OrtamArgumanDizinVeGirdi) {
    GeciciKlasor k;
    ::setenv("LANG", "tr_TR.UTF-8", 1);
    ::setenv("ZERDO_DENEME", "korundu", 1);
    Surec s(betik(k / "7zz", "echo \"$LANG|$LC_ALL|$ZERDO_DENEME|$(pwd)|$#|$1\" >&2; cat >&2"));
    auto sonuc = s.calistir({"tek arguman; $(rm -rf /)", "ikinci"}, k.yol(), {}, std::string("girdi\n"));
    EXPECT_EQ(sonuc.hataMetni,
              "en_US.UTF-8|en_US.UTF-8|korundu|" + k.yol().string() + "|2|tek arguman; $(rm -rf /)\ngirdi\n");
    // Without input the child reads an empty /dev/null and never waits.
    EXPECT_EQ(s.calistir({}).kod, 0);
}

// A child starts with every signal at its default action but those ignored where we were
// started (nohup's hang-up stays ignored), and SIGPIPE and SIGTERM always at their default. Run in
// a fresh process: the ignored ones are read at a process's first start of a child.
TEST(Surec, CocukYalnizcaDevralinanYoksaymalariTutar) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GeciciKlasor k;
    // The standard signals a process ignores ("SigIgn" of its status; the C library keeps two of
    // the real-time ones for itself).
    const auto yoksayilanlar = [](const std::string& durum) {
        const auto bas = durum.find("SigIgn:");
        return bas == std::string::npos ? ~0ull : std::stoull(durum.substr(bas + 7), nullptr, 16) & 0x7fffffffull;
    };
    const auto bit = [](int sinyal) { return 1ull << (sinyal - 1); };
    EXPECT_EXIT(
        {
            for (int sinyal : {SIGHUP, SIGPIPE, SIGTERM}) std::signal(sinyal, SIG_IGN);
            std::signal(SIGUSR1, [](int) {});
            const auto burada = yoksayilanlar(yardimci::oku("/proc/self/status"));
            Surec s(betik(k / "7zz", "cat /proc/self/status >&2"));
            const auto cocukta = yoksayilanlar(s.calistir({}).hataMetni);
            const bool dogru = (burada & bit(SIGHUP)) && cocukta == (burada & ~bit(SIGPIPE) & ~bit(SIGTERM));
            std::_Exit(dogru ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Surec, IptalCalisaniBitirir) {
    GeciciKlasor k;
    // The last one closes its output first, so only its end can end the run.
    for (const char* govde :
         {"sleep 30", "trap '' TERM; sleep 30 & wait; sleep 30", "trap '' TERM; exec >&- 2>&-; sleep 30"}) {
        Surec s(betik(k / "7zz", govde));
        std::thread iptalci([&] {
            std::this_thread::sleep_for(300ms);
            s.iptal();
        });
        auto bas = std::chrono::steady_clock::now();
        try {
            s.calistir({});
            ADD_FAILURE() << "iptal edilmedi: " << govde;
        } catch (const MotorHatasi& h) {
            EXPECT_EQ(h.tur(), MotorHatasi::Tur::iptal);
        }
        iptalci.join();
        // SIGTERM ends a plain child at once; one that ignores it is killed 2 s later, well
        // before its sleep would end.
        EXPECT_LT(std::chrono::steady_clock::now() - bas, 25s) << govde;
        EXPECT_TRUE(s.iptalEdildi());
        EXPECT_TRUE(cocukKalmadi()) << govde;
    }
}

TEST(Surec, OnceIptalHicBaslatmaz) {
    GeciciKlasor k;
    Surec s(betik(k / "7zz", "touch '" + (k / "calisti").string() + "'"));
    s.iptal();
    for (int i = 0; i < 2; ++i) {
        try {
            s.calistir({});
            ADD_FAILURE();
        } catch (const MotorHatasi& h) {
            EXPECT_EQ(h.tur(), MotorHatasi::Tur::iptal);
        }
    }
    EXPECT_FALSE(fs::exists(k / "calisti"));
}

TEST(Surec, MotorYokVeBaslatilamadi) {
    Surec yok(std::nullopt);
    try {
        yok.calistir({});
        ADD_FAILURE();
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.tur(), MotorHatasi::Tur::motorYok);
    }
    GeciciKlasor k;
    yardimci::yaz(k / "7zz", "#!/bin/sh\n");  // not executable
    Surec bozuk(k / "7zz");
    try {
        bozuk.calistir({});
        ADD_FAILURE();
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.tur(), MotorHatasi::Tur::hata);
        EXPECT_STREQ(h.what(), "Motor başlatılamadı: Erişim izni yok.");
    }
}

TEST(Surec, GercekMotorlaBirCalisma) {
    GeciciKlasor k;
    yardimci::yaz(k / "a.txt", yardimci::rastgele(4'000'000));
    Surec s;
    std::vector<double> gelen;
    auto sonuc = s.calistir({"a", "-t7z", "-bsp1", "-bso0", "-bse2", (k / "a.7z").string(), "a.txt"}, k.yol(),
                            [&](double f) { gelen.push_back(f); });
    EXPECT_EQ(sonuc.kod, 0) << sonuc.hataMetni;
    EXPECT_TRUE(fs::exists(k / "a.7z"));
    for (double f : gelen) EXPECT_TRUE(f >= 0 && f <= 1);
    auto bozuk = s.calistir({"x", "-bso0", "-bse2", (k / "yok.7z").string()});
    EXPECT_GE(bozuk.kod, 2);
    EXPECT_FALSE(bozuk.hataMetni.empty());
}

// Cancelling a child that ignores SIGTERM and has closed its output still kills it: nothing is
// left to read, so only its end can end the run.
TEST(Surec, CiktisiKapaliIptalOldurur) {
    GeciciKlasor k;
    const auto kapatti = k / "kapatti";
    Surec s(betik(k / "7zz", "trap '' TERM; exec >&- 2>&-; touch '" + kapatti.string() + "'; sleep 300"));
    std::thread iptalci([&] {
        while (!fs::exists(kapatti)) std::this_thread::sleep_for(10ms);
        s.iptal();
    });
    EXPECT_EQ(bitmezse([&] { return sonucu([&] { return s.calistir({}); }); }), "İptal edildi.");
    iptalci.join();
    EXPECT_TRUE(cocukKalmadi());
}

// Standard input is written while the child runs: an input larger than a pipe holds reaches a
// child that reads it, and one that never reads it can still be cancelled.
TEST(Surec, BuyukGirdiCalismayiKilitlemez) {
    GeciciKlasor k;
    const std::string girdi(300 * 1024, 'p');
    Surec okuyan(betik(k / "okuyan", "wc -c >&2"));
    auto sonuc = bitmezse([&] { return okuyan.calistir({}, std::nullopt, {}, girdi); });
    EXPECT_EQ(sonuc.hataMetni.substr(sonuc.hataMetni.find_first_not_of(' ')), "307200\n");
    // A child that ends without reading: the rest is dropped, the run ends normally.
    Surec okumayan(betik(k / "okumayan", "exit 3"));
    EXPECT_EQ(bitmezse([&] { return okumayan.calistir({}, std::nullopt, {}, girdi).kod; }), 3);

    const auto basladi = k / "basladi";
    Surec bekleyen(betik(k / "bekleyen", "touch '" + basladi.string() + "'; sleep 300"));
    std::thread iptalci([&] {
        while (!fs::exists(basladi)) std::this_thread::sleep_for(10ms);
        bekleyen.iptal();
    });
    EXPECT_EQ(bitmezse([&] { return sonucu([&] { return bekleyen.calistir({}, std::nullopt, {}, girdi); }); }),
              "İptal edildi.");
    iptalci.join();
    EXPECT_TRUE(cocukKalmadi());
}

// Lists reach the child as files at listeYolu(0), (1), … that live in memory only; standard
// output is kept whole, as bytes, when asked for.
TEST(Surec, ListelerBellekteCiktiBaytBayt) {
    GeciciKlasor k;
    Surec s(betik(k / "7zz",
                  "cat \"$1\" >&2; printf '|' >&2; wc -c < \"$2\" >&2; printf '|%s' \"$(readlink \"$1\")\" >&2; "
                  "printf ' 50%%\\377\\n- a b\\n'"));
    const std::string ilk = "-rf\n@x\n*\n", ikinci(200'000, 'x');  // larger than a pipe holds
    auto sonuc = s.calistir({listeYolu(0), listeYolu(1)}, std::nullopt, {}, std::nullopt, {ilk, ikinci});
    const auto ayrac = sonuc.hataMetni.rfind('|');
    EXPECT_EQ(sonuc.hataMetni.substr(0, ayrac), ilk + "|200000\n");
    EXPECT_TRUE(sonuc.hataMetni.substr(ayrac + 1).starts_with("/memfd:")) << sonuc.hataMetni.substr(ayrac);
    EXPECT_TRUE(sonuc.cikti.empty());  // progress only, nothing kept
    auto liste = s.listele({listeYolu(0), listeYolu(1)});
    EXPECT_EQ(liste.cikti, " 50%\377\n- a b\n");
}

// The descriptor given with cocuklaraVer goes to every child, so a lock on it holds for as long
// as any child (or what it left running) lives, after the run and after we let go of it.
TEST(Surec, VerilenTanimlayiciCocuklardaKalir) {
    GeciciKlasor k;
    const auto kayit = k / "kayit";
    yardimci::yaz(kayit, "");
    auto kilitliMi = [&] {
        int fd = ::open(kayit.c_str(), O_RDONLY | O_CLOEXEC);
        bool kilitli = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return kilitli;
    };
    int fd = ::open(kayit.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The child leaves a sleeper behind that holds what it inherited, and names it.
    Surec s(betik(k / "7zz", "(exec >/dev/null 2>&1 </dev/null; sleep 300) & echo $! >&2"));
    s.cocuklaraVer(fd);
    auto sonuc = s.calistir({}, std::nullopt, {}, std::nullopt, {"liste"});
    s.cocuklaraVer(-1);
    ::close(fd);
    const pid_t uyuyan = std::stoi(sonuc.hataMetni);
    EXPECT_TRUE(kilitliMi());
    ::kill(uyuyan, SIGKILL);
    // Its descriptors close as it dies; a minute is far more than that takes.
    for (int i = 0; i < 6000 && kilitliMi(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(kilitliMi());
    // Given nothing, a child holds nothing beyond its lists.
    Surec bos(betik(k / "7zz", "ls /proc/self/fd/4 >/dev/null 2>&1 && echo fazla >&2; exit 0"));
    EXPECT_EQ(bos.calistir({}, std::nullopt, {}, std::nullopt, {"liste"}).hataMetni, "");
}

// A handle holds descriptors only while it runs: a long list of finished jobs, each keeping its
// Surec, must not exhaust the process's descriptors.
TEST(Surec, BitenCalismaTanimlayiciTutmaz) {
    GeciciKlasor k;
    const auto motor = betik(k / "7zz", "cat >/dev/null; echo bitti >&2");
    const std::size_t once = acikTanimlayicilar();
    std::vector<std::unique_ptr<Surec>> isler;
    for (int i = 0; i < 40; ++i) {
        isler.push_back(std::make_unique<Surec>(motor));
        isler.back()->calistir({}, std::nullopt, {}, std::string("parola\n"), {"liste", "liste"});
        isler.back()->calistirBoru({}, {});
        isler.back()->listeleBoru({}, {});
    }
    EXPECT_EQ(acikTanimlayicilar(), once);
    isler.front()->iptal();  // cancelling a finished handle touches nothing
    EXPECT_EQ(acikTanimlayicilar(), once);
}

// Leaves exactly `n` descriptors free while it lives: the limit a little above the open ones,
// every gap below it filled with close-on-exec copies, so a child sees only its own three.
class Daralt {
public:
    explicit Daralt(int n) {
        ::getrlimit(RLIMIT_NOFILE, &eski_);
        int enBuyuk = 0;
        for (const auto& g : fs::directory_iterator("/proc/self/fd"))
            enBuyuk = std::max(enBuyuk, std::stoi(g.path().filename()));
        rlimit yeni = eski_;
        yeni.rlim_cur = static_cast<rlim_t>(enBuyuk + 32);
        ::setrlimit(RLIMIT_NOFILE, &yeni);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) dolgu_.push_back(fd);
        for (int i = 0; i < n; ++i) {
            ::close(dolgu_.back());
            dolgu_.pop_back();
        }
    }
    ~Daralt() {
        for (int fd : dolgu_) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &eski_);
    }

private:
    rlimit eski_{};
    std::vector<int> dolgu_;
};

// Where no descriptor is left to watch a child's end (a kernel without pidfds takes the same
// way), a thread watches instead: a run still returns its child's status, and a child that
// closed its output early and ignores SIGTERM is still killed and reaped when cancelled.
TEST(Surec, BitisTanimlayicisiYoksaIplikIzler) {
    GeciciKlasor k;
    const auto kapatti = k / "kapatti";
    Surec biten(betik(k / "biten", "echo bitiyor >&2; exec >&- 2>&-; sleep 0.2; exit 5"));
    Surec iptalEdilen(betik(k / "iptal", "trap '' TERM; exec >&- 2>&-; touch '" + kapatti.string() + "'; sleep 300"));
    // A run with an input opens eight descriptors (wake pipe, output, error, input): with only
    // those free, the pidfd opened after the start finds none.
    const std::string girdi = "parola\n";
    const auto sonuc = bitmezse([&] {
        Daralt daralt(8);
        return biten.calistir({}, std::nullopt, {}, girdi);
    });
    EXPECT_EQ(sonuc.kod, 5);
    EXPECT_EQ(sonuc.hataMetni, "bitiyor\n");

    std::atomic<bool> dondu{false};
    std::thread iptalci([&] {
        while (!dondu && !fs::exists(kapatti)) std::this_thread::sleep_for(10ms);
        iptalEdilen.iptal();
    });
    const auto iptal = bitmezse([&] {
        Daralt daralt(8);
        return sonucu([&] { iptalEdilen.calistir({}, std::nullopt, {}, girdi); });
    });
    dondu = true;
    iptalci.join();
    EXPECT_EQ(iptal, "İptal edildi.");
    EXPECT_TRUE(cocukKalmadi());
}

// A flood on standard error is kept as its first and last lines, enough for the Turkish
// message, whatever its size. The real 7zz, on links that point out of the target folder.
TEST(Surec, HataMetniSinirli) {
    GeciciKlasor k;
    const auto tar = k / "baglar.tar";
    yardimci::yaz(k / "yap.py",
                  "import sys, tarfile\n"
                  "with tarfile.open(sys.argv[1], 'w', format=tarfile.PAX_FORMAT) as t:\n"
                  "    for i in range(3000):\n"
                  "        l = tarfile.TarInfo(f'd/{i}'); l.type = tarfile.SYMTYPE\n"
                  "        l.linkname = '../' * 700 + f'x{i}'; t.addfile(l)\n");
    ASSERT_EQ(yardimci::kabuk("python3 '" + (k / "yap.py").string() + "' '" + tar.string() + "'"), 0);
    Surec s;
    auto sonuc = s.calistir({"x", "-o" + (k / "h").string(), "-y", "-bsp0", "-bso0", "-bse2", tar.string()});
    EXPECT_EQ(sonuc.kod, 2);
    // 3,000 lines of over 2 KB each came; about 128 KiB are kept.
    EXPECT_LT(sonuc.hataMetni.size(), 140'000u);
    EXPECT_GT(sonuc.hataMetni.size(), 100'000u);
    EXPECT_TRUE(sonuc.hataMetni.starts_with("ERROR: Dangerous link path was ignored : d/0 : ../"))
        << sonuc.hataMetni.substr(0, 200);
    EXPECT_NE(sonuc.hataMetni.find(" : d/2999 : ../"), std::string::npos);
    EXPECT_EQ(Motor::turkce(sonuc.hataMetni, sonuc.kod, false),
              "Arşivdeki bir bağlantı açılan klasörün dışını gösterdiği için açılmadı: d/0.");
}

// The pipe's ends belong to the two children alone: the consumer sees the end of its input (no
// one else holds the writing end), and a producer whose consumer is gone dies of the broken pipe
// (it holds no reading end itself).
TEST(SurecBoru, VeriUreticidenTuketiciyeIlerlemeUreticidenGelir) {
    GeciciKlasor k;
    Surec s(betik(k / "7zz", R"sh(case "$1" in
  uret) printf 'veri akıyor'; printf '  5%%\b\b\b\b    \b\b\b\b 40%%\b\b\b\b' >&2; echo 'ERROR: üretici' >&2; exit 3 ;;
  tuket) echo "$(cat)" >&2; exit 4 ;;
  listele) cat ;;
  sel) exec head -c 10000000 /dev/zero ;;
  kapat) exit 0 ;;
esac)sh"));
    std::vector<double> ilerleme;
    auto sonuc =
        bitmezse([&] { return s.calistirBoru({"uret"}, {"tuket"}, [&](double f) { ilerleme.push_back(f); }); });
    EXPECT_EQ(sonuc.uretici.kod, 3);
    // The drawn and wiped percentages leave only the message.
    EXPECT_EQ(sonuc.uretici.hataMetni, "ERROR: üretici\n");
    EXPECT_EQ(sonuc.tuketici.kod, 4);
    EXPECT_EQ(sonuc.tuketici.hataMetni, "veri akıyor\n");
    ASSERT_FALSE(ilerleme.empty());
    EXPECT_EQ(ilerleme.back(), 0.40);

    // Kept, the consumer's output is the listing of the stream.
    EXPECT_EQ(bitmezse([&] { return s.listeleBoru({"uret"}, {"listele"}); }).tuketici.cikti, "veri akıyor");

    auto kirik = bitmezse([&] { return s.calistirBoru({"sel"}, {"kapat"}); });
    EXPECT_EQ(kirik.uretici.kod, 128 + SIGPIPE);
    EXPECT_EQ(kirik.tuketici.kod, 0);
    EXPECT_TRUE(cocukKalmadi());
}

TEST(SurecBoru, IptalIkisiniDeBitirir) {
    GeciciKlasor k;
    const auto basladi = k / "basladi";
    // The producer dies of SIGTERM; the consumer ignores it and has closed its error output.
    Surec s(betik(k / "7zz", "case \"$1\" in uret) sleep 300 ;; tuket) trap '' TERM; exec 2>&-; touch '" +
                                 basladi.string() + "'; cat >/dev/null; sleep 300 ;; esac"));
    std::thread iptalci([&] {
        while (!fs::exists(basladi)) std::this_thread::sleep_for(10ms);
        s.iptal();
    });
    EXPECT_EQ(bitmezse([&] { return sonucu([&] { s.calistirBoru({"uret"}, {"tuket"}); }); }), "İptal edildi.");
    iptalci.join();
    EXPECT_TRUE(cocukKalmadi());
    EXPECT_THROW(s.calistirBoru({"uret"}, {"tuket"}), MotorHatasi);  // a cancelled handle starts nothing
}
