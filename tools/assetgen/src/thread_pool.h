#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace assetgen {

// A fixed set of worker threads; wait() returns when every task has run and rethrows the first
// failure.
class ThreadPool {
 public:
  explicit ThreadPool(unsigned threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  void submit(std::function<void()> task);
  void wait();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable idle_;
  std::queue<std::function<void()>> tasks_;
  std::vector<std::thread> workers_;
  std::exception_ptr failure_;
  unsigned busy_ = 0;
  bool stopping_ = false;
};

}  // namespace assetgen
