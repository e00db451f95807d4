// F2 and the tester's overlay in the desktop window, in this build's configuration of
// NOLU_TESTER_OVERLAY and, in sdl_tester_key_other_test, in the other one. The Debian package is
// built without the overlay: F2 is then a key like any other.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/window.h"

namespace sdl_test {
namespace {

TEST(TesterKey, TheOverlayIsInTheBuildExactlyWhenConfigured) {
  EXPECT_EQ(engine::sdl::Window::testerKeyBuilt(), NOLU_TESTER_OVERLAY_EXPECTED != 0);
}

// In a build without the overlay (NOLU_TESTER_OVERLAY off) F2 is a key like any other.
TEST(TesterKey, F2TogglesTheOverlayAndGoesNoFurther) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    std::unique_ptr<engine::sdl::Window> window = engine::sdl::Window::open("t", {});
    ASSERT_TRUE(window);
    const bool built = engine::sdl::Window::testerKeyBuilt();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F2;
    EXPECT_EQ(window->takeTesterKey(key), built);
    EXPECT_EQ(window->namesShown(), built);
    key.key.repeat = 1;
    EXPECT_EQ(window->takeTesterKey(key), built);
    EXPECT_EQ(window->namesShown(), built) << "a held key is one press";
    key.type = SDL_KEYUP;
    key.key.repeat = 0;
    EXPECT_EQ(window->takeTesterKey(key), built);
    key.type = SDL_KEYDOWN;
    EXPECT_EQ(window->takeTesterKey(key), built);
    EXPECT_FALSE(window->namesShown());
    key.key.keysym.sym = SDLK_F3;
    EXPECT_FALSE(window->takeTesterKey(key));
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace sdl_test
