// The running scene as a script sees it: its name, and its nodes found by name ("NAME", or
// "NAME#K" for the K-th in drawing order). Only the scene that runs alone counts: during a
// transition nothing takes input, so nothing is found.
#pragma once

#include <optional>
#include <string>

#include "engine/nodes/on_screen.h"
#include "tools/sim/script.h"

namespace sim {

// The layer class of the scene that runs alone; empty during a transition or with no scene.
std::string runningSceneName();
// What is on screen, for a message: "SceneMenu", "a transition to SceneRead01", "no scene".
std::string whatIsRunning();

struct NodeMatch {
  std::optional<engine::OnScreen> found;
  std::string problem;  // why nothing was found, when nothing was
};

// The node the reference names among the running scene's nodes, or among its visible ones only.
// Without #K the name must name one node.
NodeMatch findNode(const NodeRef& ref, bool visibleOnly);

}  // namespace sim
