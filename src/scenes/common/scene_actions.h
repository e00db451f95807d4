// Action sequences that every scene uses.
#pragma once

#include <functional>
#include <memory>

#include "engine/actions/actions.h"

namespace scenes {

// The bounce of a tapped button, 0.5 s: scale to 1.3 over 0.15 s, 0.5 over 0.1 s, 1.0 over
// 0.1 s, 0.7 over 0.075 s and 1.0 over 0.075 s.
std::shared_ptr<engine::Sequence> buttonBounce();
// The same, then calls `then` at its end.
std::shared_ptr<engine::Sequence> buttonBounce(std::function<void()> then);

// Waits, then calls fn: how playOpening reaches afterOpening and playClosing afterClosing.
std::shared_ptr<engine::Sequence> waitThen(float seconds, std::function<void()> fn);

}  // namespace scenes
