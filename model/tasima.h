#pragma once
// Moving the user's files into a folder, across file systems too, never over anything.

#include <filesystem>

namespace tasima {
// Moves `kaynak` to `hedef` (which must not exist); copies then removes when they are on
// different file systems. False when nothing was moved; a half-done copy is removed again.
bool tasi(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);
}  // namespace tasima
