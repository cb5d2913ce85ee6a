#pragma once
// "--icine-bak" without a display: each archive's entries printed one per line (size,
// modification time, path), nothing extracted, and an exit status that tells how the listings
// went. Runs 7zz on the calling thread; no Qt application is needed.

#include "arsiv_listesi.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace IcerikDokumu {

// Exit statuses; with several archives the highest one counts.
constexpr int listelendi = 0;  // every archive listed
constexpr int bozuk = 1;       // some archive is damaged, incomplete or needs a password not given
constexpr int arsivDegil = 2;  // some file is no archive (or is not there)

// One entry's line: its size (right-aligned; "-" for a folder), its modification time
// ("YYYY-MM-DD hh:mm:ss", "-" when unknown) and its path shown safely (metin::gorunur), a
// folder's with "/" at its end.
std::string satir(const ArsivListesi& liste, const ArsivGirdisi& girdi);

// Lists each archive to `cikti` (a heading line "PATH:" before each when there are several, a
// blank line between them), its errors in Turkish to `hatalar`; returns the exit status.
int yaz(const std::vector<std::filesystem::path>& arsivler, std::FILE* cikti, std::FILE* hatalar);

}  // namespace IcerikDokumu
