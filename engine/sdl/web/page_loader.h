// Loads one address at a time for a web view, on the main thread's side: starts the fetch,
// follows a redirect only once the view has agreed to it (at most kMaxRedirects in a row), and
// reports the page or the failure. A new load, or the loader's end, cancels the one in flight,
// which then reports nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sdl/web/fetch_threads.h"
#include "engine/sdl/web/http_fetch.h"
#include "engine/sdl/web/page_content.h"

namespace engine::sdl::web {

class PageLoader {
 public:
  static constexpr int kMaxRedirects = 5;

  // Called on the main thread; a report may end the loader's owner, so `hold` is asked first for
  // something that keeps the owner (and this loader) alive through the report.
  struct Reports {
    std::function<std::shared_ptr<const void>()> hold;
    std::function<bool(const std::string& url)> mayFollow;
    std::function<void(const std::string& url, const PageContent& page)> loaded;
    std::function<void(const std::string& url)> failed;
  };

  PageLoader(Reports reports, FetchLimits limits) : reports_(std::move(reports)), limits_(limits) {}
  ~PageLoader() { cancel(); }
  PageLoader(const PageLoader&) = delete;
  PageLoader& operator=(const PageLoader&) = delete;

  // An address that is not http or https is never fetched: it fails (reported from the queue,
  // like every report, so the caller can still set up its callbacks).
  void load(const std::string& url);
  void cancel();
  bool loading() const { return ticket_ != nullptr; }

 private:
  void fetch(const std::string& url);
  void failLater(const std::string& url);
  void received(const std::string& url, const PageResponse& response);
  Reports reports_;
  FetchLimits limits_;
  std::shared_ptr<FetchTicket> ticket_;
  int redirects_ = 0;
  // Bumped by every load, so a report can tell that its callback started another one.
  unsigned loads_ = 0;
};

}  // namespace engine::sdl::web
