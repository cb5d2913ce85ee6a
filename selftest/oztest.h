#pragma once
// The end-to-end battery behind "--self-test": compresses, tests and extracts a Turkish-named
// fixture with the real 7zz and checks single behaviours. Runs on any thread but the caller's
// event loop is never needed.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace OzTest {

// Runs the battery with the engine Motor::yol() found, writing its report on standard output.
// Returns 0 when every check passed, else 1.
std::int32_t calistir();
// The same with a chosen report stream and engine (nullopt: no engine), for tests.
std::int32_t calistir(std::ostream& cikti, const std::optional<std::filesystem::path>& motor);

// Relative path ("/…", NFC) → SHA-256 (64 lower-case hex digits) of every regular file under
// `klasor` whose name is not in `haric`. Throws std::runtime_error when a file cannot be read.
std::map<std::string, std::string> ozetler(const std::filesystem::path& klasor, const std::set<std::string>& haric);

// The entry names of a ZIP file, read from its central directory without 7zz (ZIP64 and a
// trailing comment included). Throws std::runtime_error when the file cannot be read or is cut
// or damaged.
std::vector<std::string> listele(const std::filesystem::path& zip);

}  // namespace OzTest
