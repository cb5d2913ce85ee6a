#pragma once
// Hands every window's content and the desktop dialogs to the shell. Call once, before
// Baslat::main. Main thread only.

namespace ui {
void kaydet();
}
