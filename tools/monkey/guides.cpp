#include "tools/monkey/guides.h"

#include <algorithm>
#include <map>
#include <regex>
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

std::vector<sim::Command> parentalGateAnswer(const std::vector<Picture>& pictures) {
  static const std::regex word("gfx/PersetujuanTeks([1-5])\\.png");
  static const std::regex object("gfx/PersetujuanPilihan([1-5])\\.png");
  std::vector<std::pair<float, char>> words;
  std::map<char, engine::Vec2> objects;
  const Picture* open = nullptr;
  for (const Picture& p : pictures) {
    std::smatch m;
    if (p.shown && std::regex_match(p.file, m, word)) words.push_back({p.centre.x, m.str(1)[0]});
    if (p.shown && std::regex_match(p.file, m, object)) objects[m.str(1)[0]] = p.centre;
    if (p.file == "gfx/PersetujuanButtonBuka.png") open = &p;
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
