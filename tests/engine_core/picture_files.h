// Small picture files for tests: a PNG header is all the default decoder reads. The folder
// name holds the process id: sanitizer builds give every test process the same addresses.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/files.h"
#include "engine/io/texture_cache.h"

namespace engine::test {

class PictureFolder {
 public:
  PictureFolder() {
    dir_ = std::filesystem::temp_directory_path() /
           ("engine_core_pictures_" + std::to_string(getpid()) + "_" +
            std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
    files::setSearchPaths({dir_.string() + "/"});
    TextureCache::instance().removeAll();
  }
  ~PictureFolder() {
    TextureCache::instance().removeAll();
    files::setSearchPaths({});
    std::filesystem::remove_all(dir_);
  }

  void png(const std::string& name, uint32_t w, uint32_t h) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t v : {w, h}) {
      for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    }
    bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    write(name, bytes);
  }

  void write(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace engine::test
