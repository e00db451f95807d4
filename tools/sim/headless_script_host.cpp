/*
 * Defines the Runner constructor that makes and owns its script host, and holds the two frame
 * rates equal at compile time.
 */
#include "tools/sim/headless_script_host.h"

#include "tools/sim/runner.h"

namespace sim {

static_assert(kFramesPerSecond == engine::headless::Host::kFramesPerSecond);

Runner::Runner(engine::headless::Host& host, const AppHooks& hooks,
               std::optional<int64_t> maxFrames)
    : ownHost_(std::make_unique<HeadlessScriptHost>(host)),
      host_(*ownHost_),
      hooks_(hooks),
      maxFrames_(maxFrames) {}

}  // namespace sim
