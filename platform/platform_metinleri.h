#pragma once
// The few user-visible texts that name the platform (its file manager, its name, its version
// line), in one place. This build's are the truthful Linux wording. Any thread.

#include <QString>

namespace platformMetni {
// Tooltip of the button that shows a finished job's product: "Dosya yöneticisinde göster".
QString dosyaYoneticisindeGoster();
// The file manager in the locative, for sentences such as "Arşivi … göster".
QString dosyaYoneticisinde();
// The file manager's name at the start of a label ("… sağ tık menüsü:").
QString dosyaYoneticisi();
// What follows the version in the about window: the system and the processor, " · Linux · x86_64".
QString surumEki();
// The operating system whose version the feedback form sends, e.g. "Debian".
QString sistemAdi();
// That system's version as "major.minor", e.g. "12.8".
QString sistemSurumu();
}  // namespace platformMetni
