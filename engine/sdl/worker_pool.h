// A few threads made once and kept for the run, taking jobs in the order given: a screenshot's
// pictures and its file's bands cost no new thread each time. Their memory is best taken by the
// caller beforehand: what a worker allocates and frees stays in its own heap.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace engine::sdl {

class WorkerPool {
 public:
  // At most `threads` threads, made as jobs find none idle. In the background, a thread woken
  // does not take its waker's core from it (the one drawing a frame, which then goes on at once);
  // otherwise it is scheduled as any other (the window's decodes, which its frames wait for).
  enum class Priority { Normal, Background };
  WorkerPool(size_t threads, Priority priority);
  // Never destroyed (a pool made with new and kept): the threads wait for work until the process
  // ends, so whoever gives them a job waits for it before what it touches is gone.
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The caller wakes (or makes) one thread at most, whatever the number of jobs: each thread that
  // takes one wakes the next while there are more. Waking threads is what costs a caller most on
  // a busy machine.
  void add(std::function<void()> job);
  void add(std::vector<std::function<void()>> jobs);

  // The pool for work a caller waits for: as many threads as this process has cores for, up to 8.
  static WorkerPool& shared();

 private:
  void spawn();  // with the lock held
  void work();

  const size_t maxThreads_;
  const Priority priority_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  size_t threads_ = 0;
  size_t idle_ = 0;
};

// The cores this process may run on, at most 8.
size_t coresToUse();

}  // namespace engine::sdl
