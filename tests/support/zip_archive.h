// Zip archives made in a test, e.g. to build the packaged key files from.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace test_support {

// The bytes of a zip archive holding the entries (name, data) in order.
std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace test_support
