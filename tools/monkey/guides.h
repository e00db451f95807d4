// Input that only someone who reads the screen gives, so that the monkey gets past what a child
// cannot: the parental gate's answer (the words name three objects, tapped in order, then the
// open button). Empty when the scene on screen asks nothing of the kind.
#pragma once

#include <vector>

#include "tools/sim/script.h"

namespace monkey {

std::vector<sim::Command> guidedInput();

}  // namespace monkey
