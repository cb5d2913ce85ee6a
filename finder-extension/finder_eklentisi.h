#pragma once
// The file manager's context-menu plug-in: "Zerdo ile Sıkıştır" for any selection of local
// items, "Zerdo ile Çıkar" and "Zerdo ile İçine Bak" when every one is an archive by name; a
// click hands the selection to the application as one zerdodervel: URL. A GObject type of the
// loaded module; Nautilus calls it on its main thread only, and it starts no work of its own.

#include "nautilus.h"

#include <string>
#include <string_view>
#include <vector>

// The instance has no state of its own: everything a click needs rides on its menu item.
struct FinderEklentisi {
    GObject ust;

    // Registers the type, with its menu-provider interface, in the module being loaded.
    static void kaydet(GTypeModule* modul);
    // The registered type; 0 before kaydet.
    static GType tur();

    // Whether a file or folder name (the last path component, bytes as on disk) is an archive:
    // one of our own extensions in any letter case, or a numbered volume (".001", ".r01", ".z01";
    // lower case only).
    static bool arsivMi(std::string_view ad);
    // The extension key shared with the application; empty when it cannot be read.
    static std::string anahtar();
    // The request for `tur` ("sikistir", "cikar", "icinebak") with the key and the paths in order. Paths that
    // would make the URL too long to reach the application as one program argument are left off.
    static std::string adres(std::string_view tur, std::string_view anahtar, const std::vector<std::string>& yollar);
};

struct FinderEklentisiSinifi {
    GObjectClass ust;
};
