// Waiting for work of the fetching threads: the main-thread queue is drained (unless told not
// to) until a condition holds. The clock is only a guard against a hang.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/director.h"

namespace engine::test {

// False once a generous guard has passed without `done`.
inline bool waitUntil(const std::function<bool()>& done, bool drain = true) {
  const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    if (drain) Director::instance().drainMainThreadQueue();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > guard) return false;
    std::this_thread::yield();
  }
}

}  // namespace engine::test
