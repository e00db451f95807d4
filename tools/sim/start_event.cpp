/*
 * Builds the event from the director's view when there is one, so it must run after the view is
 * set up to carry the design size, policy and window size. Without a view only the caller's screen
 * size is reported.
 */
#include "tools/sim/start_event.h"

#include <cmath>

#include "engine/scene/director.h"

namespace sim {

namespace {
// Whole numbers as integers, others to 3 decimals, as the rest of the trace.
nlohmann::json number(float v) {
  if (v == std::floor(v)) return static_cast<int64_t>(v);
  // Widened before rounding, so 0.1f gives 0.1 without float noise.
  return std::round(static_cast<double>(v) * 1000) / 1000;
}

nlohmann::json pair(engine::Size s) { return {number(s.width), number(s.height)}; }
}  // namespace

nlohmann::json startEvent(engine::Size screen) {
  nlohmann::json event = {{"ev", "start"}, {"screen", pair(screen)}};
  engine::Director& director = engine::Director::instance();
  if (engine::View* view = director.view()) {
    event["screen"] = pair(view->frameSize());
    event["design"] = pair(view->designResolutionSize());
    event["policy"] = engine::policyName(view->policy());
    event["win"] = pair(director.winSize());
  }
  return event;
}

}  // namespace sim
