#pragma once
// Where the licence texts of the engine, the typeface and Qt live, next to this executable:
// "share/doc/zerdo-arsiv/Lisanslar" in the build tree, "../../share/doc/zerdo-arsiv/Lisanslar" from the
// installed "lib/zerdo-arsiv/", else the configured install folder. Any thread.

#include <QString>

namespace lisanslar {
// The first of those folders that exists under `programKlasoru`, else the configured install
// folder (which then may not exist either).
QString klasor(const QString& programKlasoru);
// Whether the engine in use is the full 7-Zip bundled beside the executable (with RAR support)
// rather than the distribution's.
bool paketliMotorMu(const QString& programKlasoru);
}  // namespace lisanslar
