/*
 * Lets one process per folder hold a record lock, and carries a second copy's request to the first
 * as a signal. The constructor settles the state once; the handler only sets an atomic flag, which
 * takeRaiseRequest reads later in ordinary code.
 */
#include "platform/desktop/instance_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "engine/base/log.h"

namespace desktop {

namespace {

constexpr const char* kLockFile = "nolu.lock";

std::atomic<bool> raiseRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void noteRaiseRequest(int) { raiseRequested.store(true); }

void listenForRaiseRequests() {
  struct sigaction action {};
  action.sa_handler = noteRaiseRequest;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGUSR1, &action, nullptr);
}

struct flock wholeFile(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return lock;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& dir) {
  const std::string path = (dir.empty() || dir.back() == '/' ? dir : dir + "/") + kLockFile;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    engine::log("desktop: no lock file %s (%s); another copy would not be noticed", path.c_str(),
                std::strerror(errno));
    return;
  }
  // Must come before locking: once the lock is held another copy may send SIGUSR1, whose default
  // action ends the process.
  listenForRaiseRequests();
  // A record lock, not flock: the kernel reports which process holds it, and it goes with the
  // process, however that ends.
  struct flock lock = wholeFile(F_WRLCK);
  if (::fcntl(fd_, F_SETLK, &lock) == 0) {
    state_ = State::Held;
    return;
  }
  struct flock probe = wholeFile(F_WRLCK);
  // F_GETLK overwrites probe with the conflicting lock. F_UNLCK means the holder let go in
  // between, so there is no process to name.
  if ((errno == EACCES || errno == EAGAIN) && ::fcntl(fd_, F_GETLK, &probe) == 0 &&
      probe.l_type != F_UNLCK) {
    state_ = State::HeldByOther;
    holder_ = probe.l_pid;
    return;
  }
  engine::log("desktop: cannot lock %s (%s); another copy would not be noticed", path.c_str(),
              std::strerror(errno));
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::askHolderToRaise() const {
  // kill treats zero and negative numbers as process groups, hence the check on holder_.
  return state_ == State::HeldByOther && holder_ > 0 && ::kill(holder_, SIGUSR1) == 0;
}

// Reading and clearing in one step loses no request that arrives in between; several before one
// call count as one.
bool takeRaiseRequest() { return raiseRequested.exchange(false); }

}  // namespace desktop
