#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace assetgen {

// One packaged file: where it goes, its size when it is a picture, and how it is made.
// NOLINTNEXTLINE(bugprone-exception-escape): its moves are nlohmann::json's, which do not throw.
struct Entry {
  enum class Kind { Picture, Sound, Font, Text };

  std::string file;
  std::string make;
  Kind kind = Kind::Text;
  int width = 0;
  int height = 0;
  nlohmann::json data;

  bool isJpeg() const;
};

class Manifest {
 public:
  // Throws std::runtime_error with the reason when the file is missing or malformed.
  static Manifest load(const std::filesystem::path& path);
  static Manifest parse(const std::string& text);

  const std::vector<Entry>& entries() const { return entries_; }
  const Entry* find(const std::string& file) const;
  Entry* find(const std::string& file);

 private:
  std::vector<Entry> entries_;
};

}  // namespace assetgen
