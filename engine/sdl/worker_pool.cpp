#include "engine/sdl/worker_pool.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace engine::sdl {

WorkerPool::WorkerPool(size_t threads, Priority priority)
    : maxThreads_(std::max<size_t>(threads, 1)), priority_(priority) {}

WorkerPool& WorkerPool::shared() {
  static auto* pool = new WorkerPool(coresToUse(), Priority::Background);
  return *pool;
}

void WorkerPool::add(std::function<void()> job) {
  std::vector<std::function<void()>> jobs;
  jobs.push_back(std::move(job));
  add(std::move(jobs));
}

void WorkerPool::add(std::vector<std::function<void()>> jobs) {
  if (jobs.empty()) return;
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& job : jobs) queue_.push_back(std::move(job));
    // One thread is woken (or made) here, at most: it wakes the next if there is more to do, so
    // that the caller's cost does not grow with the jobs.
    if (idle_ > 0) {
      wake = true;
    } else if (threads_ == 0) {
      spawn();
    }
  }
  if (wake) wake_.notify_one();
}

void WorkerPool::spawn() {
  ++threads_;
  std::thread([this] { work(); }).detach();
}

void WorkerPool::work() {
#ifdef SCHED_BATCH
  // A thread woken here runs on an idle core, or in its turn.
  if (priority_ == Priority::Background) {
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
  }
#endif
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return !queue_.empty(); });
    --idle_;
    std::function<void()> job = std::move(queue_.front());
    queue_.pop_front();
    // More waiting: another thread to take it, woken or made.
    bool wake = false;
    if (!queue_.empty()) {
      if (idle_ > 0) {
        wake = true;
      } else if (threads_ < maxThreads_) {
        spawn();
      }
    }
    lock.unlock();
    if (wake) wake_.notify_one();
    job();
    // Whatever the job held goes before the next one is waited for.
    job = nullptr;
    lock.lock();
  }
}

size_t coresToUse() {
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  return static_cast<size_t>(std::clamp(cores, 1, 8));
}

}  // namespace engine::sdl
