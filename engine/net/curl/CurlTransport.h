#pragma once
#include "engine/net/HttpTransport.h"

namespace engine {

// The real transport, on libcurl: only http and https (redirects included, though none is
// followed), TLS peer and host verified, the proxy of the environment unless the request asks
// for a direct connection, and the client's time-outs and reply cap.
class CurlTransport : public HttpTransport {
 public:
  HttpReply Send(const HttpRequest& request) override;
};

}  // namespace engine
