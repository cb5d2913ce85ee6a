#pragma once
// Shared test helpers: temporary folders, files, scripts and tree listings.

#include <sys/mount.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace yardimci {

namespace fs = std::filesystem;

// A fresh folder under the temporary directory, removed with everything in it.
class GeciciKlasor {
public:
    GeciciKlasor() {
        std::string sablon = (fs::temp_directory_path() / "zerdo-test-XXXXXX").string();
        if (!::mkdtemp(sablon.data())) throw std::runtime_error("mkdtemp");
        yol_ = sablon;
    }
    ~GeciciKlasor() {
        std::error_code yoksay;
        // Read-only folders made by a test must not keep their contents alive.
        for (auto it = fs::recursive_directory_iterator(yol_, yoksay); it != fs::recursive_directory_iterator();
             it.increment(yoksay))
            if (it->is_directory(yoksay) && !it->is_symlink(yoksay))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, yoksay);
        fs::remove_all(yol_, yoksay);
    }
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;
    const fs::path& yol() const { return yol_; }
    fs::path operator/(const fs::path& alt) const { return yol_ / alt; }

private:
    fs::path yol_;
};

inline void yaz(const fs::path& yol, std::string_view icerik) {
    fs::create_directories(yol.parent_path());
    std::ofstream f(yol, std::ios::binary);
    f.write(icerik.data(), static_cast<std::streamsize>(icerik.size()));
    if (!f) throw std::runtime_error("yazılamadı: " + yol.string());
}

inline std::string oku(const fs::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Incompressible bytes, the same for the same seed.
inline std::string rastgele(std::size_t n, unsigned tohum = 7) {
    std::mt19937 uretec(tohum);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(uretec());
    return s;
}

// An executable shell script standing in for a program.
inline fs::path betik(const fs::path& yol, const std::string& govde) {
    yaz(yol, "#!/bin/sh\n" + govde + "\n");
    fs::permissions(yol, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    return yol;
}

// Every path under `kok`, relative, hidden ones included; symbolic links are not followed.
inline std::set<std::string> agac(const fs::path& kok) {
    std::set<std::string> s;
    std::error_code hata;
    for (auto it = fs::recursive_directory_iterator(kok, hata); !hata && it != fs::recursive_directory_iterator();
         it.increment(hata))
        s.insert(it->path().lexically_relative(kok).string());  // fs::relative would follow links
    return s;
}

// Regular files under `kok` by relative path, with their contents.
inline std::map<std::string, std::string> icerik(const fs::path& kok) {
    std::map<std::string, std::string> m;
    for (const auto& g : fs::recursive_directory_iterator(kok))
        if (g.is_regular_file() && !g.is_symlink()) m[fs::relative(g.path(), kok).string()] = oku(g.path());
    return m;
}

inline int kabuk(const std::string& komut) { return std::system(komut.c_str()); }

// A tmpfs of its own on a fresh folder `yol`, unmounted at the end: another file system for the
// test. `bagli` is false where mounting is refused (not root); the test then skips, saying so.
class TmpfsBaglama {
public:
    explicit TmpfsBaglama(const fs::path& yol, const std::string& secenek = "size=16m") : yol_(yol) {
        fs::create_directories(yol_);
        bagli = ::mount("tmpfs", yol_.c_str(), "tmpfs", 0, secenek.c_str()) == 0;
    }
    ~TmpfsBaglama() {
        if (bagli) ::umount2(yol_.c_str(), MNT_DETACH);
    }
    TmpfsBaglama(const TmpfsBaglama&) = delete;
    TmpfsBaglama& operator=(const TmpfsBaglama&) = delete;
    // Makes the mounted file system read-only (or writable again).
    bool saltOkunur(bool evet) {
        return ::mount(nullptr, yol_.c_str(), nullptr, MS_REMOUNT | (evet ? MS_RDONLY : 0), nullptr) == 0;
    }
    bool bagli = false;

private:
    fs::path yol_;
};

// The processes whose parent is `ebeveyn` right now (an application's 7zz while a job runs).
inline std::vector<int> cocuklar(long ebeveyn) {
    std::vector<int> s;
    std::error_code hata;
    for (const auto& g : fs::directory_iterator("/proc", hata)) {
        std::ifstream f(g.path() / "stat");
        std::string satir;
        const auto kapanis = std::getline(f, satir) ? satir.rfind(')') : std::string::npos;  // names may hold spaces
        if (kapanis == std::string::npos) continue;
        std::istringstream alanlar(satir.substr(kapanis + 2));
        char durum;
        long ust;
        if (alanlar >> durum >> ust && ust == ebeveyn) s.push_back(std::stoi(g.path().filename().string()));
    }
    return s;
}

}  // namespace yardimci
