// The texts of the games' score and clock labels.
#pragma once

#include <string>

namespace games {

// The score zero-padded to four digits: 7 gives "0007", 240 gives "0240".
std::string paddedScore(int score);

// Minutes and seconds, both at least two digits: 65 gives "01:05", 9 gives "00:09".
std::string minutesSeconds(int seconds);

}  // namespace games
