/*
 * Maps a page number and a closing target to the next scene, its transition and its depth test
 * setting.
 */
#include "scenes/story/page/page_turn.h"

#include <cstdio>

namespace story {

std::string pageSceneName(int page) {
  char name[16];
  std::snprintf(name, sizeof name, "SceneRead%02d", page);
  return name;
}

PageTurn pageTurn(int page, ClosingTarget target) {
  PageTurn home{"SceneMenu", engine::TransitionKind::Fade, false};
  switch (target) {
    case ClosingTarget::Home:
      return home;
    case ClosingTarget::Previous:
      if (page <= 1) return home;
      return {pageSceneName(page - 1), engine::TransitionKind::PageCurlBackward, true};
    case ClosingTarget::Next:
      // From page 12 the story ends in "SceneTamat"; from page 5 this case falls through to
      // "SceneRead06" with a forward curl.
      if (page >= kLastPage) return {"SceneTamat", engine::TransitionKind::Fade, false};
      return {pageSceneName(page + 1), engine::TransitionKind::PageCurlForward, true};
  }
  return home;
}

}  // namespace story
