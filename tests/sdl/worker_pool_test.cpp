// The worker threads kept for the run: every job given runs once, however they come (one by
// one, in batches, from several threads at once, while the threads are busy), as each caller
// wakes one thread at most and the threads wake one another.
#include "engine/sdl/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Counts jobs down; told under its lock, so that it may go as soon as the waiter sees zero.
class Countdown {
 public:
  explicit Countdown(int n) : left_(n) {}
  void done() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (--left_ == 0) zero_.notify_all();
  }
  void wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    zero_.wait(lock, [this] { return left_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable zero_;
  int left_;
};

TEST(WorkerPoolTest, EveryJobRunsOnce) {
  struct Case {
    const char* name;
    size_t threads;
    int callers, batches, batchSize;
    engine::sdl::WorkerPool::Priority priority = engine::sdl::WorkerPool::Priority::Background;
  };
  const Case cases[] = {
      {"one thread, jobs one by one", 1, 1, 50, 1},
      {"one thread, a batch", 1, 1, 1, 50},
      {"several threads, batches", 3, 1, 20, 8},
      {"several callers at once", 4, 4, 25, 3},
      {"more threads than jobs", 8, 1, 2, 2},
      {"the window's: normal priority", 3, 2, 10, 4, engine::sdl::WorkerPool::Priority::Normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Never destroyed, as the pools the program keeps.
    auto* pool = new engine::sdl::WorkerPool(c.threads, c.priority);
    const int jobs = c.callers * c.batches * c.batchSize;
    std::vector<std::atomic<int>> runs(static_cast<size_t>(jobs));
    Countdown done(jobs);
    auto give = [&](int caller) {
      for (int b = 0; b < c.batches; ++b) {
        std::vector<std::function<void()>> batch;
        for (int j = 0; j < c.batchSize; ++j) {
          const int id = (caller * c.batches + b) * c.batchSize + j;
          batch.emplace_back([&runs, &done, id] {
            ++runs[static_cast<size_t>(id)];
            done.done();
          });
        }
        if (batch.size() == 1) {
          pool->add(std::move(batch.front()));
        } else {
          pool->add(std::move(batch));
        }
      }
    };
    std::vector<std::thread> callers;
    for (int i = 1; i < c.callers; ++i) callers.emplace_back(give, i);
    give(0);
    for (std::thread& t : callers) t.join();
    done.wait();
    int wrong = 0;
    for (const auto& r : runs) wrong += r.load() != 1;
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
