// Small files for tests that build their own asset folders: temporary directories, pictures and
// sounds the headless backend can read (real PNG and Ogg Vorbis data).
#pragma once

#include <string>

namespace test_support {

// A new empty directory under the system's temporary folder, removed with the object.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "nolu-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // With a trailing slash.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Writes bytes to dir + relativePath, creating the folders on the way; false if it cannot.
bool writeFile(const std::string& dir, const std::string& relativePath, const std::string& bytes);
// A w x h PNG picture (one colour).
bool writePicture(const std::string& dir, const std::string& relativePath, int width = 4,
                  int height = 4);
// A silent mono Ogg Vorbis sound of the given length.
bool writeSound(const std::string& dir, const std::string& relativePath, double seconds);

}  // namespace test_support
