/*
 * Turns a run's score, time, misses or share of hits into stars. The threshold functions test in
 * order, so each line relies on the earlier ones having returned.
 */
#include "scenes/games/game_stars.h"

namespace games {

int starsFromScore(int score) {
  if (score <= 0) return 0;
  // 49 points give 1 star, 50 give 2.
  if (score < 50) return 1;
  if (score < 100) return 2;
  if (score < 150) return 3;
  if (score < 200) return 4;
  return 5;
}

int starsFromElapsed(int seconds) {
  if (seconds < 100) return 5;
  if (seconds < 150) return 4;
  if (seconds < 200) return 3;
  if (seconds < 250) return 2;
  if (seconds < 300) return 1;
  return 0;
}

int starsFromMisses(int misses) {
  if (misses <= 5) return 5;
  if (misses <= 12) return 4;
  if (misses <= 20) return 3;
  if (misses <= 30) return 2;
  return 1;
}

int starsFromWrongPairs(int wrongPairs) {
  if (wrongPairs <= 14) return 5;
  if (wrongPairs <= 24) return 4;
  if (wrongPairs <= 39) return 3;
  if (wrongPairs <= 59) return 2;
  return 1;
}

// hits must not exceed tries, or the result passes 5: 6 of 5 gives 6.
int starsFromShare(int hits, int tries) {
  // Also keeps a zero out of the division.
  if (tries <= 0 || hits <= 0) return 0;
  // In whole numbers, so that 3 of 5 is exactly 3 stars and never 2.999... truncated to 2.
  return static_cast<int>(static_cast<long long>(hits) * 5 / tries);
}

}  // namespace games
