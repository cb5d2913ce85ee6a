/*
 * Finds the 7zz executable once per process and caches the answer. On the first call, yol()
 * resolves the program's own path, then motorAra tries three candidates in order and keeps the
 * first that is a regular, executable file. Every later call returns the same cached result, found
 * or empty.
 */
#include "motor.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <mutex>

namespace {
bool calistirilabilirMi(const std::filesystem::path& yol) {
    struct stat st {};
    return !yol.empty() && ::stat(yol.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(yol.c_str(), X_OK) == 0;
}
}  // namespace

namespace Motor {

std::optional<std::filesystem::path> motorAra(const std::filesystem::path& yanindaki, const char* ortamDegeri,
                                              const std::filesystem::path& paketYolu) {
    // The order sets precedence: the copy beside the program, then the environment value, then the
    // package path. An unset variable becomes an empty path, which calistirilabilirMi rejects.
    for (const auto& aday : {yanindaki, std::filesystem::path(ortamDegeri ? ortamDegeri : ""), paketYolu})
        if (calistirilabilirMi(aday)) return aday;
    return std::nullopt;
}

const std::optional<std::filesystem::path>& yol() {
    static std::once_flag bir;
    static std::optional<std::filesystem::path> sonuc;
    std::call_once(bir, [] {
        std::error_code hata;
        // When /proc/self/exe cannot be read, the candidate beside the program is an empty path
        // and is skipped.
        auto kendisi = std::filesystem::read_symlink("/proc/self/exe", hata);
        auto yanindaki = hata ? std::filesystem::path() : kendisi.parent_path() / "7zz";
        sonuc = motorAra(yanindaki, std::getenv("ZERDO_7ZZ"), "/usr/bin/7zz");
    });
    return sonuc;
}

}  // namespace Motor
