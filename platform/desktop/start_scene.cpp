/*
 * Translates the place names of --start into scene class names. Fixed names are compared first,
 * then games, then pages with their optional suffix; a name that fits none gives nullopt.
 */
#include "platform/desktop/start_scene.h"

#include <charconv>
#include <cstdio>

namespace desktop {

namespace {

constexpr int kPages = 12;
constexpr int kGames = 4;
constexpr std::string_view kReadToMe = "-read-to-me";

// The number after prefix in name, when it is a whole number from 1 to last.
std::optional<int> numbered(std::string_view name, std::string_view prefix, int last) {
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Refuses leading zeros, so each number has one spelling: "page7" passes, "page07" does not.
  if (digits.empty() || digits.front() == '0') return std::nullopt;
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 1 || n > last) {
    return std::nullopt;
  }
  return n;
}

std::string classNamed(const char* base, int n) {
  char name[32];
  // Pads to two digits: game 3 becomes SceneGame03.
  std::snprintf(name, sizeof name, "%s%02d", base, n);
  return name;
}

}  // namespace

std::optional<StartScene> parseStartScene(std::string_view name) {
  if (name == "menu") return StartScene{"SceneMenu"};
  if (name == "end") return StartScene{"SceneTamat"};
  if (name == "parents") return StartScene{"ScenePersetujuan"};
  if (auto game = numbered(name, "game", kGames)) return StartScene{classNamed("SceneGame", *game)};
  bool readToMe = false;
  // The size test keeps the subtraction from wrapping below zero on short names.
  // "page1-read-to-me" is cut to "page1" and gives SceneRead01 with readToMe set;
  // "game1-read-to-me" matches neither a game nor a page.
  if (name.size() > kReadToMe.size() && name.substr(name.size() - kReadToMe.size()) == kReadToMe) {
    readToMe = true;
    name.remove_suffix(kReadToMe.size());
  }
  if (auto page = numbered(name, "page", kPages)) {
    return StartScene{classNamed("SceneRead", *page), readToMe};
  }
  return std::nullopt;
}

}  // namespace desktop
