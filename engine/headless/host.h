// The headless backend: a virtual clock with fixed 1/60 s frames, picture sizes read from the
// real files, sound lengths read from the Ogg files (sounds end at their real length in virtual
// time), a scripted web view, and every observable event recorded for the trace.
//
// Implements: view and resolution, frame loop with stop and restart, touches and keys (design
// points converted to screen pixels and back as a device reports them), audio player, picture
// decoding (size and validity), URL opener, message box, web view (driven by the script), text
// measurement (an estimate from the font size). Does not draw: screenshots need the SDL backend.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/events.h"

namespace engine::headless {

struct Options {
  std::string assetsDir;  // packaged files (search path)
  std::string dataDir;    // writable directory; created if missing
  Size screen{1024, 768};
  int64_t epoch = 0;  // wall-clock seconds at virtual time 0
  uint64_t seed = 1;  // the engine's shared random generator
};

class Host {
 public:
  explicit Host(Options options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Runs the start-up hook (which creates the application delegate), then the launch callback,
  // at virtual time 0.
  bool launch(const std::function<void()>& startupHook);

  // Virtual time. While the frame loop is stopped the clock still advances but no frame runs.
  double now() const;
  void advanceFrames(int frames);
  void advance(double seconds);  // whole frames, rounded to the nearest
  void until(double seconds);
  bool ended() const;

  // Input, in design points; dispatched at once, before the next frame's actions.
  void tap(Vec2 p);
  void down(Vec2 p);
  void move(Vec2 p);
  void up(Vec2 p);
  void key(KeyCode k);
  void press(KeyCode k);
  void release(KeyCode k);
  void background();
  void foreground();

  // The web view of the running scene reports (no-op without one).
  void webStart(const std::string& url);
  void webFinish(const std::string& url);
  void webFail(const std::string& url);

  // Trace: every event with "t" and "ev"; also handed to the listener as it happens.
  const std::vector<nlohmann::json>& events() const;
  void clearEvents();
  void setListener(std::function<void(const nlohmann::json&)> listener);
  // Records an event at the current time (used by the simulator for dump, settings, ...).
  void record(nlohmann::json event);

  // The running scene's node tree (or the transition's incoming scene's), and the store.
  nlohmann::json dump() const;
  nlohmann::json settings() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::headless
