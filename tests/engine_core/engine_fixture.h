// A clean director for every test, fixed 1/60 s frames, and the trace events of the test.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/trace.h"
#include "engine/scene/director.h"

namespace engine::test {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  void SetUp() override {
    Director::instance().reset();
    clock::setNow(0);
    trace::setSink([this](nlohmann::json e) { events_.push_back(std::move(e)); });
  }

  void TearDown() override {
    Director::instance().reset();
    trace::setSink(nullptr);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock::setNow(clock::now() + kFrame);
      Director::instance().tick(kFrame);
    }
  }

  // The scene that is the running scene (or comes in with a transition), with one layer.
  ScenePtr runScene(const LayerPtr& layer) {
    auto scene = Scene::create();
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
    return scene;
  }

  std::vector<nlohmann::json> eventsOf(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events_) {
      if (e["ev"] == kind) out.push_back(e);
    }
    return out;
  }

  std::vector<nlohmann::json> events_;
};

}  // namespace engine::test
