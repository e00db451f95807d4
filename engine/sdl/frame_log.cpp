/*
 * Writes each frame as one line of JSON to a file that open() empties first; without an open file,
 * write() does nothing.
 */
#include "engine/sdl/frame_log.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace engine::sdl {

bool FrameLog::open(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) log("frame log: cannot write %s: %s", path.c_str(), std::strerror(errno));
  return file_ != nullptr;
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

void FrameLog::write(double t, double workMs, const std::string& scene, int dropped) {
  if (!file_) return;
  // The scene name is the one free text here, so the JSON library quotes it, replacing invalid
  // UTF-8 instead of throwing.
  std::fprintf(
      file_, "{\"t\":%.3f,\"work_ms\":%.3f,\"scene\":%s,\"dropped\":%d}\n", t, workMs,
      nlohmann::json(scene).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str(),
      dropped);
}

}  // namespace engine::sdl
