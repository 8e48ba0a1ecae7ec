#pragma once
#include "engine/net/HttpMessages.h"

namespace engine {

// Where the HTTP client's requests go: libcurl in play (curl/), a recorder in tests (null/).
// Requests reach it already checked: an http or https address, no line break in a header.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual HttpReply Send(const HttpRequest& request) = 0;
};

}  // namespace engine
