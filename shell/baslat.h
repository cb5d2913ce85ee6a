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

// Returns the process's exit status.
int main(int argc, char** argv);

}  // namespace Baslat
