#pragma once
// The program's front door: "--self-test" runs the engine battery; anything else runs the desktop
// application, or batch mode where there is no display.

#include <functional>
#include <memory>

class Sorucu;

namespace Baslat {

// The desktop's dialogs for the model's questions, used whenever the application has a display
// (batch mode keeps its own declining Sorucu). Call before main().
void sorucuKaydet(std::function<std::unique_ptr<Sorucu>()> uretici);

// Whether the command line asks for the self-test: "--self-test" exactly, wherever it stands.
bool ozTestIstendi(int argc, const char* const* argv);

// Returns the process's exit status.
int main(int argc, char** argv);

}  // namespace Baslat
