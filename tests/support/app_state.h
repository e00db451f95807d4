// Puts the application's process-wide state back to its values at library load, so that every
// harness starts as a new process would (tests may run one after another in one process).
#pragma once

namespace test_support {

void resetAppState();

}  // namespace test_support
