#pragma once
// The harness that stands in for Nautilus: this process's temporary home with a stub program
// first on PATH, the plug-in module loaded through a GTypeModule as Nautilus loads it, fake
// NautilusFileInfo objects, and clicks whose launches are read back from the stub. Main thread.

#include <gio/gio.h>
extern "C" {
#include <nautilus-extension.h>
}

#include <filesystem>
#include <string>
#include <vector>

namespace nautilusTesti {

namespace fs = std::filesystem;

// HOME, the XDG folders, TMPDIR and the runtime folder under `ev`, no display and no session
// bus; the stub "zerdo-arsiv" first on PATH. Call before anything touches GLib.
void ortamiHazirla(const fs::path& ev);
// The folder given to ortamiHazirla.
const fs::path& ev();
// The suite file where the application keeps the extension key.
fs::path grupDosyasi();
// Where the stub writes the arguments of each launch, one launch a line, separated by spaces;
// removed before every click.
fs::path kayitDosyasi();
// The paths the last launch read from its standard input (each ended by a NUL byte there).
std::vector<std::string> girdidekiYollar();
// The start of a long Turkish file name (240 bytes): 300 such names, written out in a URL, outgrow
// what one program argument may hold.
std::string uzunAd();
// The exit statuses of the program the stub handed each launch on to (ZERDO_ILET), one a line.
std::vector<std::string> cikisDurumlari();

// The plug-in's menu provider, from the module loaded once per process.
NautilusMenuProvider* saglayici();

// A selection as Nautilus hands it over: fake file infos at the given locations (nullptr for an
// item without one), in order. Owns them.
class Secim {
public:
    explicit Secim(const std::vector<GFile*>& konumlar);
    explicit Secim(const std::vector<fs::path>& yollar);
    ~Secim();
    Secim(const Secim&) = delete;
    Secim& operator=(const Secim&) = delete;
    GList* liste() const { return liste_; }
    // Moves the i-th item, as a rename in the file manager does.
    void tasi(std::size_t i, const fs::path& yeniYol);

private:
    GList* liste_ = nullptr;
};

// The items the provider offers for a selection, owned.
class Ogeler {
public:
    explicit Ogeler(GList* liste) : liste_(liste) {}
    ~Ogeler() {
        if (liste_) nautilus_menu_item_list_free(liste_);
    }
    Ogeler(const Ogeler&) = delete;
    Ogeler& operator=(const Ogeler&) = delete;
    // The items' labels, in order.
    std::vector<std::string> basliklar() const;
    // Activates the item labelled `baslik`, as a click does; false when there is none.
    bool tikla(const std::string& baslik) const;

private:
    GList* liste_;
};

// The launches' argument lines, once at least `enAz` arrived and every program started for them
// has ended (or after a minute).
std::vector<std::string> gonderilenler(std::size_t enAz);

}  // namespace nautilusTesti
