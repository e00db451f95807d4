/*
 * Runs each fetch on a thread of its own, kept in workers_ until a later start() or running()
 * finds it ended and joins it. A Job is shared by the worker's entry and its thread, which
 * fetches, parses a 2xx body and hands the result to deliver(). mutex_ guards workers_ and also
 * orders the queueing of results against the cancelling at shutdown.
 */
#include "engine/sdl/web/fetch_threads.h"

#include <curl/curl.h>

#include <system_error>

#include "engine/scene/director.h"
#include "engine/sdl/web/page_parser.h"

namespace engine::sdl::web {

struct FetchThreads::Job {
  std::string url;
  FetchLimits limits;
  Delivery delivery;
  std::shared_ptr<FetchTicket> ticket;
  std::atomic<bool> ended{false};
};

FetchThreads& FetchThreads::instance() {
  static FetchThreads threads;
  return threads;
}

FetchThreads::FetchThreads() {
  // Made first, so the director outlives the threads that queue work on it.
  Director::instance();
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

FetchThreads::~FetchThreads() {
  std::vector<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Worker& w : workers_) w.job->ticket->cancel();
    // Taken out of the member so the joins below run without mutex_, which a thread still in
    // deliver() needs before it can end.
    workers.swap(workers_);
  }
  for (Worker& w : workers) w.thread.join();
  curl_global_cleanup();
}

std::shared_ptr<FetchTicket> FetchThreads::start(const std::string& url, const FetchLimits& limits,
                                                 Delivery delivery) {
  auto job = std::make_shared<Job>();
  job->url = url;
  job->limits = limits;
  job->delivery = std::move(delivery);
  job->ticket = std::make_shared<FetchTicket>();
  std::lock_guard<std::mutex> lock(mutex_);
  reap();
  try {
    workers_.push_back({std::thread(run, job), job});
  } catch (const std::system_error& e) {
    PageResponse response;
    // Reported through the queue like any other failure, so the caller's delivery does not run
    // inside start().
    response.fetch.error = std::string("no fetching thread: ") + e.what();
    job->ended = true;
    Director::instance().runOnMainThread([job, response] {
      if (!job->ticket->cancelled()) job->delivery(response);
    });
  }
  return job->ticket;
}

size_t FetchThreads::running() {
  std::lock_guard<std::mutex> lock(mutex_);
  reap();
  return workers_.size();
}

void FetchThreads::run(const std::shared_ptr<Job>& job) {
  PageResponse response;
  response.fetch = fetchUrl(job->url, job->limits, job->ticket->cancelled_);
  const long status = response.fetch.status;
  if (response.fetch.error.empty() && status >= 200 && status < 300) {
    response.page = parsePage(response.fetch.body, job->url, job->ticket->cancelled_);
    response.fetch.body.clear();
  }
  instance().deliver(*job, std::move(response));
  // Set only after deliver() has released mutex_: reap() joins ended threads while holding it, and
  // would wait forever on a thread still asking for it.
  job->ended = true;
}

void FetchThreads::deliver(Job& job, PageResponse response) {
  // Under the lock, so the end of the program (which cancels under it) queues nothing more.
  std::lock_guard<std::mutex> lock(mutex_);
  if (job.ticket->cancelled()) return;
  Director::instance().runOnMainThread(
      [ticket = job.ticket, delivery = job.delivery, response = std::move(response)] {
        // Looked at again because cancel() may come between the queueing and this call.
        if (!ticket->cancelled()) delivery(response);
      });
}

void FetchThreads::reap() {
  std::erase_if(workers_, [](Worker& w) {
    if (!w.job->ended.load()) return false;
    w.thread.join();
    return true;
  });
}

}  // namespace engine::sdl::web
