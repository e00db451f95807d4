#include "engine/io/asset_source.h"

#include <unzip.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/base/log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Bit 0 of the general purpose flags: the entry needs a password we do not have.
constexpr unsigned long kEncryptedFlag = 1;

class FolderSource final : public AssetSource {
 public:
  explicit FolderSource(std::string dir) : AssetSource(std::move(dir)) {}
  bool isArchive() const override { return false; }

  std::string locate(const std::string& path) const override {
    std::string candidate = location() + path;
    std::error_code ec;
    return fs::is_regular_file(candidate, ec) ? candidate : "";
  }

  std::optional<std::string> readEntry(const std::string&, size_t) const override {
    return std::nullopt;
  }

  std::vector<std::string> list() const override {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(location(), ec), end; !ec && it != end;
         it.increment(ec)) {
      if (it->is_regular_file(ec)) {
        names.push_back(fs::relative(it->path(), location(), ec).generic_string());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The central directory is read once at opening: a lookup is a map search, a read seeks straight
// to the entry. One handle serves every read, one read at a time.
class ZipSource final : public AssetSource {
 public:
  static std::unique_ptr<ZipSource> open(const std::string& path) {
    unzFile handle = unzOpen64(path.c_str());
    if (!handle) return nullptr;
    auto source = std::unique_ptr<ZipSource>(new ZipSource(path, handle));
    return source->readDirectory() ? std::move(source) : nullptr;
  }
  ~ZipSource() override { unzClose(handle_); }
  bool isArchive() const override { return true; }

  std::string locate(const std::string& path) const override {
    return entries_.contains(path) ? location() + kArchiveEntrySeparator + path : "";
  }

  std::optional<std::string> readEntry(const std::string& name, size_t maxBytes) const override {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    std::lock_guard lock(mutex_);
    unz64_file_pos pos = it->second;
    unz_file_info64 info{};
    if (unzGoToFilePos64(handle_, &pos) != UNZ_OK ||
        unzGetCurrentFileInfo64(handle_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        (info.flag & kEncryptedFlag) || unzOpenCurrentFile(handle_) != UNZ_OK) {
      log("zip: cannot open entry %s of %s", name.c_str(), location().c_str());
      return std::nullopt;
    }
    // The size its header claims is read as it stands only up to the cap: a damaged or hostile
    // header must not make us allocate gigabytes.
    if (info.uncompressed_size > maxBytes) {
      unzCloseCurrentFile(handle_);
      log("zip: entry %s of %s is larger than %zu bytes", name.c_str(), location().c_str(),
          maxBytes);
      return std::nullopt;
    }
    std::string data(static_cast<size_t>(info.uncompressed_size), '\0');
    int n = data.empty()
                ? 0
                : unzReadCurrentFile(handle_, data.data(), static_cast<unsigned>(data.size()));
    // Nothing may follow the size the header gives, and closing checks the CRC of what was read.
    char extra = 0;
    bool whole = n == static_cast<int>(data.size()) && unzReadCurrentFile(handle_, &extra, 1) == 0;
    if (unzCloseCurrentFile(handle_) != UNZ_OK || !whole) {
      log("zip: entry %s of %s is damaged", name.c_str(), location().c_str());
      return std::nullopt;
    }
    return data;
  }

  std::vector<std::string> list() const override {
    std::vector<std::string> names;
    for (const auto& [name, pos] : entries_) names.push_back(name);
    return names;
  }

 private:
  ZipSource(std::string path, unzFile handle) : AssetSource(std::move(path)), handle_(handle) {}

  bool readDirectory() {
    for (int rc = unzGoToFirstFile(handle_); rc == UNZ_OK; rc = unzGoToNextFile(handle_)) {
      unz_file_info64 info{};
      if (unzGetCurrentFileInfo64(handle_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
      }
      std::string name(info.size_filename, '\0');
      unz64_file_pos pos{};
      if (unzGetCurrentFileInfo64(handle_, nullptr, name.data(), name.size() + 1, nullptr, 0,
                                  nullptr, 0) != UNZ_OK ||
          unzGetFilePos64(handle_, &pos) != UNZ_OK) {
        return false;
      }
      // Folders have entries of their own; the first of two entries of one name wins.
      if (!name.empty() && name.back() != '/') entries_.emplace(std::move(name), pos);
    }
    return !entries_.empty();
  }

  unzFile handle_;
  std::map<std::string, unz64_file_pos> entries_;
  mutable std::mutex mutex_;
};

}  // namespace

std::unique_ptr<AssetSource> AssetSource::open(const std::string& location) {
  std::error_code ec;
  fs::path absolute = fs::absolute(location, ec);
  std::string path = ec ? location : absolute.lexically_normal().string();
  if (!fs::is_regular_file(path, ec)) {
    if (!path.empty() && path.back() != '/') path += '/';
    return std::make_unique<FolderSource>(path);
  }
  if (auto zip = ZipSource::open(path)) return zip;
  log("files: %s is neither a folder nor a readable zip archive", location.c_str());
  return nullptr;
}

std::string unusableAssetLocation(const std::string& location) {
  std::error_code ec;
  if (fs::is_directory(location, ec)) return "";
  if (!fs::exists(location, ec)) return "no asset folder or zip at " + location;
  if (!ZipSource::open(location)) return location + " is not a readable zip archive";
  return "";
}

}  // namespace engine::files
