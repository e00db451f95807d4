// Time as the application sees it. Backends drive it; the headless backend makes it virtual.
#pragma once

#include <cstdint>

namespace engine::clock {

// Seconds since the engine started running frames (virtual in the headless backend).
double now();
// Wall-clock seconds since 1970 as the application sees it (time()). Headless: epoch + now().
int64_t wallSeconds();

// Backend hooks.
void setNow(double seconds);
void setWallEpoch(int64_t epochSeconds, bool followVirtualTime);

}  // namespace engine::clock
