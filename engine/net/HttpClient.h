#pragma once
#include <cstddef>
#include <memory>

#include "engine/net/HttpMessages.h"
#include "engine/net/HttpTransport.h"

namespace engine {

// Bounds every request keeps to, so a dead or hostile service never holds the game for long.
struct HttpLimits {
  long connectTimeoutMs = 2000;
  long totalTimeoutMs = 4000;
  std::size_t maxReplyBytes = 64 * 1024;
};

// A blocking HTTP client: http and https only, TLS peer and host verified, redirects never
// followed, bounded in time and reply size. Failures come back as an HttpError; nothing is thrown
// and nothing is logged (the caller knows what may be said about its request).
class HttpClient {
 public:
  static HttpReply Send(const HttpRequest& request);

  static const HttpLimits& limits();
  // Tests lower the time-outs; ResetLimits brings back the defaults.
  static void SetLimits(const HttpLimits& limits);
  static void ResetLimits();

  // Sends through another transport from now on (tests: a RecordingHttpTransport); null brings back
  // libcurl's.
  static void SetTransport(std::unique_ptr<HttpTransport> transport);
};

}  // namespace engine
