// Archive recognition by name, the plug-in's own: a list of extensions and the volume pattern.

#include "nautilus_eklentisi.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Lower case, made from engine/arsiv_turleri.txt: the kinds the context menus offer to extract.
// The application knows a few more ("tlz", "z", "taz"); such files get only the compress command
// here, while the application still extracts them when they are opened.
constexpr std::string_view arsivler[] = {
#include "menu_uzantilari.inc"
};

bool rakamMi(char c) { return c >= '0' && c <= '9'; }

// ".ddd", ".rdd" or ".zdd" at the end (\.(\d{3}|r\d{2}|z\d{2})$), letters in lower case only.
bool parcaMi(std::string_view ad) {
    if (ad.size() < 4) return false;
    const std::string_view son = ad.substr(ad.size() - 4);
    return son[0] == '.' && (rakamMi(son[1]) || son[1] == 'r' || son[1] == 'z') && rakamMi(son[2]) && rakamMi(son[3]);
}

// The text after the last dot, lower-cased; none for a name without one, for a name whose only
// dot starts it (".zip" is a hidden file, not an extension) and for a name ending in a dot.
std::string uzanti(std::string_view ad) {
    const auto nokta = ad.rfind('.');
    if (nokta == std::string_view::npos || nokta == 0) return {};
    std::string sonuc(ad.substr(nokta + 1));
    // Only ASCII letters fold: none of the extensions has another.
    std::transform(sonuc.begin(), sonuc.end(), sonuc.begin(), [](char c) { return g_ascii_tolower(c); });
    return sonuc;
}

}  // namespace

bool NautilusEklentisi::arsivMi(std::string_view ad) {
    const std::string uz = uzanti(ad);
    return (!uz.empty() && std::find(std::begin(arsivler), std::end(arsivler), uz) != std::end(arsivler)) ||
           parcaMi(ad);
}
