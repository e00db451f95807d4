/*
 * Runs a simulator script and picks facts out of the JSON events it traces. The events from play
 * go through eventsOf to be filtered by kind, dumpTree takes the tree out of one dump, and
 * findNode searches that tree. A dump that is not there gives a null tree, for which findNode
 * returns nullopt.
 */
#include "reader_runs.h"

#include <filesystem>

#include "sim_script.h"
#include "test_files.h"

namespace readers_test {

std::vector<nlohmann::json> play(const std::string& name, const std::string& options) {
  test_support::TempDir dir("nolu-readers");
  return test_support::runSimScript(NOLU_SIM_PROGRAM,
                                    std::string(NOLU_READERS_SCRIPTS) + "/" + name,
                                    dir.path() + "trace", options);
}

bool packBuilt() {
  return std::filesystem::exists(std::string(NOLU_DEFAULT_ASSET_DIR) + "/content/narration.json");
}

std::vector<nlohmann::json> eventsOf(const std::vector<nlohmann::json>& trace,
                                     const std::string& ev) {
  std::vector<nlohmann::json> out;
  for (const auto& e : trace) {
    if (e.value("ev", "") == ev) out.push_back(e);
  }
  return out;
}

nlohmann::json dumpTree(const std::vector<nlohmann::json>& trace, size_t k) {
  const auto dumps = eventsOf(trace, "dump");
  return k < dumps.size() ? dumps[k]["tree"] : nlohmann::json();
}

std::optional<nlohmann::json> findNode(const nlohmann::json& tree, const std::string& name) {
  if (!tree.is_object()) return std::nullopt;
  if (tree.value("name", "") == name) return tree;
  // Depth first, a parent before its children; a node without children gets an empty array, which
  // ends the descent.
  for (const auto& child : tree.value("children", nlohmann::json::array())) {
    if (auto found = findNode(child, name)) return found;
  }
  return std::nullopt;
}

}  // namespace readers_test
