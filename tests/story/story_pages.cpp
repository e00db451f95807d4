/*
 * Finds which of the twelve page classes a layer belongs to by trying a dynamic_cast to each in
 * turn, and returns the address of that page's template, or null when the layer is none of them.
 */
#include "story_pages.h"

#include "scenes/story/pages/scene_read01.h"
#include "scenes/story/pages/scene_read02.h"
#include "scenes/story/pages/scene_read03.h"
#include "scenes/story/pages/scene_read04.h"
#include "scenes/story/pages/scene_read05.h"
#include "scenes/story/pages/scene_read06.h"
#include "scenes/story/pages/scene_read07.h"
#include "scenes/story/pages/scene_read08.h"
#include "scenes/story/pages/scene_read09.h"
#include "scenes/story/pages/scene_read10.h"
#include "scenes/story/pages/scene_read11.h"
#include "scenes/story/pages/scene_read12.h"

namespace story_test {
namespace {

template <class... Pages>
const story::StoryPage* firstOf(engine::Node* layer) {
  // The comma fold runs left to right; once found is set, the remaining classes are passed over
  // without a cast. A null layer fails each cast and so gives null.
  const story::StoryPage* found = nullptr;
  ((found = found ? found
                  : (dynamic_cast<Pages*>(layer) ? &dynamic_cast<Pages*>(layer)->page() : nullptr)),
   ...);
  return found;
}

}  // namespace

const story::StoryPage* storyPageOf(engine::Node* layer) {
  return firstOf<SceneRead01, SceneRead02, SceneRead03, SceneRead04, SceneRead05, SceneRead06,
                 SceneRead07, SceneRead08, SceneRead09, SceneRead10, SceneRead11, SceneRead12>(
      layer);
}

}  // namespace story_test
