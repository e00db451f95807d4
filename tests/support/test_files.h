// Small files for tests that build their own asset folders: temporary directories, pictures and
// sounds the headless backend can read (real PNG and Ogg Vorbis data).
#pragma once

#include <string>
#include <utility>
#include <vector>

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
// A PNG file made to measure: 8 bits a sample, `colour` 2 (RGB) or 6 (RGBA), from its rows as
// stored (each a filter byte, then the filtered samples), compressed with a window of 2^window
// bytes; `extra` chunks (type, data) between the header and the image data, and the image data
// cut into chunks of `piece` bytes (0: one chunk).
struct PngParts {
  PngParts(int w, int h, int c, std::string r)
      : width(w), height(h), colour(c), rows(std::move(r)) {}
  int width, height;
  int colour;
  std::string rows;
  int window = 15;
  std::vector<std::pair<std::string, std::string>> extra;
  size_t piece = 0;
  bool interlaced = false;
};
std::string pngFile(const PngParts& parts);
// Pieces of the file changed from the plain one.
inline PngParts withWindow(PngParts p, int window) {
  p.window = window;
  return p;
}
inline PngParts withChunk(PngParts p, std::string type, std::string data) {
  p.extra.emplace_back(std::move(type), std::move(data));
  return p;
}
inline PngParts inPieces(PngParts p, size_t piece) {
  p.piece = piece;
  return p;
}
inline PngParts interlaced(PngParts p) {
  p.interlaced = true;
  return p;
}
// Stored rows for a picture of that size: the filters in turn, row by row, over samples of a
// fixed pseudo-random sequence (any samples make a valid picture).
std::string pngRows(int width, int height, int channels);
// The bytes of a zlib stream, as a picture's image data holds them.
std::string zlibStream(const std::string& data, int window);

// A silent mono Ogg Vorbis sound of the given length.
bool writeSound(const std::string& dir, const std::string& relativePath, double seconds);

}  // namespace test_support
