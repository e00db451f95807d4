#include "engine/io/zip_reader.h"

#include <unzip.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

unzFile zip(void* handle) { return static_cast<unzFile>(handle); }

// Bit 0 of the general purpose flags: the entry needs a password we do not have.
constexpr unsigned long kEncryptedFlag = 1;

// A damaged central directory may still open; reaching its first entry tells. (An archive
// without entries does not open either: it holds no data to read.)
bool firstEntryReachable(unzFile z) { return unzGoToFirstFile(z) == UNZ_OK; }

}  // namespace

std::unique_ptr<ZipReader> ZipReader::open(const std::string& fullPath) {
  unzFile handle = unzOpen64(fullPath.c_str());
  if (handle && !firstEntryReachable(handle)) {
    unzClose(handle);
    handle = nullptr;
  }
  if (!handle) {
    log("zip: cannot open %s (missing, truncated or not an archive)", fullPath.c_str());
    return nullptr;
  }
  return std::unique_ptr<ZipReader>(new ZipReader(handle, fullPath));
}

ZipReader::~ZipReader() { unzClose(zip(handle_)); }

std::optional<std::string> ZipReader::firstEntryData(size_t maxBytes) {
  int rc = unzGoToFirstFile(zip(handle_));
  if (rc != UNZ_OK) {
    log("zip: cannot reach the first entry of %s (error %d)", path_.c_str(), rc);
    return std::nullopt;
  }
  return currentEntryData(maxBytes);
}

std::optional<std::string> ZipReader::nextEntryData(size_t maxBytes) {
  int rc = unzGoToNextFile(zip(handle_));
  if (rc == UNZ_END_OF_LIST_OF_FILE) return std::nullopt;
  if (rc != UNZ_OK) {
    log("zip: cannot reach the next entry of %s (error %d)", path_.c_str(), rc);
    return std::nullopt;
  }
  return currentEntryData(maxBytes);
}

std::optional<std::string> ZipReader::currentEntryData(size_t maxBytes) {
  unzFile z = zip(handle_);
  unz_file_info64 info{};
  char name[256] = {};
  if (unzGetCurrentFileInfo64(z, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
    log("zip: cannot read an entry header of %s", path_.c_str());
    return std::nullopt;
  }
  if (info.flag & kEncryptedFlag) {
    log("zip: entry %s of %s is encrypted", name, path_.c_str());
    return std::nullopt;
  }
  if (unzOpenCurrentFile(z) != UNZ_OK) {
    log("zip: cannot open entry %s of %s", name, path_.c_str());
    return std::nullopt;
  }
  std::string data;
  char buffer[16384];
  int n = 0;
  bool whole = false;
  while (data.size() < maxBytes) {
    const size_t wanted = std::min(sizeof buffer, maxBytes - data.size());
    n = unzReadCurrentFile(z, buffer, static_cast<unsigned>(wanted));
    if (n <= 0) {
      whole = n == 0;
      break;
    }
    data.append(buffer, static_cast<size_t>(n));
  }
  // Closing checks the CRC once the whole entry was read, so damaged data is caught here too.
  int closeRc = unzCloseCurrentFile(z);
  if (n < 0 || closeRc != UNZ_OK || (whole && data.size() != info.uncompressed_size)) {
    log("zip: entry %s of %s is damaged (error %d)", name, path_.c_str(), n < 0 ? n : closeRc);
    return std::nullopt;
  }
  return data;
}

}  // namespace engine
