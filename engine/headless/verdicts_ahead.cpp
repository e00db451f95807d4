#include "engine/headless/verdicts_ahead.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

#include "engine/io/files.h"

namespace engine::headless {

namespace {

bool isPictureName(const std::filesystem::path& name) {
  std::string extension = name.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// The series a picture's name puts it in: a numbered picture's name without its number
// ("PreviewScene" for "PreviewScene12.png"), else the first word of a name of several ("Splash"
// for "SplashTitle.png", as a scene names the pictures it shows together); "" for a name of one
// word.
std::string seriesOf(const std::string& name) {
  const size_t dot = name.rfind('.');
  const size_t stem = dot == std::string::npos ? name.size() : dot;
  size_t end = stem;
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  if (end != stem) return name.substr(0, end);
  if (stem == 0 || !std::isupper(static_cast<unsigned char>(name[0]))) return "";
  size_t word = 1;
  while (word < stem && std::islower(static_cast<unsigned char>(name[word]))) ++word;
  return word < stem && std::isupper(static_cast<unsigned char>(name[word])) ? name.substr(0, word)
                                                                             : "";
}

// The folder of the next number: "a/Scene04" for "a/Scene03", "a/Page10" for "a/Page9"; "" when
// the folder's name ends in no number.
std::string nextOf(const std::string& folder) {
  size_t start = folder.size();
  while (start > 0 && std::isdigit(static_cast<unsigned char>(folder[start - 1]))) --start;
  const size_t digits = folder.size() - start;
  if (digits == 0 || digits > 9 || start == 0 || folder[start - 1] == '/') return "";
  std::string number = std::to_string(std::stoul(folder.substr(start)) + 1);
  if (number.size() < digits) number.insert(0, digits - number.size(), '0');
  return folder.substr(0, start) + number;
}

}  // namespace

VerdictsAhead::VerdictsAhead(Limits limits) : limits_(limits) {}

VerdictsAhead::~VerdictsAhead() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

QuickVerdict VerdictsAhead::verdictFor(const std::string& fullPath, const std::string& bytes) {
  std::unique_lock lock(mutex_);
  QuickVerdict verdict;
  const bool known = takeKnown(lock, fullPath, bytes, verdict);
  if (known) {
    ++counts_.takenReady;
  } else {
    ++counts_.checkedHere;
    // Marked as being checked here, so that the folder's queue passes it by.
    entries_[fullPath].state = State::checking;
  }
  noteAsked(lock, fullPath);
  if (known) return verdict;
  lock.unlock();
  verdict = quickVerdict(bytes);
  lock.lock();
  auto mine = entries_.find(fullPath);
  if (bytes.size() <= limits_.fileBytes) {
    keep(mine->second, bytes, verdict);
  } else {
    entries_.erase(mine);
  }
  return verdict;
}

bool VerdictsAhead::takeKnown(std::unique_lock<std::mutex>& lock, const std::string& fullPath,
                              const std::string& bytes, QuickVerdict& verdict) {
  auto found = entries_.find(fullPath);
  if (found == entries_.end()) return false;
  if (found->second.state == State::queued) {
    // Not started: checked here, and the worker that comes to it passes it by.
    entries_.erase(found);
    --pending_;
    return false;
  }
  if (found->second.state == State::checking) {
    ++counts_.waitedFor;
    checked_.wait(lock, [&] {
      auto entry = entries_.find(fullPath);
      return entry == entries_.end() || entry->second.state != State::checking;
    });
    found = entries_.find(fullPath);
    if (found == entries_.end()) return false;
  }
  Entry& entry = found->second;
  if (entry.bytes != bytes) {
    keptBytes_ -= entry.bytes.size();
    entries_.erase(found);
    return false;
  }
  entry.age = ++clock_;
  verdict = entry.verdict;
  return true;
}

void VerdictsAhead::noteAsked(std::unique_lock<std::mutex>& lock, const std::string& fullPath) {
  const size_t slash = fullPath.rfind('/');
  if (slash == std::string::npos || slash == 0 || limits_.workers == 0) return;
  std::string folder = fullPath.substr(0, slash);
  std::string series = seriesOf(fullPath.substr(slash + 1));
  if (folder == lastFolder_) {
    if (!largeFolders_.contains(folder) && lastQueued_ != folder) {
      lastQueued_ = folder;
      if (queuePictures(lock, folder, "")) {
        // The next of numbered folders (SceneRead04 after SceneRead03) is likely the next scene's.
        if (std::string next = nextOf(folder); !next.empty() && !largeFolders_.contains(next)) {
          if (!queuePictures(lock, next, "")) largeFolders_.insert(next);
        }
      } else {
        largeFolders_.insert(folder);
      }
    }
    // In a folder too large to check whole, a series (PreviewScene1, PreviewScene2...; SplashStar,
    // SplashTitle...).
    if (largeFolders_.contains(folder) && !series.empty() && series == lastSeries_) {
      std::string key = folder + '/' + series + '*';
      if (lastQueued_ != key) {
        lastQueued_ = std::move(key);
        queuePictures(lock, folder, series);
      }
    }
  }
  lastFolder_ = std::move(folder);
  lastSeries_ = std::move(series);
}

bool VerdictsAhead::queuePictures(std::unique_lock<std::mutex>& lock, const std::string& folder,
                                  const std::string& series) {
  // The folder is read without the lock: the workers go on meanwhile.
  lock.unlock();
  std::vector<std::pair<uintmax_t, std::string>> pictures;
  std::error_code error;
  bool tooMany = false;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!isPictureName(it->path()) || (!series.empty() && seriesOf(name) != series) ||
        !it->is_regular_file(error)) {
      continue;
    }
    if (pictures.size() == limits_.folderPictures) {
      tooMany = true;
      break;
    }
    const uintmax_t size = it->file_size(error);
    if (!error) pictures.emplace_back(size, folder + '/' + name);
  }
  lock.lock();
  if (error || tooMany || stopping_) return !tooMany;
  // The largest first: they take longest, and are then the likeliest to be ready when asked for.
  std::sort(pictures.begin(), pictures.end(), std::greater<>());
  size_t budget = limits_.folderBytes;
  for (auto& [size, path] : pictures) {
    if (size > limits_.fileBytes || size > budget) continue;
    if (!entries_.try_emplace(path).second) continue;
    budget -= size;
    ++pending_;
    queue_.push_back(std::move(path));
  }
  if (queue_.empty()) return true;
  while (workers_.size() < limits_.workers) workers_.emplace_back([this] { work(); });
  queued_.notify_all();
  return true;
}

void VerdictsAhead::keep(Entry& entry, std::string bytes, const QuickVerdict& verdict) {
  entry.state = State::done;
  keptBytes_ += bytes.size();
  entry.bytes = std::move(bytes);
  entry.verdict = verdict;
  entry.age = ++clock_;
  dropOldest();
}

void VerdictsAhead::dropOldest() {
  // Verdicts the workers found go first: a scene that comes again has them found ahead again.
  const auto before = [](const Entry& a, const Entry& b) {
    return std::pair(!a.ahead, a.age) < std::pair(!b.ahead, b.age);
  };
  while (keptBytes_ > limits_.keptBytes) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.state == State::done &&
          (oldest == entries_.end() || before(it->second, oldest->second))) {
        oldest = it;
      }
    }
    if (oldest == entries_.end()) return;
    keptBytes_ -= oldest->second.bytes.size();
    entries_.erase(oldest);
  }
}

void VerdictsAhead::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::string path = std::move(queue_.front());
    queue_.pop_front();
    auto found = entries_.find(path);
    if (found == entries_.end() || found->second.state != State::queued) continue;
    found->second.state = State::checking;
    lock.unlock();
    files::FileBytes file = files::readRegularFile(path, limits_.fileBytes);
    QuickVerdict verdict;
    if (file.bytes) verdict = quickVerdict(*file.bytes);
    lock.lock();
    // No one else erases an entry being checked: it is still there.
    found = entries_.find(path);
    if (file.bytes) {
      found->second.ahead = true;
      keep(found->second, std::move(*file.bytes), verdict);
    } else {
      entries_.erase(found);
    }
    --pending_;
    ++counts_.checkedAhead;
    checked_.notify_all();
  }
}

VerdictsAhead::Counts VerdictsAhead::counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

void VerdictsAhead::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  checked_.wait(lock, [this] { return pending_ == 0; });
}

}  // namespace engine::headless
