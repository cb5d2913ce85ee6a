#pragma once
// Private: a temporary view of the sources whose every name is in NFC, so 7zz stores precomposed
// names even for files named in NFD. Folders are real folders (with the originals' modes and
// times), files are symbolic links to the user's files, which are never touched.

#include <filesystem>
#include <optional>
#include <vector>

class NfcGorunum {
public:
    // A view when some name at any depth is not NFC and the view can be built; nothing when
    // every name is NFC already, two names of one folder share an NFC form, or building fails.
    static std::optional<NfcGorunum> kur(const std::vector<std::filesystem::path>& ogeler);

    NfcGorunum(NfcGorunum&& o) noexcept;
    NfcGorunum& operator=(NfcGorunum&&) = delete;
    ~NfcGorunum();  // removes the view

    // The sources as seen through the view, in the given order, all in one folder.
    const std::vector<std::filesystem::path>& ogeler() const { return ogeler_; }

private:
    NfcGorunum() = default;
    std::filesystem::path kok_;  // empty once moved from
    std::vector<std::filesystem::path> ogeler_;
};
