#include "tools/monkey/guides.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "engine/nodes/class_name.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"

namespace monkey {

namespace {

struct Picture {
  std::string file;
  engine::Rect box;  // on screen, in design points
  engine::Vec2 centre;
  bool shown;
  bool button;  // a look of a menu's button
};

void collect(const engine::Node& node, const engine::Affine& parentToWorld, bool shown, bool inMenu,
             std::vector<Picture>& out) {
  shown = shown && node.isVisible() && node.scaleX() != 0 && node.scaleY() != 0;
  inMenu = inMenu || std::string_view(node.typeName()) == "Menu";
  engine::Affine toWorld = parentToWorld * node.nodeToParentTransform();
  auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  if (sprite != nullptr && sprite->texture()) {
    engine::Size size = node.contentSize();
    engine::Rect box = toWorld.applyToRect(engine::Rect(0, 0, size.width, size.height));
    engine::Vec2 centre(box.minX() + box.size.width / 2, box.minY() + box.size.height / 2);
    out.push_back({sprite->texture()->path, box, centre, shown, inMenu});
  }
  for (const engine::NodePtr& child : node.children()) {
    collect(*child, toWorld, shown, inMenu, out);
  }
}

std::vector<Picture> picturesOnScreen() {
  engine::Director& director = engine::Director::instance();
  engine::Scene* scene = director.runningScene();
  std::vector<Picture> pictures;
  if (scene != nullptr) collect(*scene, engine::Affine::identity(), true, false, pictures);
  return pictures;
}

sim::Command tapAt(engine::Vec2 p) {
  sim::Command c;
  c.op = sim::Op::Tap;
  c.point = {std::round(p.x), std::round(p.y)};
  return c;
}

sim::Command waitFor(double seconds) {
  sim::Command c;
  c.op = sim::Op::Wait;
  c.seconds = seconds;
  return c;
}

sim::Command waitHalfASecond() { return waitFor(0.5); }

// The digit 1 to 5 of a file named prefix + digit + ".png", or 0.
char numbered(const std::string& file, const std::string& prefix) {
  if (file.size() != prefix.size() + 5 || file.compare(0, prefix.size(), prefix) != 0 ||
      file.compare(prefix.size() + 1, 4, ".png") != 0) {
    return 0;
  }
  char digit = file[prefix.size()];
  return digit >= '1' && digit <= '5' ? digit : '\0';
}

std::vector<sim::Command> parentalGateAnswer(const std::vector<Picture>& pictures) {
  std::vector<std::pair<float, char>> words;
  std::map<char, engine::Vec2> objects;
  const Picture* open = nullptr;
  for (const Picture& p : pictures) {
    // The open button shows only once the answer is in.
    if (p.file == "gfx/PersetujuanButtonBuka.png") open = &p;
    if (!p.shown) continue;
    if (char n = numbered(p.file, "gfx/PersetujuanTeks")) words.emplace_back(p.centre.x, n);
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

const Picture* find(const std::vector<Picture>& pictures, const std::string& file) {
  for (const Picture& p : pictures) {
    if (p.file == file) return &p;
  }
  return nullptr;
}

bool runsAlone(const char* sceneClass) {
  engine::Director& director = engine::Director::instance();
  engine::Scene* scene = director.runningScene();
  return !director.isInTransition() && scene != nullptr && !scene->children().empty() &&
         engine::className(*scene->children().front()) == sceneClass;
}

// The menu's panels rest above the top edge of the screen until they drop by a screen height.
constexpr float kPanelDrop = 768;
constexpr float kPanelAtRest = 1000;
constexpr float kDesignHeight = 768;
constexpr float kQuarterOfTheScreen = 1024 * 768 / 4;

// From the menu's home panel with every panel at rest: the play button and a game of the game
// chooser, or the story button, a preview of the page chooser and a reading mode.
std::vector<sim::Command> wayTo(const Visit& visit, const std::vector<Picture>& pictures) {
  if (!runsAlone("SceneMenu")) return {};
  for (const Picture& p : pictures) {
    if (p.file == "gfx/BackgroundNotif.jpg" && p.centre.y < kPanelAtRest) return {};
  }
  auto dropped = [](const Picture* p) { return p->centre - engine::Vec2(0, kPanelDrop); };
  const std::string number = std::to_string(visit.number);
  if (visit.place == Visit::Place::Game) {
    const Picture* play = find(pictures, "gfx/ButtonBermain.png");
    const Picture* game = find(pictures, "gfx/ButtonPermainan" + number + ".png");
    if (play == nullptr || game == nullptr) return {};
    return {tapAt(play->centre), waitFor(1.5), tapAt(dropped(game))};
  }
  const Picture* story = find(pictures, "gfx/ButtonCerita.png");
  const Picture* preview = find(pictures, "gfx/PreviewScene" + number + ".png");
  const Picture* mode =
      find(pictures, visit.readToMe ? "gfx/ButtonOtomatis.png" : "gfx/ButtonBacaSendiri.png");
  if (story == nullptr || preview == nullptr || mode == nullptr) return {};
  return {tapAt(story->centre), waitFor(1.5), tapAt(dropped(preview)), waitFor(0.2),
          tapAt(dropped(mode))};
}

// In the jigsaw, what its chooser asks for: a piece count when the count buttons are on screen,
// else the button that opens the chooser.
std::vector<sim::Command> jigsawCount(const std::vector<Picture>& pictures, std::mt19937_64& rng) {
  if (!runsAlone("SceneGame02")) return {};
  std::vector<const Picture*> counts;
  for (const Picture& p : pictures) {
    if (p.shown && p.centre.y < kDesignHeight &&
        p.file.starts_with("gfx/SceneGame02/ButtonPuzzle")) {
      counts.push_back(&p);
    }
  }
  if (!counts.empty()) {
    return {
        tapAt(counts[std::uniform_int_distribution<size_t>(0, counts.size() - 1)(rng)]->centre)};
  }
  const Picture* chooser = find(pictures, "gfx/SceneGame02/ButtonPilihJumlahPuzzle.png");
  if (chooser == nullptr) return {};
  return {tapAt(chooser->centre)};
}

bool visits(const std::vector<Visit>& places, const Visit& place) {
  return std::find(places.begin(), places.end(), place) != places.end();
}

// On a visited story page, what a child who watches the characters does: a tap on one of the
// pictures of the page, not on its buttons, nor on a backdrop that fills the screen.
std::vector<sim::Command> pictureTap(const std::vector<Visit>& places,
                                     const std::vector<Picture>& pictures, std::mt19937_64& rng) {
  bool onVisitedPage = false;
  for (const Visit& v : places) {
    char name[16];
    std::snprintf(name, sizeof name, "SceneRead%02d", v.number);
    onVisitedPage = onVisitedPage || (v.place == Visit::Place::Page && runsAlone(name));
  }
  if (!onVisitedPage) return {};
  std::vector<const Picture*> parts;
  for (const Picture& p : pictures) {
    if (p.shown && !p.button && p.box.size.width * p.box.size.height < kQuarterOfTheScreen) {
      parts.push_back(&p);
    }
  }
  if (parts.empty()) return {};
  return {tapAt(parts[std::uniform_int_distribution<size_t>(0, parts.size() - 1)(rng)]->centre)};
}

}  // namespace

std::vector<sim::Command> guidedInput(const std::vector<Visit>& places, std::mt19937_64& rng) {
  std::vector<Picture> pictures = picturesOnScreen();
  std::vector<sim::Command> answer = parentalGateAnswer(pictures);
  if (!answer.empty() || places.empty()) return answer;
  if (visits(places, Visit{Visit::Place::Game, 2, false})) {
    answer = jigsawCount(pictures, rng);
    if (!answer.empty()) return answer;
  }
  answer = pictureTap(places, pictures, rng);
  if (!answer.empty()) return answer;
  size_t pick = std::uniform_int_distribution<size_t>(0, places.size() - 1)(rng);
  return wayTo(places[pick], pictures);
}

}  // namespace monkey
