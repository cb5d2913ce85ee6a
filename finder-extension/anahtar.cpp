// The extension key, read from the suite file that the application writes.

#include "finder_eklentisi.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The application writes a few lines; anything larger is not its file.
constexpr off_t enBuyukDosya = 64 * 1024;

// The file's bytes, or nothing. Only a regular file is read, and opening never waits: a FIFO put
// in its place must not freeze the file manager. A symbolic link is not followed, as the
// application refuses one too.
bool oku(const char* yol, std::string& icerik) {
    const int fd = ::open(yol, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat durum {};
    bool tamam = ::fstat(fd, &durum) == 0 && S_ISREG(durum.st_mode) && durum.st_size <= enBuyukDosya;
    if (tamam) {
        icerik.resize(static_cast<std::size_t>(durum.st_size));
        std::size_t okunan = 0;
        while (tamam && okunan < icerik.size()) {
            const ssize_t n = ::read(fd, icerik.data() + okunan, icerik.size() - okunan);
            if (n > 0)
                okunan += static_cast<std::size_t>(n);
            else if (n == 0)
                icerik.resize(okunan);  // it shrank meanwhile
            else
                tamam = errno == EINTR;
        }
    }
    ::close(fd);
    return tamam;
}

}  // namespace

std::string FinderEklentisi::anahtar() {
    // The application's INI store keeps its top-level keys in the [General] group.
    g_autofree char* yol =
        g_build_filename(g_get_user_config_dir(), "zerdo-arsiv", "4KD7RWZ2MA.com.zerdo.dervel.ini", nullptr);
    std::string icerik;
    if (!oku(yol, icerik)) return {};
    g_autoptr(GKeyFile) dosya = g_key_file_new();
    if (!g_key_file_load_from_data(dosya, icerik.data(), icerik.size(), G_KEY_FILE_NONE, nullptr)) return {};
    g_autofree char* deger = g_key_file_get_string(dosya, "General", "anahtar", nullptr);
    return deger ? deger : std::string();
}
