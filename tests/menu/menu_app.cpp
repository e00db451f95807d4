/*
 * Opens the application in the main menu and answers questions about its nodes, looking them up
 * anew on each call. A failed launch or node lookup is recorded as a test failure without stopping
 * the test, and a missing node comes back as an empty object.
 */
#include "menu_app.h"

#include <gtest/gtest.h>

namespace menu_test {

engine::Vec2 preview(int n) {
  static constexpr float kColumns[] = {128, 384, 640, 896};
  // Rows run from the top down: n = 6 is column 1, row 1, or {384, 385}.
  static constexpr float kRows[] = {545, 385, 225};
  return {kColumns[(n - 1) % 4], kRows[(n - 1) / 4]};
}

engine::Vec2 gameButton(int n) { return {128.0f + 256 * (n - 1), 384}; }

MenuApp::MenuApp(test_support::AppOptions options) : app(std::move(options)) {
  EXPECT_TRUE(app.launchInto("SceneMenu"));
}

nlohmann::json MenuApp::node(const std::string& file) const {
  auto found = app.findByFile(file);
  EXPECT_TRUE(found) << file;
  return found.value_or(nlohmann::json::object());
}

namespace {

// Searches depth first and returns the background node itself; the picture must be its direct
// child.
std::optional<nlohmann::json> rootHolding(const nlohmann::json& tree, const std::string& file) {
  for (const auto& child : tree["children"]) {
    if (child.value("file", "") == "gfx/BackgroundNotif.jpg") {
      for (const auto& grandchild : child["children"]) {
        if (grandchild.value("file", "") == file) return child;
      }
    }
    if (auto found = rootHolding(child, file)) return found;
  }
  return std::nullopt;
}

}  // namespace

nlohmann::json MenuApp::panelRoot(const std::string& childFile) const {
  auto root = rootHolding(app.dump(), childFile);
  EXPECT_TRUE(root) << childFile;
  return root.value_or(nlohmann::json::object());
}

double MenuApp::panelY(const std::string& childFile) const {
  return panelRoot(childFile)["pos"][1].get<double>();
}

bool MenuApp::played(const std::string& file) const { return !app.audioPlays(file).empty(); }

}  // namespace menu_test
