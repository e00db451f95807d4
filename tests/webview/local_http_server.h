// A tiny HTTP server for tests: bound to 127.0.0.1 on a free port, one thread, one connection at
// a time, answering from a table of paths (anything else is a 404). An answer can be held back
// until release(), to catch a fetch in flight.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::test {

class LocalHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool held = false;

    static Answer page(std::string body, int status = 200) {
      return {status, std::move(body), {}, false};
    }
    static Answer heldPage(std::string body) { return {200, std::move(body), {}, true}; }
    static Answer redirect(int status, std::string location) {
      return {status, "", {{"Location", std::move(location)}}, false};
    }
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void route(const std::string& path, Answer answer);
  // "http://127.0.0.1:<port><path>"
  std::string url(const std::string& path) const;
  // Paths asked for, in order.
  std::vector<std::string> requests() const;
  // Waits (with a generous guard) until `path` has been asked for.
  bool waitForRequest(const std::string& path);
  // Held answers go out from now on.
  void release();

 private:
  void serve();
  void answer(int client);
  int listener_ = -1;
  uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Answer> routes_;
  std::vector<std::string> requests_;
  bool released_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens, so a connection is refused.
uint16_t refusedPort();

}  // namespace engine::test
