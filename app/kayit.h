#pragma once
// The wiring of a desktop run: every window's content (ui/) handed to the shell's window manager,
// and the desktop dialogs for the model's questions. Main thread only.

#include "baslat.h"

#include <memory>

class Sorucu;

namespace ui {
// Installs the views' makers in `parcalar.pencereler` (each runs when its window is first shown)
// and returns the dialogs the model asks its questions with.
std::unique_ptr<Sorucu> kaydet(const Baslat::Parcalar& parcalar);
}
