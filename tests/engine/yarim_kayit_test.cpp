// Leftovers of work that never ended: removed once every process of that work is gone, and
// nothing else.
#include "yarim_kayit.h"
#include "gecici_ad.h"
#include "motor.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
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
    EXPECT_TRUE(yardimci::agac(durum).empty());  // work that ends takes its record along
    Motor::yarimKaydet(std::nullopt);
}
