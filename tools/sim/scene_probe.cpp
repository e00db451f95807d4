/*
 * Tells which scene is running and which of its nodes a script's reference means, asking the
 * engine's director afresh on each call. findNode gathers the nodes of that name, narrows them to
 * the visible ones if asked, and then applies the index. When it finds no single node it returns a
 * message that the runner puts in the trace or the error output.
 */
#include "tools/sim/scene_probe.h"

#include <vector>

#include "engine/nodes/class_name.h"
#include "engine/scene/director.h"

namespace sim {

namespace {

const engine::Scene* running() { return engine::Director::instance().runningScene(); }

}  // namespace

std::string runningSceneName() {
  const engine::Scene* scene = running();
  return scene ? engine::sceneLabel(*scene) : std::string();
}

std::string whatIsRunning() {
  engine::Director& director = engine::Director::instance();
  if (const engine::TransitionScene* t = director.transition()) {
    return "a transition to " + (t->inScene() ? engine::sceneLabel(*t->inScene()) : "nothing");
  }
  return running() ? engine::sceneLabel(*running()) : "no scene";
}

NodeMatch findNode(const NodeRef& ref, bool visibleOnly) {
  const engine::Scene* scene = running();
  // whatIsRunning tells a transition from having no scene at all, which the null pointer does not.
  if (!scene) return {std::nullopt, "no scene runs alone (" + whatIsRunning() + ")"};
  std::vector<engine::OnScreen> named =
      engine::onScreenNamed(*scene, ref.name, engine::visibleArea());
  std::vector<engine::OnScreen> candidates;
  // The order is kept, as it gives #K its meaning.
  for (const engine::OnScreen& n : named) {
    if (!visibleOnly || n.visible) candidates.push_back(n);
  }
  const std::string kind = visibleOnly ? "visible node" : "node";
  const std::string where = " in " + engine::sceneLabel(*scene);
  if (candidates.empty()) {
    std::string problem = "no " + kind + " named '" + ref.name + "'" + where;
    // Here all nodes of that name are hidden, so the count tells a hidden node from a misspelt
    // name.
    if (visibleOnly && !named.empty()) {
      problem += " (" + std::to_string(named.size()) + " hidden)";
    }
    return {std::nullopt, problem};
  }
  // Index 0 stands for a reference without #K; several matches are then refused rather than the
  // first one taken.
  if (ref.index == 0) {
    if (candidates.size() == 1) return {candidates.front(), {}};
    return {std::nullopt, "'" + ref.name + "' names " + std::to_string(candidates.size()) + " " +
                              kind + "s" + where + ": pick one with " + ref.name + "#1 to " +
                              ref.name + "#" + std::to_string(candidates.size())};
  }
  if (static_cast<size_t>(ref.index) > candidates.size()) {
    return {std::nullopt, ref.name + "#" + std::to_string(ref.index) + ": only " +
                              std::to_string(candidates.size()) + " " + kind +
                              (candidates.size() == 1 ? "" : "s") + " named '" + ref.name + "'" +
                              where};
  }
  // The index counts from 1 among the candidates only: if the first of three nodes is hidden, #1
  // with visibleOnly is the second.
  return {candidates[static_cast<size_t>(ref.index) - 1], {}};
}

}  // namespace sim
