#pragma once
// The wiring of the program: hands every window's content (ui/) and the desktop dialogs to the
// shell's window manager. Call once, before Baslat::main. Main thread only.

namespace ui {
void kaydet();
}
