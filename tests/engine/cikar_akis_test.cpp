// Compressed tars stream through a pipe of two 7zz: the same tree as the two passes, no ".tar"
// on the disk, and the two passes still for what the stream cannot unpack.
#include "motor.h"
#include "motor_yardimci.h"
#include "yardimci.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace fs = std::filesystem;
using yardimci::agac;
using yardimci::GeciciKlasor;
using yardimci::yaz;

namespace {

void kabuk(const std::string& komut) { ASSERT_EQ(yardimci::kabuk(komut), 0) << komut; }

std::string tirnakla(const fs::path& p) { return "'" + p.string() + "'"; }

// Every entry under `kok` with what extraction must keep: kind, permission bits, modification
// time, and the contents of a file or the target of a link.
std::map<std::string, std::string> ozet(const fs::path& kok) {
    std::map<std::string, std::string> m;
    for (const auto& yol : agac(kok)) {
        struct stat st {};
        EXPECT_EQ(::lstat((kok / yol).c_str(), &st), 0) << yol;
        std::string s = std::to_string(st.st_mode) + " ";
        if (S_ISLNK(st.st_mode))
            s += "-> " + fs::read_symlink(kok / yol).string();
        else
            s += std::to_string(st.st_mtime) + (S_ISREG(st.st_mode) ? " " + yardimci::oku(kok / yol) : "");
        m[yol] = s;
    }
    return m;
}

// The folder "Öğrenci Ödevleri" with what a tar must carry: modes, times, a link, an empty folder.
void agacKur(const fs::path& kaynak) {
    const fs::path kok = kaynak / "Öğrenci Ödevleri";
    yaz(kok / "çalışma.txt", "ödev");
    yaz(kok / "betik.sh", "#!/bin/sh\n");
    yaz(kok / "alt" / "derin" / "ığdır.bin", yardimci::rastgele(100'000));
    fs::create_directories(kok / "boş klasör");
    fs::create_symlink("çalışma.txt", kok / "bağ");
    fs::permissions(kok / "çalışma.txt", fs::perms(0640));
    fs::permissions(kok / "betik.sh", fs::perms(0755));
    fs::permissions(kok / "boş klasör", fs::perms(0750));
    kabuk("cd " + tirnakla(kaynak) + " && find . -exec touch -h -d '2001-02-03 04:05:06' {} +");
}

// Watches the work folder of an extraction into `klasor` for a ".tar" file. `izle` is called
// from the progress callback, while the engine runs: the folder exists then, and a ".tar" of the
// first pass outlives the callback, so a scan finds what came before the watch.
class TarGozcusu {
public:
    explicit TarGozcusu(const fs::path& klasor) : klasor_(klasor), fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~TarGozcusu() { ::close(fd_); }

    void izle() {
        for (const auto& g : fs::directory_iterator(klasor_)) {
            if (!g.path().filename().string().starts_with(".zerdo-dervel-") || izlenen_.contains(g.path())) continue;
            izlenen_.insert(g.path());
            ::inotify_add_watch(fd_, g.path().c_str(), IN_CREATE | IN_MOVED_TO);
            for (const auto& ic : fs::directory_iterator(g.path())) gordu(ic.path().filename().string());
        }
    }

    // Whether a ".tar" was seen; reads the events queued meanwhile.
    bool tarGoruldu() {
        alignas(inotify_event) char tampon[65536];
        for (ssize_t n; (n = ::read(fd_, tampon, sizeof tampon)) > 0;)
            for (char* p = tampon; p < tampon + n;) {
                auto* olay = reinterpret_cast<inotify_event*>(p);
                if (olay->len) gordu(olay->name);
                p += sizeof(inotify_event) + olay->len;
            }
        return tarGoruldu_;
    }
    bool izlendi() const { return !izlenen_.empty(); }

private:
    void gordu(const std::string& ad) { tarGoruldu_ = tarGoruldu_ || Motor::uzantisi(ad) == "tar"; }

    fs::path klasor_;
    int fd_;
    std::set<fs::path> izlenen_;
    bool tarGoruldu_ = false;
};

bool cocukKalmadi() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

}  // namespace

TEST(CikarAkis, DerlemelerIkiGecisleAyniAgac) {
    struct {
        const char* uzanti;
        const char* tarSecenegi;
    } durumlar[] = {
        {"tar.gz", "-z"}, {"tgz", "-z"}, {"tar.bz2", "-j"}, {"tar.xz", "-J"}, {"tar.zst", "--zstd"},
    };
    GeciciKlasor k;
    agacKur(k / "kaynak");
    const auto beklenen = ozet(k / "kaynak");
    ASSERT_EQ(beklenen.size(), 8u);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.uzanti);
        const fs::path arsiv = k / (std::string("Ödevler.") + d.uzanti);
        kabuk("tar " + std::string(d.tarSecenegi) + " -cf " + tirnakla(arsiv) + " -C " + tirnakla(k / "kaynak") +
              " 'Öğrenci Ödevleri'");
        // With a password the two passes run (the archive, then the tar it gave): the control for
        // both the tree and the watch.
        for (std::optional<std::string> parola : {std::optional<std::string>(), std::optional<std::string>("x")}) {
            const fs::path hedef = k / (parola ? "iki" : "akis") / d.uzanti;
            fs::create_directories(hedef);
            TarGozcusu gozcu(hedef);
            Surec s;
            std::vector<double> ilerleme;
            auto cikan = Motor::cikar(arsiv, hedef, parola, s, [&](double f) {
                gozcu.izle();
                ilerleme.push_back(f);
            });
            EXPECT_EQ(cikan, hedef / "Öğrenci Ödevleri");
            EXPECT_EQ(ozet(hedef), beklenen);
            ASSERT_TRUE(gozcu.izlendi());
            EXPECT_EQ(gozcu.tarGoruldu(), parola.has_value());
            EXPECT_TRUE(std::is_sorted(ilerleme.begin(), ilerleme.end()));
            EXPECT_LE(ilerleme.back(), 1.0);
            if (parola) {
                EXPECT_GE(ilerleme.back(), 0.5);  // the second pass fills the second half
            }
        }
    }
}

TEST(CikarAkis, IptalIkiSureciDeBitirirHicbirSeyBirakmaz) {
    GeciciKlasor k;
    yaz(k / "kaynak" / "büyük.bin", yardimci::rastgele(32'000'000));
    kabuk("tar -czf " + tirnakla(k / "büyük.tar.gz") + " -C " + tirnakla(k / "kaynak") + " büyük.bin");
    Surec s;
    bool iptalEdildi = false;
    // Cancelled from the progress callback once the consumer has written a part of the file.
    auto ilerleme = [&](double) {
        if (iptalEdildi) return;
        for (int i = 0; i < 6000; ++i) {
            bool yazildi = false;
            for (const auto& g : fs::recursive_directory_iterator(k / "h"))
                yazildi = yazildi || (g.is_regular_file() && g.file_size() > 1'000'000);
            if (yazildi) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        s.iptal();
        iptalEdildi = true;
    };
    try {
        Motor::cikar(k / "büyük.tar.gz", k / "h", std::nullopt, s, ilerleme);
        ADD_FAILURE() << "iptal edilmedi";
    } catch (const MotorHatasi& h) {
        EXPECT_EQ(h.tur(), MotorHatasi::Tur::iptal);
    }
    EXPECT_TRUE(iptalEdildi);
    EXPECT_TRUE(agac(k / "h").empty());
    EXPECT_TRUE(cocukKalmadi());
}

// 7zz reads any stream as a tar and finds nothing in what is not one: such archives, and an empty
// tar, go through the two passes, which extract the one or say the other is empty.
TEST(CikarAkis, TarOlmayanIcerikIkiGecisle) {
    GeciciKlasor k;
    yaz(k / "notlar.txt", "tar değil, düz metin\n");
    kabuk("gzip -c " + tirnakla(k / "notlar.txt") + " > " + tirnakla(k / "Notlar.tar.gz"));
    Surec s;
    EXPECT_EQ(Motor::cikar(k / "Notlar.tar.gz", k / "h", std::nullopt, s, {}), k / "h" / "notlar.txt");
    EXPECT_EQ(yardimci::oku(k / "h" / "notlar.txt"), "tar değil, düz metin\n");
    EXPECT_EQ(agac(k / "h"), std::set<std::string>{"notlar.txt"});

    kabuk("tar -czf " + tirnakla(k / "bos.tar.gz") + " -T /dev/null");
    EXPECT_EQ(cikarmaHatasi(k / "bos.tar.gz", k / "b"), "Arşiv boş.");
    EXPECT_TRUE(agac(k / "b").empty());
}

TEST(CikarAkis, KesikArsivBozukDerHicbirSeyBirakmaz) {
    GeciciKlasor k;
    yaz(k / "kaynak" / "a.bin", yardimci::rastgele(3'000'000));
    yaz(k / "kaynak" / "b.txt", "bee");
    kabuk("tar -czf " + tirnakla(k / "tam.tar.gz") + " -C " + tirnakla(k / "kaynak") + " a.bin b.txt");
    auto bayt = yardimci::oku(k / "tam.tar.gz");
    yaz(k / "kesik.tar.gz", bayt.substr(0, bayt.size() / 2));
    EXPECT_EQ(cikarmaHatasi(k / "kesik.tar.gz", k / "h"),
              "Arşiv bozuk (veri denetimi başarısız). Dosyayı yeniden indirmeyi deneyin.");
    EXPECT_TRUE(agac(k / "h").empty());
}

// An entry named like the two-pass inner folder extracts like any other, on both paths.
TEST(CikarAkis, IcKlasorAdiCakismaz) {
    GeciciKlasor k;
    yaz(k / "kaynak" / ".tar-ic" / "a.txt", "a");
    yaz(k / "kaynak" / "b.txt", "b");
    kabuk("tar -czf " + tirnakla(k / "Yedek.tgz") + " -C " + tirnakla(k / "kaynak") + " .tar-ic b.txt");
    for (std::optional<std::string> parola : {std::optional<std::string>(), std::optional<std::string>("x")}) {
        SCOPED_TRACE(parola ? "iki geçiş" : "akış");
        GeciciKlasor h;
        Surec s;
        EXPECT_EQ(Motor::cikar(k / "Yedek.tgz", h.yol(), parola, s, {}), h / "Yedek");
        EXPECT_EQ(agac(h.yol()),
                  (std::set<std::string>{"Yedek", "Yedek/.tar-ic", "Yedek/.tar-ic/a.txt", "Yedek/b.txt"}));
    }
}
