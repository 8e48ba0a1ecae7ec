#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// The bytes of one picture, downloaded off the main thread so a frame never waits on the network.
// Only https addresses, only a 2xx reply, only a PNG or JPEG body within the size cap. A routine
// waits with `co_await Wait::Until([fetch] { return fetch->IsDone(); })`; the HTTP client's
// time-outs make every fetch end. A fetch nobody waits for any more finishes on its own.
class PictureFetch {
 public:
  static constexpr std::size_t kMaxBytes = 1024 * 1024;

  // Starts the download; a refused address ends the fetch at once, without a request.
  static std::shared_ptr<PictureFetch> Start(const std::string& url, std::size_t maxBytes = kMaxBytes);

  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // After IsDone: whether the bytes are a picture to decode.
  bool Succeeded() const { return IsDone() && succeeded_; }
  const std::string& bytes() const { return bytes_; }
  // Why it failed, for a log line (never the address: it may carry a user id).
  const std::string& error() const { return error_; }
  // Blocks until done (tests, and the app's shut-down).
  void Wait() const;

  // https, case aside, and nothing that could break out of the address.
  static bool IsAllowedAddress(const std::string& url);
  // The first bytes of a PNG or a JPEG file.
  static bool LooksLikePicture(const std::string& bytes);

 private:
  void Run(const std::string& url, std::size_t maxBytes);
  void Finish(bool succeeded, std::string error);

  std::string bytes_;
  std::string error_;
  bool succeeded_ = false;
  std::atomic<bool> done_{false};
};

}  // namespace engine
