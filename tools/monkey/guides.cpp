#include "tools/monkey/guides.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"

namespace monkey {

namespace {

struct Picture {
  std::string file;
  engine::Vec2 centre;  // in design points
  bool shown;
};

void collect(const engine::Node& node, const engine::Affine& parentToWorld, bool shown,
             std::vector<Picture>& out) {
  shown = shown && node.isVisible() && node.scaleX() != 0 && node.scaleY() != 0;
  auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  if (sprite != nullptr && sprite->texture()) {
    out.push_back({sprite->texture()->path, parentToWorld.apply(node.position()), shown});
  }
  engine::Affine toWorld = parentToWorld * node.nodeToParentTransform();
  for (const engine::NodePtr& child : node.children()) collect(*child, toWorld, shown, out);
}

std::vector<Picture> picturesOnScreen() {
  engine::Director& director = engine::Director::instance();
  engine::Scene* scene = director.runningScene();
  std::vector<Picture> pictures;
  if (scene != nullptr) collect(*scene, engine::Affine::identity(), true, pictures);
  return pictures;
}

sim::Command tapAt(engine::Vec2 p) {
  sim::Command c;
  c.op = sim::Op::Tap;
  c.point = {std::round(p.x), std::round(p.y)};
  return c;
}

sim::Command waitHalfASecond() {
  sim::Command c;
  c.op = sim::Op::Wait;
  c.seconds = 0.5;
  return c;
}

// The digit 1 to 5 of a file named prefix + digit + ".png", or 0.
char numbered(const std::string& file, const std::string& prefix) {
  if (file.size() != prefix.size() + 5 || file.compare(0, prefix.size(), prefix) != 0 ||
      file.compare(prefix.size() + 1, 4, ".png") != 0) {
    return 0;
  }
  char digit = file[prefix.size()];
  return digit >= '1' && digit <= '5' ? digit : 0;
}

std::vector<sim::Command> parentalGateAnswer(const std::vector<Picture>& pictures) {
  std::vector<std::pair<float, char>> words;
  std::map<char, engine::Vec2> objects;
  const Picture* open = nullptr;
  for (const Picture& p : pictures) {
    // The open button shows only once the answer is in.
    if (p.file == "gfx/PersetujuanButtonBuka.png") open = &p;
    if (!p.shown) continue;
    if (char n = numbered(p.file, "gfx/PersetujuanTeks")) words.push_back({p.centre.x, n});
    if (char n = numbered(p.file, "gfx/PersetujuanPilihan")) objects[n] = p.centre;
  }
  if (words.size() != 3 || open == nullptr) return {};
  std::sort(words.begin(), words.end());
  std::vector<sim::Command> taps;
  for (const auto& [x, number] : words) {
    auto found = objects.find(number);
    if (found == objects.end()) return {};
    taps.push_back(tapAt(found->second));
    taps.push_back(waitHalfASecond());
  }
  taps.push_back(waitHalfASecond());
  taps.push_back(tapAt(open->centre));
  return taps;
}

}  // namespace

std::vector<sim::Command> guidedInput() { return parentalGateAnswer(picturesOnScreen()); }

}  // namespace monkey
