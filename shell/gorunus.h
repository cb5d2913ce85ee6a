#pragma once
// The application's look, set once at launch before any window: light whatever the desktop's
// theme, Qt's own texts in Turkish, and the bundled Manrope typeface. Main thread only.

#include <QString>

namespace Gorunus {

// Fusion with its light palette, and Qt's Turkish translation for its standard dialogs when the
// system has it.
void acikGorunum();

// Registers for this process every font file in the resource folder `klasor` and makes Manrope
// the windows' default family (menus and dialogs included); returns how many were registered.
// None (a missing or unreadable file) is no error: the desktop's sans-serif then stands in.
int yaziTipiniKaydet(const QString& klasor = QStringLiteral(":/yazitipi"));

}  // namespace Gorunus
