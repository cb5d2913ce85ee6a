#pragma once
// Private to extraction: mends what 7zz wrote into a folder of our own before it is placed.
// Blocking; touches nothing outside the folder and never follows a link.

#include <filesystem>

// 7zz aims a stored absolute link target into the folder it extracted to ("/etc/x" comes out as
// "<folder>/etc/x"); this gives such links back the target the archive stores. `klasor` is the
// folder 7zz ran in. What cannot be read or mended is left as 7zz made it.
void mutlakBaglariDuzelt(const std::filesystem::path& klasor);
