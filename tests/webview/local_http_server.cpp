/*
 * Serves canned answers from one background thread, which accepts a connection, reads its request
 * path, answers and closes it. The test's thread and the serving thread share the routes, the
 * request list and two flags under one mutex. A condition variable signals changes both ways: new
 * requests to the test, release or stopping to a held answer.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace engine::test {

namespace {

// Bounds waitForRequest: a request that does not come gives false after 30 seconds instead of a
// hung test.
constexpr auto kGuard = std::chrono::seconds(30);
constexpr size_t kMaxRequestBytes = 64 * 1024;

// A socket bound to 127.0.0.1 on a port the system picks.
int boundSocket(uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("no socket");
  // The port stays zero, which asks the system for a free one; getsockname then reads back its
  // choice.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot bind 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return fd;
}

std::string reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    default:
      return "Status";
  }
}

void sendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a closed connection
    // an error return rather than a signal that ends the process.
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

// The path of "GET /path HTTP/1.1", or empty when the request is unreadable.
std::string readRequestPath(int fd) {
  std::string request;
  char buffer[4096];
  // The headers may come in several pieces, so the search covers all that was received; the size
  // limit stops a request that never ends them.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return {};
    request.append(buffer, static_cast<size_t>(n));
  }
  // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters are taken from position 4.
  const size_t start = request.find(' ');
  const size_t end = request.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return {};
  return request.substr(start + 1, end - start - 1);
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener_ = boundSocket(port_);
  if (::listen(listener_, 8) != 0) {
    ::close(listener_);
    throw std::runtime_error("cannot listen");
  }
  // The socket already listens by now, so a client may connect as soon as the constructor returns.
  thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, or a held answer could test the flag just before the change and miss
    // the notification.
    stopping_ = true;
  }
  changed_.notify_all();
  // Wakes the accept() in the serving thread.
  ::shutdown(listener_, SHUT_RDWR);
  // The socket is closed only after the join, so the serving thread cannot use a descriptor number
  // that was given away again.
  thread_.join();
  ::close(listener_);
}

void LocalHttpServer::route(const std::string& path, Answer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = std::move(answer);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

bool LocalHttpServer::waitForRequest(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The list is checked before sleeping, so a request that came before this call counts too.
  return changed_.wait_for(lock, kGuard, [&] {
    for (const auto& p : requests_) {
      if (p == path) return true;
    }
    return false;
  });
}

void LocalHttpServer::release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
}

void LocalHttpServer::serve() {
  for (;;) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) {
      std::lock_guard<std::mutex> lock(mutex_);
      // Other accept failures are retried; only stopping ends the thread.
      if (stopping_) return;
      continue;
    }
    // A client that sends nothing cannot stall the server for long.
    timeval timeout{5, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    answer(client);
    ::close(client);
  }
}

void LocalHttpServer::answer(int client) {
  const std::string path = readRequestPath(client);
  Answer a;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Recorded before the lookup and any holding, so unknown and held paths are listed too, and an
    // unreadable request as an empty one.
    requests_.push_back(path);
    changed_.notify_all();
    auto it = routes_.find(path);
    // A copy, so route() may replace the entry while this answer waits or is sent.
    a = it == routes_.end() ? Answer{404, "not found", {}, false} : it->second;
    if (a.held) {
      // Waiting gives up the mutex, so route(), requests() and release() still work; further
      // connections are not accepted meanwhile.
      changed_.wait(lock, [this] { return released_ || stopping_; });
      // Stopped without a release: the client sees the connection close with no answer.
      if (!released_) return;
    }
  }
  std::string response = "HTTP/1.1 " + std::to_string(a.status) + " " + reason(a.status) + "\r\n";
  for (const auto& [name, value] : a.headers) response += name + ": " + value + "\r\n";
  response +=
      "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(a.body.size()) +
      "\r\nConnection: close\r\n\r\n" + a.body;
  sendAll(client, response);
}

uint16_t refusedPort() {
  // Bound but never listening, and left open so that nothing else takes the port.
  static const uint16_t port = [] {
    // Runs once per process, so later calls give the same port.
    uint16_t p = 0;
    boundSocket(p);
    return p;
  }();
  return port;
}

}  // namespace engine::test
