#include "engine/io/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/io/asset_source.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct State {
  std::vector<std::string> searchPaths;
  std::vector<std::unique_ptr<AssetSource>> sources;  // one per search path that opened
  std::string writableDir;
  bool durable = true;
};

State& state() {
  static State s;
  return s;
}

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

bool isFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Where a desktop user's application data lives when the host names no folder.
std::string defaultWritableDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return withSlash(xdg) + "nolu-bayuseta/";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return withSlash(home) + ".local/share/nolu-bayuseta/";
  }
  return "./";
}

void createDir(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) log("files: cannot create the writable folder %s: %s", dir.c_str(), ec.message().c_str());
}

bool writeFully(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// "." + the file's name + ".tmp-": the start of its temporaries' names.
std::string tempPrefixFor(const fs::path& file) { return "." + file.filename().string() + ".tmp-"; }

// A name no other writer of this process or another one uses at the same moment:
// <prefix><pid>-<n>.
std::string tempNameFor(const std::string& fullPath) {
  static std::atomic<unsigned> counter{0};
  fs::path p(fullPath);
  std::string name =
      tempPrefixFor(p) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return (p.parent_path() / name).string();
}

// The writer's process id in a temporary's name after its prefix ("<pid>-<n>"), or 0.
pid_t writerOf(std::string_view rest) {
  const size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 9) return 0;
  pid_t pid = 0;
  for (char c : rest.substr(0, dash)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool syncDirOf(const std::string& fullPath) {
  std::string dir = fs::path(fullPath).parent_path().string();
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// The archive of a full path inside a zip, and the entry's name; null when it names no entry of
// an open archive.
const AssetSource* archiveOf(const std::string& full, std::string& entry) {
  for (const auto& source : state().sources) {
    if (!source->isArchive()) continue;
    const std::string prefix = source->location() + kArchiveEntrySeparator;
    if (full.compare(0, prefix.size(), prefix) == 0) {
      entry = full.substr(prefix.size());
      return source.get();
    }
  }
  return nullptr;
}

}  // namespace

void setSearchPaths(const std::vector<std::string>& dirs) {
  state().searchPaths.clear();
  state().sources.clear();
  for (auto& d : dirs) addSearchPath(d);
}

// Kept absolute: a full path found through a search path must name the same file when it is
// looked up again (a relative folder would be prefixed a second time).
void addSearchPath(const std::string& dir) {
  auto source = AssetSource::open(dir);
  if (!source) return;
  state().searchPaths.push_back(source->location());
  state().sources.push_back(std::move(source));
}

const std::vector<std::string>& searchPaths() { return state().searchPaths; }

const std::vector<std::unique_ptr<AssetSource>>& sources() { return state().sources; }

std::string fullPathFor(const std::string& path) {
  if (path.empty()) return "";
  if (path.front() == '/') {
    std::string entry;
    if (const AssetSource* archive = archiveOf(path, entry)) return archive->locate(entry);
    return isFile(path) ? path : "";
  }
  const auto& sources = state().sources;
  if (sources.empty()) return isFile(path) ? path : "";
  for (const auto& source : sources) {
    std::string found = source->locate(path);
    if (!found.empty()) return found;
  }
  return "";
}

bool exists(const std::string& path) { return !fullPathFor(path).empty(); }

FileBytes readRegularFile(const std::string& fullPath, size_t maxBytes) {
  FileBytes out;
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  // Without O_NONBLOCK, opening a FIFO that no one writes waits for ever.
  const int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    out.missing = errno == ENOENT;
    // A 32-bit build (ARM) cannot open or measure a file of 2 GiB or more: larger than any cap.
    out.problem = errno == EOVERFLOW ? tooLarge : std::strerror(errno);
    return out;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 && errno == EOVERFLOW) {  // NOLINT(bugprone-branch-clone)
    out.problem = tooLarge;
  } else if (!S_ISREG(info.st_mode)) {
    out.problem = "not a regular file";
  } else if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
    out.problem = tooLarge;
  } else {
    std::string data;
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        out.problem = std::strerror(errno);
        break;
      }
      if (n == 0) {
        out.bytes = std::move(data);
        break;
      }
      // It may have grown since fstat.
      if (data.size() + static_cast<size_t>(n) > maxBytes) {
        out.problem = tooLarge;
        break;
      }
      data.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return out;
}

std::optional<std::string> readAll(const std::string& path, size_t maxBytes) {
  std::string full = fullPathFor(path);
  if (full.empty()) return std::nullopt;
  std::string entry;
  if (const AssetSource* archive = archiveOf(full, entry)) {
    return archive->readEntry(entry, maxBytes);
  }
  FileBytes file = readRegularFile(full, maxBytes);
  if (!file.bytes) log("files: cannot read %s: %s", full.c_str(), file.problem.c_str());
  return std::move(file.bytes);
}

bool writeAtomically(const std::string& fullPath, std::string_view data) {
  std::string temp = tempNameFor(fullPath);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    log("files: cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
  }
  bool ok = writeFully(fd, data) && (!state().durable || ::fsync(fd) == 0);
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), fullPath.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    log("files: cannot write %s: %s", fullPath.c_str(), std::strerror(err));
    return false;
  }
  // The new name is only durable once the directory entry itself is on disk.
  if (state().durable && !syncDirOf(fullPath))
    log("files: cannot sync the folder of %s", fullPath.c_str());
  return true;
}

void setDurableWrites(bool durable) { state().durable = durable; }

int removeStaleTemporaries(const std::string& fullPath) {
  const fs::path file(fullPath);
  const std::string prefix = tempPrefixFor(file);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  int removed = 0;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const pid_t writer = writerOf(std::string_view(name).substr(prefix.size()));
    if (writer <= 0 || writer == ::getpid() || processRuns(writer)) continue;
    std::error_code gone;
    if (fs::remove(entry.path(), gone)) ++removed;
  }
  if (removed > 0) {
    log("files: removed %d temporary files of %s left by writes that never ended", removed,
        fullPath.c_str());
  }
  return removed;
}

void setWritableDir(const std::string& dir) {
  state().writableDir = withSlash(dir.empty() ? std::string("./") : dir);
  createDir(state().writableDir);
}

const std::string& writableDir() {
  if (state().writableDir.empty()) setWritableDir(defaultWritableDir());
  return state().writableDir;
}

}  // namespace engine::files
