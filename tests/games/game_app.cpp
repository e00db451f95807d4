/*
 * Wraps the application harness so that a test can speak in scene time and find nodes by tag or
 * picture. open() launches the scene and records opened_, the moment on the host's clock from
 * which at(), now(), plays() and replaces() measure, so it comes before them. The node queries
 * take a fresh dump on each call and return copies, which do not follow the scene when time moves
 * on.
 */
#include "game_app.h"

#include "game_assets.h"
#include "services/userdata/parent_options.h"

namespace games_test {

namespace {

test_support::AppOptions optionsFor(int64_t epoch, const std::string& assetsDir) {
  test_support::AppOptions options;
  options.assetsDir = assetsDir.empty() ? gameAssetsDir() : assetsDir;
  options.epoch = epoch;
  return options;
}

// Searches depth first, a parent before its children, so the first match in tree order wins. found
// is null until then; once it is set the remaining calls return at once.
void flatten(const nlohmann::json& node, const std::string& file, nlohmann::json& found) {
  if (!found.is_null()) return;
  if (node.value("file", "") == file) {
    found = node;
    return;
  }
  for (const auto& child : node.value("children", nlohmann::json::array())) {
    flatten(child, file, found);
  }
}

}  // namespace

// harness_ is declared before host_ in the class, so it is already built when the address of its
// host is taken.
GameApp::GameApp(int64_t epoch, const std::string& assetsDir)
    : harness_(optionsFor(epoch, assetsDir)), host_(&harness_.host()) {}

void GameApp::open(const std::string& className, bool relaxedPlay) {
  harness_.launchInto(className, std::nullopt, [relaxedPlay] {
    if (relaxedPlay) ParentOptions::setRelaxedPlay(true);
  });
  auto replaced = harness_.replaces();
  // The zero point is the time of the first recorded replace, or the present time if none was
  // recorded.
  opened_ = replaced.empty() ? host().now() : replaced.front().value("t", 0.0);
}

double GameApp::now() const { return host_->now() - opened_; }

void GameApp::at(double seconds) { host().until(opened_ + seconds); }

void GameApp::wait(double seconds) { host().advance(seconds); }

void GameApp::tap(engine::Vec2 p) { host().tap(p); }

void GameApp::drag(engine::Vec2 from, engine::Vec2 to) {
  host().down(from);
  constexpr int kSteps = 4;
  // The moves land at 1/4, 1/2, 3/4 and the whole way: from x 100 to 300 they go to 150, 200, 250
  // and 300. The clock is not advanced in between.
  for (int i = 1; i <= kSteps; ++i) {
    float f = static_cast<float>(i) / kSteps;
    host().move(engine::Vec2(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
  }
  host().up(to);
}

void GameApp::back() { host().key(engine::KeyCode::Back); }

std::vector<nlohmann::json> GameApp::layerChildren() const {
  nlohmann::json tree = harness_.dump();
  auto layers = tree.value("children", nlohmann::json::array());
  if (layers.empty()) return {};
  // Only the scene's first child is taken as the layer.
  return layers.front().value("children", nlohmann::json::array());
}

nlohmann::json GameApp::child(int tag) const {
  for (const auto& node : layerChildren()) {
    if (node.value("tag", -1) == tag) return node;
  }
  return nullptr;
}

nlohmann::json GameApp::picture(const std::string& file) const {
  nlohmann::json found;
  flatten(harness_.dump(), file, found);
  return found;
}

std::string GameApp::labelIn(const std::string& panelFile) const {
  nlohmann::json panel = picture(panelFile);
  // A missing panel and a panel without a label directly inside it both give an empty text.
  if (panel.is_null()) return "";
  for (const auto& node : panel.value("children", nlohmann::json::array())) {
    if (node.value("type", "") == "Label") return node.value("text", "");
  }
  return "";
}

std::vector<double> GameApp::plays(const std::string& sound) const {
  std::vector<double> times;
  for (double t : harness_.audioPlays("sfx/" + sound + ".ogg")) {
    // The small slack keeps a sound that starts together with the scene, whose time could
    // otherwise fall just below opened_ by rounding.
    if (t >= opened_ - 1e-9) times.push_back(t - opened_);
  }
  return times;
}

std::vector<nlohmann::json> GameApp::replaces() const {
  std::vector<nlohmann::json> out = harness_.replaces();
  // The first one opened the scene under test.
  if (!out.empty()) out.erase(out.begin());
  for (auto& event : out) event["t"] = event.value("t", 0.0) - opened_;
  return out;
}

engine::Vec2 positionOf(const nlohmann::json& node) {
  // Needs a real node: reading "pos" from a null result of child() or picture() throws.
  return {node["pos"][0].get<float>(), node["pos"][1].get<float>()};
}

engine::Vec2 scaleOf(const nlohmann::json& node) {
  return {node["scale"][0].get<float>(), node["scale"][1].get<float>()};
}

}  // namespace games_test
