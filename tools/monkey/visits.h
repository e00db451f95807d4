// Screens deep in the book that a monkey run may be sent to again and again, so that random input
// spends its time there: a game ("game2"), or a story page in one of the two reading modes
// ("page4-read-to-me", "page4-read-by-myself"). From the main menu's home panel a guided visit
// takes the way a child takes: the play or story button, then the game or the page and the mode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace monkey {

struct Visit {
  enum class Place { Game, Page };
  Place place = Place::Game;
  int number = 1;         // game 1..4 or page 1..12
  bool readToMe = false;  // pages only
  bool operator==(const Visit&) const = default;
};

// "game2,page4-read-to-me"; false with a message naming the bad part.
bool parseVisits(std::string_view text, std::vector<Visit>& out, std::string& error);

}  // namespace monkey
