// What the fuzz targets share: a property that must hold for every input stops the run with a
// message (libFuzzer then saves the input), and the engine's log is kept quiet.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/base/log.h"

#define FUZZ_REQUIRE(condition)                                                             \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

namespace fuzz {

// Log lines for bad input are expected by the thousand; they would only slow the run.
inline void quietLog() {
  static const bool quiet = [] {
    engine::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
}

// A new folder under the temporary folder, with a trailing slash, removed when the run ends.
inline std::string scratchFolder(const std::string& name) {
  static std::string made;
  made = (std::filesystem::temp_directory_path() /
          ("nolu-fuzz-" + name + "-" + std::to_string(getpid())))
             .string() +
         "/";
  std::filesystem::create_directories(made);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
  });
  return made;
}

// Writes the input where the code under test reads it; a plain write, as a sync on every input
// would slow the run a hundredfold.
inline bool writeInput(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace fuzz
