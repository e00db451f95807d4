// The headless backend: a virtual clock with fixed 1/60 s frames, picture sizes read from the
// real files, sound lengths read from the Ogg files (sounds end at their real length in virtual
// time), a scripted web view, and every observable event recorded for the trace.
//
// Implements:
// - view: the platform view has the screen size of Options; the delegate's resolution policy
//   maps the design rectangle onto it as on a device;
// - frame loop: whole frames of exactly 1/60 s, Director::tick(1/60) with the clock at n/60;
//   while the loop is stopped the clock advances but no frame runs; stops after Director::end;
// - touches and keys: design points go to screen pixels (top-left origin) through the view and
//   come back to the dispatcher as design points, so an odd screen shape behaves as on a device;
//   a point that falls outside the screen is dropped with a log line (no device reports it);
//   one touch (id 0) at a time;
// - background and foreground: the delegate's enter-background and enter-foreground callbacks;
// - audio player: lengths from the Ogg files (libvorbisfile); a sound that does not loop ends at
//   start + length and is reported finished at the first frame at or after that time; pause
//   freezes the remaining time; loops never end; a file that is not readable Ogg Vorbis does not
//   play (id -1, one log line per file); preload and uncache keep a set of cached files;
// - pictures: decoded for real with SDL2_image to validate them and take their size (the book's
//   plain PNGs checked without keeping their pixels, a scene's folder checked ahead on a few
//   worker threads), the pixels not kept; as on the desktop, a scene switch drops the pictures
//   the new scene does not use from the texture cache;
// - URL opener, message box: recorded (the core traces them);
// - web view: records the address it loads and whether it is shown; the script reports start,
//   finish and failure to the newest web view of the running scene;
// - text measurement: an estimate from the font size and the number of characters;
// - clock (virtual, wall clock = epoch + virtual seconds), shared random seed, search paths = the
//   asset folders or zips, writable folder = the data folder (created), settings store in it.
// Does not implement: drawing (screenshots need the SDL backend), sound output, the Java VM.
//
// The destructor restores what the constructor installed (scenes, platform, audio backend,
// trace sink, texture cache, search paths, clock), so a test can make one Host per case.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/events.h"

namespace engine::headless {

struct Options {
  // Packaged files: folders or zip archives, the search paths; the first holding a file wins.
  std::vector<std::string> assets;
  std::string dataDir;  // writable directory; created if missing
  Size screen{1024, 768};
  int64_t epoch = 0;  // wall-clock seconds at virtual time 0
  uint64_t seed = 1;  // the engine's shared random generator
};

class Host {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit Host(Options options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Runs the start-up hook (which creates the application delegate), then the launch callback,
  // at virtual time 0. False when no delegate exists or its launch callback reports failure.
  bool launch(const std::function<void()>& startupHook);

  // Virtual time. While the frame loop is stopped the clock still advances but no frame runs.
  double now() const;
  // Frames elapsed since launch (the clock is frames() / 60).
  int64_t frames() const;
  void advanceFrames(int64_t frames);
  void advance(double seconds);  // whole frames, rounded to the nearest
  void until(double seconds);    // no-op when already past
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

  // The web view of the running scene reports (a log line without one).
  void webStart(const std::string& url);
  void webFinish(const std::string& url);
  void webFail(const std::string& url);

  // Trace: every event with "t" and "ev"; also handed to the listener as it happens (the events
  // kept before the listener is set are handed to it when it is set).
  const std::vector<nlohmann::json>& events() const;
  void clearEvents();
  void setListener(std::function<void(const nlohmann::json&)> listener);
  // Records an event at the current time (used by the simulator for start, dump, settings...).
  void record(nlohmann::json event);

  // The running scene's node tree (or the transition's incoming scene's; null without one),
  // and the settings store's entries.
  nlohmann::json dump() const;
  nlohmann::json settings() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::headless
