#pragma once
// Private to extraction: mends what 7zz wrote into a folder of our own before it is placed.
// Blocking; touches nothing outside the folder and never follows a link.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A name that may be 7zz's rename of an entry whose name was taken (-aou): "x_2.txt" beside
// "x.txt" ("asil"), inside the folder `klasor` (relative to the extraction folder).
struct TekrarAdayi {
    std::filesystem::path klasor;
    std::string ad, asil;
    unsigned long sira = 0;  // the N of "_N"
};

// What the walk of an extraction folder found.
struct CikisDuzeltme {
    std::vector<TekrarAdayi> adaylar;  // the names that may be 7zz's renames
    // The folder's own entries (paths under it, ".DS_Store" left out), as the walk listed them;
    // nothing when the listing could not be read to its end.
    std::optional<std::vector<std::filesystem::path>> girdiler;
    bool dsStore = false;  // a ".DS_Store" among them
};

// Walks the folder 7zz extracted into (`klasor`, where it ran): gives links whose stored target
// was absolute their target back (7zz aims "/etc/x" at "<folder>/etc/x"), and finds the names
// that may be 7zz's renames. What cannot be read or mended is left as 7zz made it.
CikisDuzeltme cikisiDuzelt(const std::filesystem::path& klasor);

// The entry paths of a listing by "7zz l -slt", as extraction places them (no "./", "../" or
// leading "/").
std::set<std::string> listeYollari(const std::string& liste);

// Gives each candidate that the archive does not hold under its own name (so 7zz renamed it) the
// first free name "asil 2", "asil 3", … in its folder, in the order 7zz numbered them.
void tekrarlananlariAdlandir(const std::filesystem::path& klasor, std::vector<TekrarAdayi> adaylar,
                             const std::set<std::string>& arsivdekiler);
