// The readers' scripts played by nolu-sim, and what their traces hold.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace readers_test {

// Plays scripts/<name> with more of nolu-sim's options; a failed run or expectation fails the
// test. Skips nothing: the caller checks packBuilt() first.
std::vector<nlohmann::json> play(const std::string& name, const std::string& options = "");
bool packBuilt();

// The events of one kind, in order.
std::vector<nlohmann::json> eventsOf(const std::vector<nlohmann::json>& trace,
                                     const std::string& ev);
// The tree of the k-th "dump" event (from 0).
nlohmann::json dumpTree(const std::vector<nlohmann::json>& trace, size_t k = 0);
// The first node of the tree with that name, in drawing order.
std::optional<nlohmann::json> findNode(const nlohmann::json& tree, const std::string& name);

}  // namespace readers_test
