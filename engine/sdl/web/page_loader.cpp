/*
 * Carries one load from its address to a single report, or to none if it is cancelled or its
 * redirect refused. received() either reports or starts the next fetch of a redirect chain, and
 * ticket_ is set while an answer is awaited.
 */
#include "engine/sdl/web/page_loader.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/sdl/web/web_address.h"

namespace engine::sdl::web {

void PageLoader::load(const std::string& url) {
  cancel();
  ++loads_;
  redirects_ = 0;
  if (isFetchable(url)) {
    fetch(url);
  } else {
    log("webview: %s is not fetched (only http and https are)", url.c_str());
    failLater(url);
  }
}

// The queued callbacks hold a bare `this`, and the cancelled ticket is what keeps them from using
// it after the loader's end.
void PageLoader::cancel() {
  if (ticket_) ticket_->cancel();
  ticket_.reset();
}

void PageLoader::fetch(const std::string& url) {
  ticket_ = FetchThreads::instance().start(
      url, limits_, [this, url](const PageResponse& response) { received(url, response); });
}

void PageLoader::failLater(const std::string& url) {
  auto ticket = std::make_shared<FetchTicket>();
  ticket_ = ticket;
  Director::instance().runOnMainThread([this, ticket, url] {
    if (ticket->cancelled()) return;
    auto keep = reports_.hold();
    ticket_.reset();
    reports_.failed(url);
  });
}

void PageLoader::received(const std::string& url, const PageResponse& response) {
  auto keep = reports_.hold();
  // Cleared before any report, so loading() is already false in the callbacks and a load() made by
  // one keeps its new ticket.
  ticket_.reset();
  const FetchResult& answer = response.fetch;
  if (!answer.error.empty()) {
    log("webview: %s failed: %s", url.c_str(), answer.error.c_str());
    reports_.failed(url);
    return;
  }
  if (answer.status >= 300 && answer.status < 400 && !answer.location.empty()) {
    // The count spans the chain, as only load() resets it: the sixth redirect makes it 6 and
    // fails.
    if (++redirects_ > kMaxRedirects) {
      log("webview: %s redirects more than %d times", url.c_str(), kMaxRedirects);
      reports_.failed(url);
      return;
    }
    // mayFollow may itself call load(), and this older answer must not then replace the newer
    // fetch.
    const unsigned load = loads_;
    // Refused: the view stays as it is and nothing is reported.
    if (!reports_.mayFollow(answer.location) || load != loads_) return;
    if (!isFetchable(answer.location)) {
      log("webview: redirect to %s is not fetched", answer.location.c_str());
      reports_.failed(answer.location);
      return;
    }
    fetch(answer.location);
    return;
  }
  if (answer.status >= 200 && answer.status < 300) {
    reports_.loaded(url, response.page);
    return;
  }
  // A 3xx answer without a target ends here too.
  log("webview: %s answered HTTP %ld", url.c_str(), answer.status);
  reports_.failed(url);
}

}  // namespace engine::sdl::web
