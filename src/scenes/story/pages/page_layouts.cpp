/*
 * Gathers the layouts of the twelve page classes into one list, without creating any page.
 */
#include "scenes/story/pages/page_layouts.h"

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

namespace story {

const std::vector<PageLayout>& pageLayouts() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. The order matters: page n stands at index n - 1, for example page 12 at index 11.
  static const std::vector<PageLayout> layouts{
      SceneRead01::layout(), SceneRead02::layout(), SceneRead03::layout(), SceneRead04::layout(),
      SceneRead05::layout(), SceneRead06::layout(), SceneRead07::layout(), SceneRead08::layout(),
      SceneRead09::layout(), SceneRead10::layout(), SceneRead11::layout(), SceneRead12::layout()};
  return layouts;
}

}  // namespace story
