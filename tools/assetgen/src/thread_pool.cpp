/*
 * Runs queued tasks on worker threads, with one mutex guarding the queue, the busy count, the stop
 * flag and the first failure. Each submitted task wakes a worker, and each finished one makes
 * wait() test again whether the pool is idle.
 */
#include "thread_pool.h"

namespace assetgen {

ThreadPool::ThreadPool(unsigned threads) {
  if (threads == 0) threads = 1;
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& worker : workers_) worker.join();
}

void ThreadPool::submit(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push(std::move(task));
  }
  ready_.notify_one();
}

void ThreadPool::wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return tasks_.empty() && busy_ == 0; });
  if (failure_) {
    auto failure = failure_;
    // Cleared so that the next wait() does not throw the same failure again.
    failure_ = nullptr;
    std::rethrow_exception(failure);
  }
}

void ThreadPool::work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // Stopping alone does not end a worker: tasks still queued when the destructor runs are done
      // first.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop();
      // Counted under the same lock as the pop, or wait() could find the queue empty and nobody
      // busy while this task is about to run.
      ++busy_;
    }
    try {
      task();
    } catch (...) {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
    {
      std::lock_guard lock(mutex_);
      --busy_;
    }
    idle_.notify_all();
  }
}

}  // namespace assetgen
