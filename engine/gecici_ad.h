#pragma once
// Private: the hidden name our unfinished work carries beside its destination, and the removal of
// what a compression left under such a name.

#include <filesystem>
#include <string>

// ".zerdo-dervel-" and 8 upper-case hexadecimal digits from the system's random source: the work
// folder of an extraction, or an archive while it is written. Throws MotorHatasi `hata` with
// `mesaj` when no random bytes can be had.
std::string geciciAd(const std::string& mesaj);
// Whether a last path component is such a name.
bool geciciAdMi(const std::string& ad);

// Removes what writing an archive under the temporary name `yol` may have left: the file itself,
// its volumes (yol.001 …), 7zz's update copy (yol.tmp) and the renamed copy (yol.ad, yol.ad.001 …).
// Never fails.
void geciciArsiviSil(const std::filesystem::path& yol);
