#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using yardimci::betik;
using yardimci::GeciciKlasor;

namespace {
// No child of ours is left unreaped (or running).
bool cocukKalmadi() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }
}  // namespace

TEST(Ilerleme, SonYuzdeKazanirSinirlanir) {
    struct { const char* parca; std::optional<double> beklenen; } durumlar[] = {
        {" 7% 3 + a.txt\b\b\b 12% 5 + b.txt", 0.12}, {"100%", 1.0}, {"250%", 1.0},
        {"dosya adı", std::nullopt},                {"%", std::nullopt}, {"40% sonra %", 0.40},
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

TEST(Surec, IlerlemeParcaParcaGelir) {
    GeciciKlasor k;
    // Pauses keep the writes apart, so each arrives as its own chunk.
    Surec s(betik(k / "7zz", "printf '  7%%'; sleep 0.5; printf ' 12%% + a\\b\\b\\b'; sleep 0.5; printf '250%%'; "
                             "sleep 0.5; printf 'yüzde yok'"));
    std::vector<double> gelen;
    s.calistir({}, std::nullopt, [&](double f) { gelen.push_back(f); });
    EXPECT_EQ(gelen, (std::vector<double>{0.07, 0.12, 1.0}));
}

TEST(Surec, OrtamArgumanDizinVeGirdi) {
    GeciciKlasor k;
    ::setenv("LANG", "tr_TR.UTF-8", 1);
    ::setenv("ZERDO_DENEME", "korundu", 1);
    Surec s(betik(k / "7zz", "echo \"$LANG|$LC_ALL|$ZERDO_DENEME|$(pwd)|$#|$1\" >&2; cat >&2"));
    auto sonuc = s.calistir({"tek arguman; $(rm -rf /)", "ikinci"}, k.yol(), {}, std::string("girdi\n"));
    EXPECT_EQ(sonuc.hataMetni, "en_US.UTF-8|en_US.UTF-8|korundu|" + k.yol().string() +
                                   "|2|tek arguman; $(rm -rf /)\ngirdi\n");
    // Without input the child reads an empty /dev/null and never waits.
    EXPECT_EQ(s.calistir({}).kod, 0);
}

TEST(Surec, IptalCalisaniBirSaniyedeBitirir) {
    GeciciKlasor k;
    for (const char* govde : {"sleep 30", "trap '' TERM; sleep 30 & wait; sleep 30"}) {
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
        // SIGTERM ends a plain child at once; one that ignores it is killed 2 s later.
        EXPECT_LT(std::chrono::steady_clock::now() - bas, 3s) << govde;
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
        EXPECT_TRUE(std::string(h.what()).starts_with("Motor başlatılamadı: ")) << h.what();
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
