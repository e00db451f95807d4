// Runs page fetches on threads of their own, so the main thread never waits on the network, and
// hands each result to the main thread through the director's queue. A fetch can be cancelled
// from the main thread: once cancel() has returned there, its result is never delivered. At the
// end of the program every fetch is cancelled and its thread joined.
//
// The fetching threads touch no engine object: they fetch, parse, and queue the delivery.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/web/http_fetch.h"
#include "engine/sdl/web/page_content.h"

namespace engine::sdl::web {

struct PageResponse {
  FetchResult fetch;  // body dropped once parsed
  PageContent page;   // parsed for a successful (2xx) answer
};

class FetchTicket {
 public:
  // Main thread only (the delivery checks it there).
  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_.load(); }

 private:
  friend class FetchThreads;
  std::atomic<bool> cancelled_{false};
};

class FetchThreads {
 public:
  // Runs on the main thread.
  using Delivery = std::function<void(PageResponse)>;

  static FetchThreads& instance();
  ~FetchThreads();
  FetchThreads(const FetchThreads&) = delete;
  FetchThreads& operator=(const FetchThreads&) = delete;

  std::shared_ptr<FetchTicket> start(const std::string& url, const FetchLimits& limits,
                                     Delivery delivery);
  // Fetches whose threads have not ended yet.
  size_t running();

 private:
  struct Job;
  FetchThreads();
  static void run(const std::shared_ptr<Job>& job);
  void deliver(Job& job, PageResponse response);
  // Joins the threads that have ended; called with mutex_ held.
  void reap();

  std::mutex mutex_;
  struct Worker {
    std::thread thread;
    std::shared_ptr<Job> job;
  };
  std::vector<Worker> workers_;
};

}  // namespace engine::sdl::web
