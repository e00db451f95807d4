// The script's host in the desktop window (nolu --script): frames are the window's own, run as
// the wall clock paces them; input goes to the engine as a device reports it; the trace (the
// engine's events and the script's answers) goes to a stream as JSON lines, stamped with the
// engine's clock. Made before the application is launched, so the trace has its start.
#pragma once

#include <iosfwd>

#include "engine/base/trace.h"
#include "engine/input/scripted_input.h"
#include "engine/sdl/backend.h"
#include "tools/sim/script_host.h"

namespace desktop {

class WindowScriptHost : public sim::ScriptHost {
 public:
  WindowScriptHost(engine::sdl::Backend& backend, std::ostream& trace);
  ~WindowScriptHost() override;
  WindowScriptHost(const WindowScriptHost&) = delete;
  WindowScriptHost& operator=(const WindowScriptHost&) = delete;

  int64_t frames() const override;
  void advanceFrames(int64_t frames) override;
  bool ended() const override;
  void tap(engine::Vec2 p) override { input_.tap(p); }
  void down(engine::Vec2 p) override { input_.down(p); }
  void move(engine::Vec2 p) override { input_.move(p); }
  void up(engine::Vec2 p) override { input_.up(p); }
  void key(engine::KeyCode k) override { input_.key(k); }
  void press(engine::KeyCode k) override { input_.press(k); }
  void release(engine::KeyCode k) override { input_.release(k); }
  void background() override { input_.background(); }
  void foreground() override { input_.foreground(); }
  void webStart(const std::string& url) override { input_.webStart(url); }
  void webFinish(const std::string& url) override { input_.webFinish(url); }
  void webFail(const std::string& url) override { input_.webFail(url); }
  void record(nlohmann::json event) override;
  const std::vector<nlohmann::json>& events() const override { return events_; }
  void clearEvents() override { events_.clear(); }
  nlohmann::json dump() const override;
  nlohmann::json settings() const override;

 private:
  engine::sdl::Backend& backend_;
  std::ostream& trace_;
  engine::ScriptedInput input_;
  std::vector<nlohmann::json> events_;
  engine::trace::Sink previousSink_;
};

}  // namespace desktop
