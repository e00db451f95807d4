// Quick verdicts on picture files found ahead of the main thread. A scene sets itself up by
// loading the pictures of its folder one after another; once two pictures of one folder have been
// asked for in a row, the folder's other pictures are checked on a few worker threads, and then
// those of the next numbered folder (SceneRead04 after SceneRead03: the next page's), so that the
// main thread finds most verdicts ready. A verdict is kept with the bytes it was found for and
// taken only for exactly those bytes (a file that changed is checked again); the verdicts found
// lately are kept for a scene that comes again, within a bound on the bytes kept, the oldest
// dropped first (those the workers found before those found on the asking thread). Only plain
// files of folders of a modest size are checked ahead (not the entries of an archive, not a
// folder of a hundred pictures of which a scene uses a few, unless a series of them: numbered,
// or named with one first word, asked for in a row).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/headless/image_decoder.h"

namespace engine::headless {

class VerdictsAhead {
 public:
  struct Limits {
    size_t workers = 2;
    size_t keptBytes = size_t{4} << 20;    // the bytes of the files whose verdicts are kept
    size_t folderBytes = size_t{2} << 20;  // at most this much of one folder is checked ahead
    size_t folderPictures = 40;            // a folder holding more is not checked ahead
    size_t fileBytes = size_t{1} << 20;    // a larger file is checked only when asked for
  };
  // How the verdicts asked for were found.
  struct Counts {
    size_t checkedHere = 0;   // on the asking thread: none was known for those bytes
    size_t takenReady = 0;    // found earlier, ahead or at an earlier ask
    size_t waitedFor = 0;     // of those, from a worker that was checking it when asked
    size_t checkedAhead = 0;  // by the workers, asked for or not
  };

  explicit VerdictsAhead(Limits limits);
  // Checks not yet started are dropped; those under way finish; the workers are joined.
  ~VerdictsAhead();
  VerdictsAhead(const VerdictsAhead&) = delete;
  VerdictsAhead& operator=(const VerdictsAhead&) = delete;

  // The quick verdict on these bytes of the file at fullPath, the same as quickVerdict(bytes).
  QuickVerdict verdictFor(const std::string& fullPath, const std::string& bytes);
  Counts counts() const;
  // Returns when no check is queued or under way.
  void waitUntilIdle();

 private:
  enum class State { queued, checking, done };
  struct Entry {
    State state = State::queued;
    std::string bytes;  // those the verdict was found for, once done
    QuickVerdict verdict;
    uint64_t age = 0;    // when it was last found or taken
    bool ahead = false;  // found by a worker
  };

  // Whether a verdict for exactly these bytes was found; waits for a worker checking the file.
  bool takeKnown(std::unique_lock<std::mutex>& lock, const std::string& fullPath,
                 const std::string& bytes, QuickVerdict& verdict);
  // A second picture of one folder asked for in a row: the folder's others go to the workers,
  // then those of the next numbered folder.
  void noteAsked(std::unique_lock<std::mutex>& lock, const std::string& fullPath);
  // Queues the folder's pictures (those of one series when `series` is not empty) that
  // have no entry; false when there are too many to check ahead.
  bool queuePictures(std::unique_lock<std::mutex>& lock, const std::string& folder,
                     const std::string& series);
  void keep(Entry& entry, std::string bytes, const QuickVerdict& verdict);
  void dropOldest();
  void work();

  const Limits limits_;
  mutable std::mutex mutex_;
  std::condition_variable queued_, checked_;
  std::unordered_map<std::string, Entry> entries_;
  std::deque<std::string> queue_;
  size_t pending_ = 0;  // entries queued or being checked
  size_t keptBytes_ = 0;
  uint64_t clock_ = 0;
  // The folder and series of the last picture checked here; what was queued last.
  std::string lastFolder_, lastSeries_, lastQueued_;
  std::set<std::string> largeFolders_;
  Counts counts_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine::headless
