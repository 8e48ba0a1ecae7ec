#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// A cpp-httplib server on a free loopback port, listening in its own thread. Add handlers to
// http() before Start(); the destructor stops it, releasing any handler held in HoldUntilStopped.
// Plain HTTP unless given another server (an httplib::SSLServer with its certificate).
class LoopbackServer {
 public:
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {}
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& http() { return *server_; }

  // False when no loopback port could be bound.
  bool Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server that has started listening.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  }
  int port() const { return port_; }
  // The plain-HTTP address; a TLS server is reached at "https://127.0.0.1:" + port().
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Keeps a handler from answering until the server stops (ten seconds at most): a stalled service.
  void HoldUntilStopped() {
    std::unique_lock<std::mutex> lock(mutex_);
    released_.wait_for(lock, std::chrono::seconds(10), [this] { return stopping_; });
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

}  // namespace testsupport
