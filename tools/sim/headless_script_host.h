// The script's host in nolu-sim and the tests: the headless backend's host, frame by frame on
// its virtual clock.
#pragma once

#include "engine/headless/host.h"
#include "tools/sim/script_host.h"

namespace sim {

// Passes each call of the script host interface to a headless host and hands back its answer
// unchanged. Beyond the reference it keeps no state, so the frame count, the recorded events and
// the end of the application are those of the wrapped host. A Runner made for a headless host
// builds one of these and drives it through the interface.
class HeadlessScriptHost : public ScriptHost {
 public:
  explicit HeadlessScriptHost(engine::headless::Host& host) : host_(host) {}

  int64_t frames() const override { return host_.frames(); }
  void advanceFrames(int64_t frames) override { host_.advanceFrames(frames); }
  bool ended() const override { return host_.ended(); }
  void tap(engine::Vec2 p) override { host_.tap(p); }
  void down(engine::Vec2 p) override { host_.down(p); }
  void move(engine::Vec2 p) override { host_.move(p); }
  void up(engine::Vec2 p) override { host_.up(p); }
  void key(engine::KeyCode k) override { host_.key(k); }
  void press(engine::KeyCode k) override { host_.press(k); }
  void release(engine::KeyCode k) override { host_.release(k); }
  void background() override { host_.background(); }
  void foreground() override { host_.foreground(); }
  void webStart(const std::string& url) override { host_.webStart(url); }
  void webFinish(const std::string& url) override { host_.webFinish(url); }
  void webFail(const std::string& url) override { host_.webFail(url); }
  // Taken by value and moved on, so a whole dump tree need not be copied here.
  void record(nlohmann::json event) override { host_.record(std::move(event)); }
  const std::vector<nlohmann::json>& events() const override { return host_.events(); }
  void clearEvents() override { host_.clearEvents(); }
  nlohmann::json dump() const override { return host_.dump(); }
  nlohmann::json settings() const override { return host_.settings(); }

 private:
  // Not owned: the host must outlive this adapter.
  engine::headless::Host& host_;
};

}  // namespace sim
