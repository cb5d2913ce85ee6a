#pragma once
// The file manager's context-menu plug-in: "Zerdo ile Sıkıştır" for any selection of local
// items, "Zerdo ile Çıkar" and "Zerdo ile İçine Bak" when every one is an archive by name; a
// click starts the application's matching service with the selection on its standard input, as
// the other file managers' menus start it. A GObject type of the loaded module; Nautilus calls it
// on its main thread only, and it starts no work of its own.

#include "nautilus.h"

#include <string>
#include <string_view>
#include <vector>

// The instance has no state of its own: everything a click needs rides on its menu item.
struct NautilusEklentisi {
    GObject ust;

    // Registers the type, with its menu-provider interface, in the module being loaded.
    static void kaydet(GTypeModule* modul);
    // The registered type; 0 before kaydet.
    static GType tur();

    // Whether a file or folder name (the last path component, bytes as on disk) is an archive:
    // one of our own extensions in any letter case, or a numbered volume (".001", ".r01", ".z01";
    // lower case only).
    static bool arsivMi(std::string_view ad);
    // The selection as the application reads it with "--girdiden": every path, in order, ended by
    // a NUL byte (a path never holds one).
    static std::string girdi(const std::vector<std::string>& yollar);
    // Starts "zerdo-arsiv `servis` --girdiden" (the program found on PATH, detached) with the
    // paths on its standard input, so a selection of any size arrives whole and no argument
    // carries more than the service's name. False when it could not be started.
    static bool devret(const char* servis, const std::vector<std::string>& yollar);
};

struct NautilusEklentisiSinifi {
    GObjectClass ust;
};
