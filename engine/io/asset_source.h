// Where the packaged files come from: a folder, or the entries of a zip archive (an Android
// application keeps its assets inside its package, which is a zip). The file utilities ask their
// sources in order, and the first that holds a file wins, so a studio's folder given first lays
// its own files over the generated pack.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

// Between an archive's path and an entry's name in the full path of a file inside a zip, as
// Android names files inside an application package: "/data/pack.zip!/gfx/Title.png".
inline constexpr const char* kArchiveEntrySeparator = "!/";

class AssetSource {
 public:
  // A zip archive when location is a file, otherwise a folder (which may not exist yet). Null,
  // with a log line, for a file that is not a readable archive.
  static std::unique_ptr<AssetSource> open(const std::string& location);
  virtual ~AssetSource() = default;

  // The folder (absolute, with a trailing slash) or the archive's absolute path.
  const std::string& location() const { return location_; }
  virtual bool isArchive() const = 0;
  // The full path of a file held here ("" when it is not): the file's path in a folder,
  // archive + kArchiveEntrySeparator + name in a zip.
  virtual std::string locate(const std::string& path) const = 0;
  // The bytes of an entry of this archive, by name; nullopt for a folder, a missing entry, and
  // (with a log line) a damaged one or one longer than maxBytes.
  virtual std::optional<std::string> readEntry(const std::string& name, size_t maxBytes) const = 0;
  // The names of every file held (relative, sorted).
  virtual std::vector<std::string> list() const = 0;

 protected:
  explicit AssetSource(std::string location) : location_(std::move(location)) {}

 private:
  std::string location_;
};

// Why location cannot serve as packaged files ("" when it can): neither a folder nor a readable
// zip archive.
std::string unusableAssetLocation(const std::string& location);

}  // namespace engine::files
