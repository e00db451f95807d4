#include "scenes/games/game_texts.h"

#include <cstdio>

namespace games {

std::string paddedScore(int score) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", score);
  return text;
}

std::string minutesSeconds(int seconds) {
  char text[32];
  // Ten minutes and more read "10:05", not "010:05".
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace games
