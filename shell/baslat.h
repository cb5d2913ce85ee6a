#pragma once
// The program's front door: "--self-test" runs the engine battery; anything else runs the desktop
// application, or batch mode where there is no display.

#include <functional>
#include <memory>

class Duyuru;
class Masaustu;
class Pencereler;
class SagTik;
class Sorucu;
class Uygulama;

namespace Baslat {

// What a desktop run is made of, each built once at start-up and living until the run ends.
struct Parcalar {
    Uygulama& model;
    Duyuru& duyuru;
    SagTik& sagTik;
    Masaustu& masaustu;
    Pencereler& pencereler;
};
// The program's wiring of a desktop run, called once its parts exist and before any request is
// handled: installs the windows' contents and returns the dialogs for the model's questions
// (batch mode keeps its own declining Sorucu).
using Kurulum = std::function<std::unique_ptr<Sorucu>(const Parcalar& parcalar)>;

// Whether the command line asks for the self-test: "--self-test" exactly, wherever it stands.
bool ozTestIstendi(int argc, const char* const* argv);

// Returns the process's exit status.
int main(int argc, char** argv, const Kurulum& kur);

}  // namespace Baslat
