#pragma once
// Private to compression: rewrites the entry names of a ZIP archive that 7zz wrote, copying its
// data untouched.

#include "parca_yazici.h"

#include <cstdint>
#include <functional>
#include <string>

// Writes the archive in the open file `kaynak` to `yazici` with each entry name passed through
// `yeniAd` (a folder's name without its closing "/"). Returns false, before writing anything,
// when the archive is not laid out as 7zz writes a ZIP (entries one after another, the central
// directory after them) or a name cannot change in place; the caller keeps the archive as it is
// then. Throws std::filesystem::filesystem_error when reading or writing fails.
bool zipAdlariniYaz(int kaynak, const std::function<std::string(const std::string&)>& yeniAd, ParcaYazici& yazici);
