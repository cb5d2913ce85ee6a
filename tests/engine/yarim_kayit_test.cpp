// Leftovers of work that never ended: removed once every process of that work is gone, and
// nothing else.
#include "yarim_kayit.h"
#include "gecici_ad.h"
#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace fs = std::filesystem;
using yardimci::GeciciKlasor;
using yardimci::yaz;

namespace {

// Runs `is` in a child process, which must end it with _exit: a killed program tidies nothing.
void cocukta(const std::function<void()>& is) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        is();
        ::_exit(1);
    }
    int durum = 0;
    ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
    ASSERT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0);
}

}  // namespace

TEST(YarimKayit, OlmusIsinKalanlariSilinirBaskasiDurur) {
    GeciciKlasor k;
    const fs::path durum = k / "durum", hedef = k / "hedef";
    fs::create_directories(hedef);
    Motor::yarimKaydet(durum);
    const fs::path arsiv = hedef / geciciAd(""), klasor = hedef / geciciAd(""), yasayan = hedef / geciciAd("");
    // What a dead compression (a volume too) and a dead extraction left, and a recorded path
    // that is no name of ours.
    cocukta([&] {
        Surec s(std::nullopt);
        const YarimKayit a(s, YarimKayit::Tur::arsiv, arsiv), b(s, YarimKayit::Tur::klasor, klasor),
            c(s, YarimKayit::Tur::arsiv, hedef / "Kullanıcının.zip");
        yaz(arsiv, "yarım");
        yaz(fs::path(arsiv) += ".001", "yarım parça");
        yaz(klasor / "alt" / "a.txt", "yarım");
        ::_exit(0);
    });
    yaz(hedef / "Kullanıcının.zip", "kullanıcının");
    // A name like ours that no record names, and the work of a process that still runs.
    const fs::path kayitsiz = hedef / geciciAd("");
    yaz(kayitsiz, "kimin olduğu bilinmiyor");
    Surec s(std::nullopt);
    {
        const YarimKayit canli(s, YarimKayit::Tur::arsiv, yasayan);
        yaz(yasayan, "yazılıyor");
        Motor::yarimKalanlariTemizle(durum);
        EXPECT_EQ(yardimci::agac(hedef), (std::set<std::string>{"Kullanıcının.zip", kayitsiz.filename().string(),
                                                                yasayan.filename().string()}));
        EXPECT_EQ(yardimci::agac(durum).size(), 1u);  // the running work's record only
    }
    Motor::yarimKaydet(std::nullopt);
}

// Work that has ended is named by no record: the process keeps its record for the next work, and
// a crash removes only what unfinished work left, also when the record held a longer path before.
// A process that exits takes its records along.
TEST(YarimKayit, BitenIsinKaydiHicbirSeyAdlandirmaz) {
    GeciciKlasor k;
    const fs::path durum = k / "durum", hedef = k / "hedef";
    fs::create_directories(hedef);
    Motor::yarimKaydet(durum);
    const fs::path biten = hedef / "uzun bir klasör adı" / "daha da uzun bir klasör adı" / geciciAd("");
    const fs::path yarim = hedef / geciciAd("");
    // Ends its work, keeps what it made (as if under its final name), and dies without tidying.
    const auto bitir = [&] {
        Surec s(std::nullopt);
        const YarimKayit a(s, YarimKayit::Tur::klasor, biten);
        yaz(biten / "a.txt", "bitti");
    };
    cocukta([&] {
        bitir();
        ::_exit(0);
    });
    Motor::yarimKalanlariTemizle(durum);
    EXPECT_TRUE(fs::exists(biten / "a.txt"));
    EXPECT_TRUE(yardimci::agac(durum).empty());
    // The same, then dies in the middle of the next work, recorded in the same record.
    cocukta([&] {
        bitir();
        Surec s(std::nullopt);
        const YarimKayit b(s, YarimKayit::Tur::klasor, yarim);
        if (yardimci::agac(durum).size() != 1) ::_exit(2);
        yaz(yarim / "b.txt", "yarım");
        ::_exit(0);
    });
    Motor::yarimKalanlariTemizle(durum);
    EXPECT_FALSE(fs::exists(yarim));
    EXPECT_TRUE(fs::exists(biten / "a.txt"));
    EXPECT_TRUE(yardimci::agac(durum).empty());
    // The same, but the records' folder is deleted between the two works: the next is recorded anew.
    cocukta([&] {
        bitir();
        fs::remove_all(durum);
        Surec s(std::nullopt);
        const YarimKayit b(s, YarimKayit::Tur::klasor, yarim);
        yaz(yarim / "b.txt", "yarım");
        ::_exit(0);
    });
    Motor::yarimKalanlariTemizle(durum);
    EXPECT_FALSE(fs::exists(yarim));
    EXPECT_TRUE(yardimci::agac(durum).empty());
    // An exit, not a crash.
    cocukta([&] {
        bitir();
        std::exit(yardimci::agac(durum).size() == 1 ? 0 : 2);
    });
    EXPECT_TRUE(yardimci::agac(durum).empty());
    Motor::yarimKaydet(std::nullopt);
}
