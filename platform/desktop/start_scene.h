// The places `nolu --start` opens at, by the names a teacher types: menu, page1 ... page12 (the
// child reads), page1-read-to-me ... page12-read-to-me, end, game1 ... game4, parents (the
// parental gate, which guards the parents' area).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

struct StartScene {
  std::string sceneClass;  // e.g. "SceneRead03"
  bool readToMe = false;
};

std::optional<StartScene> parseStartScene(std::string_view name);

}  // namespace desktop
