#pragma once
// The views (ui/) in the shell's windows: what only the program, knowing both, can wire. Main
// thread only.

#include <QString>
#include <memory>
#include <optional>

class Duyuru;
class GorselDeposu;
class Masaustu;
class Pencereler;
class SagTik;
class Sorucu;
class Uygulama;

// What a desktop run is made of, each built once at start-up and living until the run ends.
struct MasaustuParcalari {
    Uygulama& model;
    Duyuru& duyuru;
    GorselDeposu& gorseller;  // the sponsor pictures, downloaded once for every window
    SagTik& sagTik;
    Masaustu& masaustu;
    Pencereler& pencereler;
};

// Installs every window's view maker in `parcalar.pencereler` (each runs when its window is first
// shown) and returns the dialogs the model asks its questions with. Called once the parts exist
// and before any request is handled.
std::unique_ptr<Sorucu> gorunumleriBagla(const MasaustuParcalari& parcalar);

// How the settings choose a folder: the dialogs' folder panel with "Seç", starting in
// `baslangic`; nothing when cancelled.
std::optional<QString> ayarKlasoruSec(Sorucu& sorucu, const QString& baslangic);
