#include "engine/sdl/web/http_fetch.h"

#include <curl/curl.h>

#include <memory>

#include "engine/sdl/web/web_address.h"

namespace engine::sdl::web {

namespace {

// How long the transfer loop waits for network activity before it looks at the cancel flag.
constexpr int kPollMilliseconds = 50;

struct Body {
  std::string data;
  size_t limit;
  bool tooLarge = false;
};

size_t collect(char* bytes, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const size_t length = size * count;
  if (body->data.size() + length > body->limit) {
    body->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  body->data.append(bytes, length);
  return length;
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

void configure(CURL* easy, const std::string& url, const FetchLimits& limits, Body& body,
               char* errorText) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(limits.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "NoluBayuseta-desktop/1");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
}

// Runs the transfer in a multi handle, so the cancel flag is seen between short waits even
// while curl waits for a connection or an answer.
bool perform(CURL* easy, const std::atomic<bool>& cancelled, CURLcode& code) {
  std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return false;
  int running = 1;
  while (running > 0 && !cancelled.load()) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
    if (running > 0) curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  bool done = false;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE) {
      code = message->data.result;
      done = true;
    }
  }
  curl_multi_remove_handle(multi.get(), easy);
  return done;
}

}  // namespace

FetchResult fetchUrl(const std::string& url, const FetchLimits& limits,
                     const std::atomic<bool>& cancelled) {
  FetchResult result;
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) {
    result.error = "no transfer handle";
    return result;
  }
  Body body{{}, limits.maxBodyBytes};
  char errorText[CURL_ERROR_SIZE] = "";
  configure(easy.get(), url, limits, body, errorText);
  CURLcode code = CURLE_OK;
  const bool done = perform(easy.get(), cancelled, code);
  if (cancelled.load()) {
    result.error = "cancelled";
  } else if (!done) {
    result.error = "transfer did not run";
  } else if (body.tooLarge) {
    result.error = "page larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    result.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else {
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &result.status);
    // Read from the header, since curl resolves only targets of the schemes it fetches, and
    // a page may redirect to one of the app's own.
    struct curl_header* location = nullptr;
    if (result.status >= 300 && result.status < 400 &&
        curl_easy_header(easy.get(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK) {
      result.location = resolveLink(url, location->value).value_or("");
    }
    result.body = std::move(body.data);
  }
  return result;
}

}  // namespace engine::sdl::web
