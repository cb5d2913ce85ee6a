// The floor under the extraction of many small archives: per archive only the steps the engine's
// design takes, written plainly. A private work folder in the target; 7zz started there with the
// engine's own command, its output and error on pipes and its input on a socket; its end seen
// through a pidfd; its output read; the folder listed and moved under the archive's name without
// replacing anything. No threads, records, name handling, progress or cancellation. What the
// engine layer costs above this is ours to cut; what this costs above a shell loop, the design's.
// Made for kucuk_isler.sh's archives, which hold several items each.
//   zerdo-ciplak <arsiv>...
#include "motor.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

void denetle(bool tamam, const char* ne) {
    if (!tamam) throw std::runtime_error(std::string(ne) + ": " + std::strerror(errno));
}

void oku(int fd) {
    char tampon[65536];
    while (::read(fd, tampon, sizeof tampon) > 0) {}
    ::close(fd);
}

void cikar(const fs::path& motor, const fs::path& arsiv, const fs::path& is) {
    denetle(::mkdir(is.c_str(), 0777) == 0, "mkdir");
    const auto komut = Motor::cikarmaKomutu(arsiv, is, std::nullopt, {});
    int cikis[2], hata[2], girdi[2];
    denetle(::pipe2(cikis, O_CLOEXEC) == 0 && ::pipe2(hata, O_CLOEXEC) == 0, "pipe2");
    denetle(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, girdi) == 0, "socketpair");

    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    posix_spawn_file_actions_adddup2(&eylemler, girdi[1], 0);
    posix_spawn_file_actions_adddup2(&eylemler, cikis[1], 1);
    posix_spawn_file_actions_adddup2(&eylemler, hata[1], 2);
    posix_spawn_file_actions_addchdir_np(&eylemler, komut.dizin->c_str());
    posix_spawnattr_t ozellik;
    posix_spawnattr_init(&ozellik);
    sigset_t hepsi, bos;
    sigfillset(&hepsi);
    sigemptyset(&bos);
    posix_spawnattr_setsigdefault(&ozellik, &hepsi);
    posix_spawnattr_setsigmask(&ozellik, &bos);
    posix_spawnattr_setpgroup(&ozellik, 0);
    posix_spawnattr_setflags(&ozellik, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    std::vector<char*> argv{const_cast<char*>(motor.c_str())};
    for (const auto& a : komut.argumanlar) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    errno = ::posix_spawn(&pid, motor.c_str(), &eylemler, &ozellik, argv.data(), environ);
    denetle(errno == 0, "posix_spawn");
    posix_spawn_file_actions_destroy(&eylemler);
    posix_spawnattr_destroy(&ozellik);

    const int bitis = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    denetle(bitis >= 0, "pidfd_open");
    for (int fd : {girdi[1], cikis[1], hata[1]}) ::close(fd);
    // A child that has already gone did not want it: as the engine, nothing is lost.
    ::send(girdi[0], komut.girdi->data(), komut.girdi->size(), MSG_NOSIGNAL);
    ::close(girdi[0]);
    pollfd bekle{bitis, POLLIN, 0};
    while (::poll(&bekle, 1, -1) < 0 && errno == EINTR) {}
    ::close(bitis);
    oku(cikis[0]);
    oku(hata[0]);
    int durum = 0;
    denetle(::waitpid(pid, &durum, 0) == pid, "waitpid");
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0) throw std::runtime_error("7zz: " + arsiv.string());

    DIR* klasor = ::opendir(is.c_str());
    denetle(klasor != nullptr, "opendir");
    int girdiler = 0;
    while (const dirent* g = ::readdir(klasor))
        if (std::strcmp(g->d_name, ".") != 0 && std::strcmp(g->d_name, "..") != 0) ++girdiler;
    ::closedir(klasor);
    if (girdiler < 2) throw std::runtime_error("birden çok öğe beklenirdi: " + arsiv.string());
    const fs::path hedef = arsiv.parent_path() / arsiv.stem();
    denetle(::renameat2(AT_FDCWD, is.c_str(), AT_FDCWD, hedef.c_str(), RENAME_NOREPLACE) == 0, "renameat2");
}

}  // namespace

int main(int argc, char** argv) {
    const auto& motor = Motor::yol();
    if (argc < 2 || !motor) {
        std::fputs("kullanım: zerdo-ciplak <arsiv>...   (7zz bulunmalı)\n", stderr);
        return 2;
    }
    try {
        for (int i = 1; i < argc; ++i) {
            const fs::path arsiv = fs::absolute(argv[i]);
            cikar(*motor, arsiv, arsiv.parent_path() / (".zerdo-ciplak-" + std::to_string(i)));
        }
    } catch (const std::exception& h) {
        std::fprintf(stderr, "%s\n", h.what());
        return 1;
    }
    return 0;
}
