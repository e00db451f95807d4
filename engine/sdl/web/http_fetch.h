// One HTTP(S) request with libcurl, blocking the calling thread (a fetching thread, never the
// main one). Redirects are not followed: the caller decides on each one.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace engine::sdl::web {

struct FetchLimits {
  // A dead network or a silent server ends in a failure within these.
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds totalTimeout{10000};
  // A larger body fails the fetch rather than filling the memory.
  size_t maxBodyBytes = 2 << 20;
};

struct FetchResult {
  std::string error;  // empty when the server answered (with any status)
  long status = 0;
  std::string body;
  std::string location;  // the absolute target of a redirect answer, else empty
};

// Returns soon after `cancelled` is set, with the error "cancelled".
FetchResult fetchUrl(const std::string& url, const FetchLimits& limits,
                     const std::atomic<bool>& cancelled);

}  // namespace engine::sdl::web
