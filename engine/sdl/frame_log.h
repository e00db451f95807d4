// The desktop window's frame log: one JSON line per frame shown, with the engine time after
// the frame's steps (`t`, seconds), the wall-clock milliseconds of its work (input, steps,
// drawing; not the wait for the next frame) (`work_ms`), the scene on screen (`scene`: the
// running scene's layer class, or during a transition the incoming one's) and the frame
// intervals that were not shown (`dropped`: steps run beyond the first, those let go, and frames
// held back while a transition's pictures were still being decoded).
#pragma once

#include <cstdio>
#include <string>

namespace engine::sdl {

class FrameLog {
 public:
  // False (with a log line) when the file cannot be written.
  bool open(const std::string& path);
  ~FrameLog();
  bool isOpen() const { return file_ != nullptr; }
  void write(double t, double workMs, const std::string& scene, int dropped);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace engine::sdl
