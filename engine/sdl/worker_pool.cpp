#include "engine/sdl/worker_pool.h"

#include <sched.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace engine::sdl {

WorkerPool::WorkerPool(size_t threads) : maxThreads_(std::max<size_t>(threads, 1)) {}

WorkerPool& WorkerPool::shared() {
  static auto* pool = new WorkerPool(coresToUse());
  return *pool;
}

void WorkerPool::add(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(job));
    // A thread for each job waiting that no idle one will take, up to the limit.
    if (idle_ < queue_.size() && threads_ < maxThreads_) {
      ++threads_;
      std::thread([this] { work(); }).detach();
    }
  }
  wake_.notify_one();
}

void WorkerPool::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return !queue_.empty(); });
    --idle_;
    std::function<void()> job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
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
