#include "surec_cocuk.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>

extern char** environ;

namespace {

void kapat(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Our environment with the locale forced, so 7zz speaks English and reads names as UTF-8: the
// strings of environ itself, uncopied (glibc never frees an environment string, and the program
// puts none of its own there), and NULL at the end.
std::vector<char*> ortam() {
    static char dil[] = "LANG=en_US.UTF-8", hepsi[] = "LC_ALL=en_US.UTF-8";
    std::vector<char*> sonuc;
    for (char** e = environ; e && *e; ++e) {
        std::string_view satir(*e);
        if (!satir.starts_with("LANG=") && !satir.starts_with("LC_ALL=")) sonuc.push_back(*e);
    }
    sonuc.insert(sonuc.end(), {dil, hepsi, nullptr});
    return sonuc;
}

int boru(int (&uclar)[2]) { return ::pipe2(uclar, O_CLOEXEC) == 0 ? 0 : errno; }

// The signals a child starts with at their default action: every one this process did not find
// ignored at its first start of a child (a launch under nohup keeps its engine deaf to the
// hang-up too), and always SIGPIPE and SIGTERM. Named in full, each is set once in the child;
// left out, the child first asks after each (twice the system calls, on every start).
const sigset_t& varsayilanSinyaller() {
    static const sigset_t kume = [] {
        sigset_t k;
        sigfillset(&k);
        for (int sinyal = 1; sinyal < NSIG; ++sinyal) {
            struct sigaction eylem {};
            if (::sigaction(sinyal, nullptr, &eylem) == 0 && eylem.sa_handler == SIG_IGN) sigdelset(&k, sinyal);
        }
        sigaddset(&k, SIGPIPE);
        sigaddset(&k, SIGTERM);
        return k;
    }();
    return kume;
}

}  // namespace

SurecCocugu::~SurecCocugu() {
    for (int* fd : {&uc[0], &uc[1], &uc[2], &girdiYaz, &cikisOku, &hataOku, &bitisOku}) kapat(*fd);
}

void SurecCocugu::uclariKapat() {
    for (int& fd : uc) kapat(fd);
}

int SurecCocugu::baslat(const std::filesystem::path& motor, pid_t grup, const std::vector<int>& ekler) {
    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    for (int i = 0; i < 3; ++i) {
        // dup2 clears close-on-exec on the copy only: the child gets these and nothing else.
        if (uc[i] >= 0)
            posix_spawn_file_actions_adddup2(&eylemler, uc[i], i);
        else
            posix_spawn_file_actions_addopen(&eylemler, i, "/dev/null", i == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    for (std::size_t i = 0; i < ekler.size(); ++i)
        posix_spawn_file_actions_adddup2(&eylemler, ekler[i], static_cast<int>(3 + i));
    if (dizin) posix_spawn_file_actions_addchdir_np(&eylemler, dizin->c_str());

    posix_spawnattr_t ozellik;
    posix_spawnattr_init(&ozellik);
    sigset_t bos;
    sigemptyset(&bos);
    posix_spawnattr_setsigdefault(&ozellik, &varsayilanSinyaller());
    posix_spawnattr_setsigmask(&ozellik, &bos);
    posix_spawnattr_setpgroup(&ozellik, grup);  // one group per run, so a cancel reaches all of it
    posix_spawnattr_setflags(&ozellik, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    // posix_spawn only reads the strings: the arguments are handed over as they are.
    std::vector<char*> argv{const_cast<char*>(motor.c_str())};
    for (const auto& arguman : *argumanlar) argv.push_back(const_cast<char*>(arguman.c_str()));
    argv.push_back(nullptr);
    auto env = ortam();
    int sonuc = ::posix_spawn(&pid, motor.c_str(), &eylemler, &ozellik, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&eylemler);
    posix_spawnattr_destroy(&ozellik);
    return sonuc;
}

bool SurecCocugu::bitisiIzle() {
#ifdef SYS_pidfd_open
    // Close-on-exec by itself; polls readable once the child has ended, and never reaps it.
    bitisOku = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#endif
    return bitisOku >= 0;
}

int borulariKur(std::vector<SurecCocugu>& cocuklar) {
    for (std::size_t i = 0; i < cocuklar.size(); ++i) {
        auto& c = cocuklar[i];
        int uclar[2];
        if (int hata = boru(uclar)) return hata;
        c.hataOku = uclar[0];
        c.uc[2] = uclar[1];
        if (c.cikis != SurecCocugu::Cikis::hicbir) {
            if (int hata = boru(uclar)) return hata;
            c.uc[1] = uclar[1];
            (c.cikis == SurecCocugu::Cikis::bize ? c.cikisOku : cocuklar.at(i + 1).uc[0]) = uclar[0];
#ifdef F_SETPIPE_SZ
            // Between two children all the data passes here: a larger buffer halves their
            // switches. Only a hint; the default size works too, so a refusal is ignored.
            if (c.cikis == SurecCocugu::Cikis::sonrakine) ::fcntl(uclar[1], F_SETPIPE_SZ, 1 << 20);
#endif
        }
        if (c.girdi) {
            // A socket, so that writing to a child that has gone fails instead of raising SIGPIPE.
            if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, uclar) != 0) return errno;
            c.girdiYaz = uclar[0];
            c.uc[0] = uclar[1];
            if (::fcntl(c.girdiYaz, F_SETFL, O_NONBLOCK) != 0) return errno;
            c.yazilacak = *c.girdi;
        }
    }
    return 0;
}

Ekler::~Ekler() {
    for (int& fd : tanimlayicilar) kapat(fd);
}

int Ekler::kur(const std::vector<std::string>& listeler, int verilen) {
    // Above every slot the children's copies take: 3 … 3 + count - 1.
    const int taban = static_cast<int>(3 + listeler.size() + (verilen >= 0 ? 1 : 0));
    auto yukari = [&](int fd) {
        int yeni = ::fcntl(fd, F_DUPFD_CLOEXEC, taban);
        int hata = yeni < 0 ? errno : 0;
        if (yeni >= 0) tanimlayicilar.push_back(yeni);
        return hata;
    };
    for (const auto& liste : listeler) {
        int fd = ::memfd_create("zerdo-liste", MFD_CLOEXEC);
        if (fd < 0) return errno;
        std::string_view kalan = liste;
        while (!kalan.empty()) {
            ssize_t yazilan = ::write(fd, kalan.data(), kalan.size());
            if (yazilan < 0 && errno == EINTR) continue;
            if (yazilan < 0) {
                int hata = errno;
                ::close(fd);
                return hata;
            }
            kalan.remove_prefix(static_cast<std::size_t>(yazilan));
        }
        int hata = yukari(fd);
        ::close(fd);
        if (hata) return hata;
    }
    return verilen >= 0 ? yukari(verilen) : 0;
}

Uyanma::~Uyanma() {
    kapat(oku);
    kapat(yaz);
}

int Uyanma::ac() {
    int uclar[2];
    if (::pipe2(uclar, O_CLOEXEC | O_NONBLOCK) != 0) return errno;
    oku = uclar[0];
    yaz = uclar[1];
    return 0;
}
