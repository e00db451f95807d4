// Where a story page goes when it is left, and how.
#pragma once

#include <string>

#include "engine/scene/transition.h"

namespace story {

enum class ClosingTarget { Home = 0, Previous = 1, Next = 2 };

struct PageTurn {
  std::string scene;  // class name in the scene registry
  engine::TransitionKind transition = engine::TransitionKind::Fade;
  bool depthTest = false;  // the page curl needs the renderer's depth test
};

// Home, previous from page 1 and next from page 12 fade out; the others curl the page.
PageTurn pageTurn(int page, ClosingTarget target);

// "SceneRead01" .. "SceneRead12".
std::string pageSceneName(int page);

constexpr int kLastPage = 12;
constexpr float kPageTurnSeconds = 1.0f;

}  // namespace story
