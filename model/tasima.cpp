#include "tasima.h"

#include "motor.h"

#include <cerrno>

namespace fs = std::filesystem;

namespace tasima {

bool tasi(const fs::path& kaynak, const fs::path& hedef) {
    try {
        return Motor::uzerineYazmadanTasi(kaynak, hedef);
    } catch (const fs::filesystem_error& h) {
        if (h.code() != std::errc::cross_device_link) return false;
    }
    std::error_code hata;
    if (!fs::exists(hedef.parent_path(), hata) || fs::exists(fs::symlink_status(hedef, hata))) return false;
    fs::copy(kaynak, hedef, fs::copy_options::recursive | fs::copy_options::copy_symlinks, hata);
    if (hata) {
        std::error_code yoksay;  // the original is still whole; only the partial copy goes
        fs::remove_all(hedef, yoksay);
        return false;
    }
    fs::remove_all(kaynak, hata);
    return !hata;
}

}  // namespace tasima
