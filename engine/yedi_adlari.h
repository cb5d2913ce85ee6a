#pragma once
// Private to compression: rewrites the entry names in the plain (uncompressed, unencrypted)
// header of a 7z archive that 7zz wrote with -mhc=off, in place. The data is not touched; 7zz
// then gives the header its final form (compressed, and encrypted when asked for).

#include <functional>
#include <string>

// Rewrites the names of the archive open read-write at `fd`, each passed through `yeniAd` (UTF-8
// in and out). Returns false, having changed nothing, when the header is not a plain one laid out
// as the 7z format describes; the caller keeps the names as they are then. Throws
// std::filesystem::filesystem_error when reading or writing fails.
bool yediAdlariniYaz(int fd, const std::function<std::string(const std::string&)>& yeniAd);
