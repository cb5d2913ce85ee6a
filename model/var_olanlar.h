#pragma once
// Which of a request's items exist now: the check every request to open or compress passes
// before it becomes jobs. A plain function; any thread.

#include <filesystem>
#include <vector>

// The items that exist now (a symbolic link counts when what it points at exists), as the model
// keeps paths (absolute, normal), in their order; made in place, so a large selection is not
// copied.
std::vector<std::filesystem::path> varOlanlar(std::vector<std::filesystem::path> ogeler);
