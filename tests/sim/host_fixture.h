// A launched host for one test: fresh folders, the test application, a chosen scene and screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/headless/host.h"
#include "fixtures.h"
#include "test_app.h"

namespace simtest {

class HostTest : public ::testing::Test {
 protected:
  // The scene is set before the launch, as the application's startup needs it. The assertion
  // leaves this method alone, not the test calling it.
  void start(SceneFactory scene = probeScene, engine::Size screen = {1024, 768},
             int64_t epoch = 0) {
    setTestScene(std::move(scene));
    host = std::make_unique<engine::headless::Host>(
        engine::headless::Options{{folders.assets()}, folders.data(), screen, epoch, 1});
    ASSERT_TRUE(host->launch(startTestApp));
  }
  std::vector<nlohmann::json> probes(const std::string& what) const {
    // The qualifier is needed because the member of the same name hides the free function.
    return simtest::probes(host->events(), what);
  }
  std::vector<nlohmann::json> eventsOf(const std::string& ev) const {
    return simtest::eventsOf(host->events(), ev);
  }
  void TearDown() override { host.reset(); }

  // Declared before the host, so the folders are destroyed after it.
  Folders folders;
  std::unique_ptr<engine::headless::Host> host;
};

}  // namespace simtest
