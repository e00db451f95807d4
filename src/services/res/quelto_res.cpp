#include "services/res/quelto_res.h"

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
  respath = QueltoUserData::LoadStringData("resourcespath", "");
  return respath;
}
