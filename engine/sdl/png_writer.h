// RGB PNG files from ARGB8888 frames, written fast: bands of rows are filtered and compressed on
// several threads at once (screenshots are taken in runs, most of a run's time went to them), and
// the whole file can be written while the caller goes on with other work.
#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine::sdl {

// One file at a time, written on the shared worker threads. The bytes depend only on the pixels,
// not on the number of cores.
class PngWrite {
 public:
  PngWrite();
  ~PngWrite();  // finishes the file in flight
  PngWrite(const PngWrite&) = delete;
  PngWrite& operator=(const PngWrite&) = delete;

  // Finishes the file in flight, then begins opening this one on another thread (the caller draws
  // the frame meanwhile).
  void open(const std::string& path);
  // Starts writing the frame into the file open() began opening; the frame must stay as it is
  // until finish(). False when the file could not be opened (or none was) or the memory for the
  // compression is not there: nothing is written then (the file may have been made, empty), and
  // error() says why.
  bool start(const SDL_Surface* argb);
  // Both at once.
  bool start(const SDL_Surface* argb, const std::string& path);
  // Waits for the file in flight: false when it could not be written whole (error() says why).
  // True when there is none.
  bool finish();
  // The errno of the last failure; 0 when the picture could not be compressed.
  int error() const { return error_; }

 private:
  struct Job;
  std::unique_ptr<Job> opening_;
  std::unique_ptr<Job> job_;
  int error_ = 0;
};

}  // namespace engine::sdl
