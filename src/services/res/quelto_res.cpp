#include "services/res/quelto_res.h"

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "services/userdata/quelto_user_data.h"

std::string QueltoRes::respath;

namespace {

constexpr const char* kPictureFolder = "gfx/";
constexpr float kPressedScale = 0.9f;
// The part of the width and height lost by shrinking to kPressedScale.
constexpr float kShrunkPart = 0.1f;
// A root of this many characters or fewer is read again from the store at every call.
constexpr size_t kShortRoot = 4;

// A root names a folder of the packaged files: a relative path that never climbs above them. An
// absolute path or "../.." would make every picture and sound load from another folder.
bool staysInThePackage(const std::string& root) {
  if (!root.empty() && root.front() == '/') return false;
  int depth = 0;
  size_t start = 0;
  while (start <= root.size()) {
    size_t end = root.find('/', start);
    if (end == std::string::npos) end = root.size();
    const std::string_view part(root.data() + start, end - start);
    if (part == "..") {
      if (--depth < 0) return false;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return true;
}

// The last root refused, so that one stored value is reported once, not at every sound.
std::string& refusedRoot() {
  static std::string root;
  return root;
}

}  // namespace

engine::SpritePtr QueltoRes::createSprite(const std::string& name, bool raw) {
  std::string path = respath + (raw ? name : kPictureFolder + name);
  if (!engine::files::exists(path)) {
    engine::log("HILANG %s", path.c_str());
    QueltoUserData::SaveBoolData("assetLoaded", false);
    return nullptr;
  }
  return engine::Sprite::create(path);
}

engine::ImageButtonPtr QueltoRes::createButton(const std::string& name, int anchorCode, bool raw) {
  auto normal = createSprite(name, raw);
  auto selected = createSprite(name, raw);
  auto disabled = createSprite(name, raw);
  if (!normal || !selected || !disabled) return nullptr;
  selected->setColor(engine::Color3B::gray());
  disabled->setColor(engine::Color3B::gray());
  auto button = engine::ImageButton::create(normal, selected, disabled, [](engine::Node*) {});
  selected->setScale(kPressedScale);
  selected->setPosition(selected->position() + getButtonPosition(selected.get(), anchorCode));
  return button;
}

engine::Vec2 QueltoRes::getButtonPosition(const engine::Sprite* sprite, int anchorCode) {
  engine::Size size = sprite->contentSize();
  float d = size.width * kShrunkPart;
  float e = size.height * kShrunkPart;
  switch (anchorCode) {
    case 0:
      return {d / 2, e / 2};
    case 1:
      return {d / 2, e};
    case 2:
      return {d, e};
    case 3:
      return {d, e / 2};
    case 4:
      return {d, 0};
    case 5:
      return {d / 2, 0};
    case 6:
      return {0, 0};
    case 7:
      return {0, e / 2};
    default:
      return {0, e};
  }
}

std::string QueltoRes::getResourcesPath() {
  if (respath.size() > kShortRoot) return respath;
  std::string stored = QueltoUserData::LoadStringData("resourcespath", "");
  if (!staysInThePackage(stored)) {
    if (stored != refusedRoot()) {
      engine::log(
          "QueltoRes: the stored resourcespath \"%s\" leaves the packaged files; using "
          "the default",
          stored.c_str());
      refusedRoot() = stored;
    }
    stored.clear();
  }
  respath = std::move(stored);
  return respath;
}
