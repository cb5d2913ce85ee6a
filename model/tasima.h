#pragma once
// Moving the user's files into a folder, across file systems too, never over anything.

#include <filesystem>
#include <vector>

namespace tasima {

// How a move ended.
struct Sonuc {
    enum class Durum {
        tasindi,     // the item is at the destination and gone from its place
        tasinamadi,  // nothing was moved: the item is whole where it was, nothing at the destination
        kopyalandi,  // the copy at the destination is complete, but removing the source stopped part-way
    } durum;
    // With `kopyalandi`: what is left of the source (its files and links, or its folders when
    // only folders are left), in the order they were found.
    std::vector<std::filesystem::path> kalanlar;
};

// Moves `kaynak` to `hedef` (which must not exist); copies then removes when they are on
// different file systems. A half-done copy is removed again. Never moves a folder into itself.
Sonuc tasi(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

// Whether `yol` is `klasor` or lies under it; whether the two name the same item. Symbolic links
// in both are resolved as far as they exist.
bool icinde(const std::filesystem::path& yol, const std::filesystem::path& klasor);
bool ayniMi(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace tasima
