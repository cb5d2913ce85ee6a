#pragma once
// The user's Trash laid out by freedesktop.org's shared Trash rules: the home trash for
// items on its file system, the file system's own trash folder for items elsewhere. An item is
// only ever renamed into a trash folder on its own file system, never copied, so a failed move
// leaves it exactly where it was. Any thread; no shared state.

#include <filesystem>
#include <optional>

namespace copKutusu {

// Moves the file, folder or symbolic link at `yol` (a final symbolic link is not followed) into
// a trash folder with its .trashinfo record, and returns where it now is; nothing when it could
// not be trashed, in which case neither the item nor any trash folder holds a trace of the try.
std::optional<std::filesystem::path> tasi(const std::filesystem::path& yol);

// The home trash: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash (may not exist yet); nothing
// when neither variable is an absolute path, and then nothing can be trashed.
std::optional<std::filesystem::path> evCopu();

}  // namespace copKutusu
