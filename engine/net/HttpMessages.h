#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// Why a request got no reply. A reply with any status (404, 500, a redirect) is HttpError::None:
// the caller judges the status.
enum class HttpError {
  None,
  BadAddress,   // not an http or https address, or not a well-formed one
  Unreachable,  // the host is unknown, refused the connection or cannot be reached
  TimedOut,     // no connection within the connect time-out, or no whole reply within the total one
  TooLarge,     // the reply's body passed the size cap
  Tls,          // the secure connection failed: certificate, host name, handshake
  Other,
};

// A short English name of the error ("time-out", "refused or unreachable"...), for log lines.
const char* HttpErrorName(HttpError error);

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  // Whole header lines, "Name: value"; a line holding a line break fails the request unsent.
  std::vector<std::string> headers;
  std::string body;
  // False connects directly, whatever proxy the environment names.
  bool useProxy = true;
  // A reply cap of this request's own (a picture is larger than a service's answer); 0 keeps the
  // client's cap.
  std::size_t maxReplyBytes = 0;
};

struct HttpReply {
  HttpError error = HttpError::Other;
  // The reply's status when one came (also with TooLarge), else 0.
  long status = 0;
  // The whole body when error is None.
  std::string body;

  // A reply came with a 2xx status.
  bool Succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }
};

}  // namespace engine
