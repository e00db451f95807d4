// How each game turns its run into 0 to 5 stars.
#pragma once

namespace games {

// Spot the differences: by the score, 50 points a star from 1 point on.
int starsFromScore(int score);

// Memory cards: by the seconds the run took, 5 stars under 100 s and one less every 50 s.
int starsFromElapsed(int seconds);

// Jigsaw and eggs: 5 x hits / tries, truncated; 0 when nothing was tried.
int starsFromShare(int hits, int tries);

// Relaxed play, where every run is played to its end and so earns at least one star.
// Spot the differences: by the touches that found nothing.
int starsFromMisses(int misses);
// Memory cards: by the pairs turned that did not match.
int starsFromWrongPairs(int wrongPairs);

}  // namespace games
