// The main menu opened at virtual time 0 on the headless backend, with the points of its
// buttons and small queries on its nodes.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app_harness.h"
#include "engine/base/geometry.h"

namespace menu_test {

inline constexpr engine::Vec2 kPlay{832, 330};
inline constexpr engine::Vec2 kStory{582, 330};
inline constexpr engine::Vec2 kTitle{617, 630};
inline constexpr engine::Vec2 kHero{240, 284};
inline constexpr engine::Vec2 kMusic{725, 725};
inline constexpr engine::Vec2 kParents{885, 725};
inline constexpr engine::Vec2 kMoreStories{70, 80};
inline constexpr engine::Vec2 kClose{970, 714};
inline constexpr engine::Vec2 kAutoPlay{292, 60};
inline constexpr engine::Vec2 kReadSelf{732, 60};
inline constexpr engine::Vec2 kReview{512, 200};
inline constexpr engine::Vec2 kExit{125, 715};
inline constexpr engine::Vec2 kNowhere{512, 470};

// Centre of preview n (1..12) of the page chooser, and of game button n (1..4).
engine::Vec2 preview(int n);
engine::Vec2 gameButton(int n);

struct MenuApp {
  explicit MenuApp(test_support::AppOptions options = {});
  test_support::AppHarness app;
  engine::headless::Host& host() { return app.host(); }
  // The first node of the running scene showing that picture.
  nlohmann::json node(const std::string& file) const;
  // The root of the panel holding a child with that picture (panels hang from full-screen
  // "gfx/BackgroundNotif.jpg" roots).
  nlohmann::json panelRoot(const std::string& childFile) const;
  double panelY(const std::string& childFile) const;
  bool played(const std::string& file) const;
};

}  // namespace menu_test
