// One copy of the book per data folder: the first holds a lock on "nolu.lock" there; a second
// copy started on the same folder finds it held, asks the first to raise its window (SIGUSR1 to
// the process the kernel names as the holder) and ends, so the two never write each other's
// settings.
#pragma once

#include <sys/types.h>

#include <string>

namespace desktop {

class InstanceLock {
 public:
  enum class State { Held, HeldByOther, Unavailable };

  // Takes the lock in dir (which must exist); from before it is held, a raise request (SIGUSR1)
  // is noted instead of ending the process. Unavailable when the lock file cannot be made or
  // locked (a read-only folder): then nothing is held and the caller goes on.
  explicit InstanceLock(const std::string& dir);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }
  // The process that holds the lock, when HeldByOther.
  pid_t holder() const { return holder_; }
  // Asks the holder to raise its window; false when it cannot be reached.
  bool askHolderToRaise() const;

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  pid_t holder_ = 0;
};

// Whether a raise request came since the last call.
bool takeRaiseRequest();

}  // namespace desktop
