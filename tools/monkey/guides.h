// Input that only someone who reads the screen gives, so that the monkey gets past what a child
// cannot, or goes where it is sent: the parental gate's answer (the words name three objects,
// tapped in order, then the open button); from the main menu's home panel the way to one of the
// places to visit, drawn at random; in the jigsaw, when it is one of them, a new piece count from
// its chooser; and on a visited story page, a tap on one of its pictures. Empty when the screen
// asks nothing of the kind.
#pragma once

#include <random>
#include <vector>

#include "tools/monkey/visits.h"
#include "tools/sim/script.h"

namespace monkey {

std::vector<sim::Command> guidedInput(const std::vector<Visit>& places, std::mt19937_64& rng);

}  // namespace monkey
