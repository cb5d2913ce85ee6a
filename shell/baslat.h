#pragma once
// The program's front door, before any object of the run exists: "--self-test" hands the process
// to the engine battery, the command line is read, and what needs no application (the usage, a
// refusal, the contents listing without a display) is done here. The program (app/) builds the
// run that is left. Qt Core only.

#include "istek.h"

#include <filesystem>
#include <optional>
#include <variant>

namespace Baslat {

// A run the program has to build: on the desktop, or in batch mode where there is no display
// (which always has a request).
struct Calisma {
    bool ekranli;
    std::optional<Istek> istek;  // none: a plain launch
};

// The program called `ad` in the folder of this process's executable (links resolved).
std::filesystem::path yanindaki(const char* ad);

// Whether there is a display to show windows on (X11 or Wayland).
bool ekranVar();

// The desktop's runs are the desktop program's, beside this one: this process becomes it with the
// same arguments and environment, and its exit status is that program's. Returns only when that
// program cannot be started, with the status to exit with (the reason is on standard error).
int masaustuneGec(char** argv);

// Whether the command line asks for the self-test: "--self-test" exactly, wherever it stands.
bool ozTestIstendi(int argc, const char* const* argv);

// Does what the command line asks that needs no application and returns the process's exit
// status, or the run to build. Removes what a crash left half-written before any run is built.
std::variant<int, Calisma> karar(int argc, char** argv);

// Batch mode loads no Qt platform; one line on standard error says so when the user's
// QT_QPA_PLATFORM names only platforms that need the missing display.
void topluPlatformu();

}  // namespace Baslat
