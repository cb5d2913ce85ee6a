/*
 * Builds a temporary mirror of the sources in which every name is NFC, and only when some name
 * needs it. kur checks each tree with hepsiNfc, makes a mkdtemp folder and mirrors each source
 * into it with yansit. Any name collision or filesystem error drops the view. The destructor
 * removes the mirror tree; a moved-from view has an empty root and removes nothing.
 */
#include "nfc_gorunum.h"

#include "metin.h"
#include "motor.h"

#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A symlink to a folder is not descended. A walk error stops the loop, and the names not yet seen
// count as NFC.
bool hepsiNfc(const fs::path& p) {
    if (!metin::nfcMi(p.filename().string())) return false;
    std::error_code hata;
    if (!fs::is_directory(fs::symlink_status(p, hata))) return true;
    for (fs::recursive_directory_iterator it(p, fs::directory_options::skip_permission_denied, hata), son;
         !hata && it != son; it.increment(hata))
        if (!metin::nfcMi(it->path().filename().string())) return false;
    return true;
}

struct Cakisma {};

// Mirrors `asil` as `kopya`: folders recreated, everything else linked. Throws Cakisma when two
// names of one folder collide after normalisation, filesystem_error when building fails.
void yansit(const fs::path& asil, const fs::path& kopya) {
    struct stat st {};
    // lstat means a symlink is linked as itself and never followed. An entry that cannot be
    // stat'ed also becomes a link.
    if (::lstat(asil.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        fs::create_symlink(fs::absolute(asil), kopya);
        return;
    }
    fs::create_directory(kopya);
    std::set<std::string> adlar;
    for (const auto& giris : fs::directory_iterator(asil)) {
        auto ad = metin::nfc(giris.path().filename().string());
        if (!adlar.insert(ad).second) throw Cakisma{};
        yansit(giris.path(), kopya / ad);
    }
    ::chmod(kopya.c_str(), st.st_mode & 07777);
    const timespec zamanlar[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, kopya.c_str(), zamanlar, 0);
}

}  // namespace

NfcGorunum::NfcGorunum(NfcGorunum&& o) noexcept : kok_(std::move(o.kok_)), ogeler_(std::move(o.ogeler_)) {
    o.kok_.clear();
}

NfcGorunum::~NfcGorunum() {
    // The mirror folders carry the sources' modes, read-only ones too.
    if (!kok_.empty()) Motor::agaciSil(kok_);
}

std::optional<NfcGorunum> NfcGorunum::kur(const std::vector<fs::path>& ogeler) {
    bool gerekli = false;
    for (const auto& p : ogeler) gerekli = gerekli || !hepsiNfc(Motor::ogeYolu(p));
    if (!gerekli) return std::nullopt;

    std::error_code hata;
    std::string sablon = (fs::temp_directory_path(hata) / "zerdo-nfc-XXXXXX").string();
    if (hata || !::mkdtemp(sablon.data())) return std::nullopt;
    NfcGorunum g;
    g.kok_ = sablon;
    try {
        std::set<std::string> adlar;
        for (const auto& p : ogeler) {
            const auto temiz = Motor::ogeYolu(p);
            auto ad = metin::nfc(temiz.filename().string());
            // Returning here destroys g, whose destructor removes the partly built tree.
            if (!adlar.insert(ad).second) return std::nullopt;
            yansit(temiz, g.kok_ / ad);
            g.ogeler_.push_back(g.kok_ / ad);
        }
    } catch (const Cakisma&) {
        return std::nullopt;
    } catch (const fs::filesystem_error&) {
        return std::nullopt;  // the plain run still writes a correct archive, with names as they are
    }
    return g;
}
