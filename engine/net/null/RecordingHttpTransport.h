#pragma once
#include <cstddef>
#include <deque>

#include "engine/net/HttpTransport.h"

namespace engine {

// The tests' twin: sends nothing, records every request (the latest kMaxRequests) and answers each
// with reply, "refused or unreachable" unless a test sets another.
class RecordingHttpTransport : public HttpTransport {
 public:
  static constexpr std::size_t kMaxRequests = 1024;

  HttpReply Send(const HttpRequest& request) override;

  const std::deque<HttpRequest>& requests() const { return requests_; }
  HttpReply reply{HttpError::Unreachable, 0, {}};

 private:
  std::deque<HttpRequest> requests_;
};

}  // namespace engine
