/*
 * Checks each request before passing it to one transport shared by the whole process. The
 * transport and limits live in function statics created on first use, so a change affects every
 * later caller. SetTransport destroys the previous transport, so call it only while no Send is
 * running on another thread.
 */
#include "engine/net/HttpClient.h"

#include <cctype>
#include <string>

#include "engine/net/curl/CurlTransport.h"

namespace engine {
namespace {

HttpLimits& CurrentLimits() {
  static HttpLimits limits;
  return limits;
}

std::unique_ptr<HttpTransport>& CurrentTransport() {
  static std::unique_ptr<HttpTransport> transport = std::make_unique<CurlTransport>();
  return transport;
}

// The prefix must be lower case, because only the text is lowered before comparing.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  for (std::size_t i = 0; prefix[i]; ++i)
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool IsWebAddress(const std::string& url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

}  // namespace

HttpReply HttpClient::Send(const HttpRequest& request) {
  // Starts as HttpError::Other with status 0, which is what a refused header line returns.
  HttpReply refused;
  if (!IsWebAddress(request.url)) {
    refused.error = HttpError::BadAddress;
    return refused;
  }
  // A line break would start a header of its own choosing.
  for (const std::string& line : request.headers)
    if (line.find_first_of("\r\n") != std::string::npos) return refused;
  return CurrentTransport()->Send(request);
}

const HttpLimits& HttpClient::limits() { return CurrentLimits(); }

void HttpClient::SetLimits(const HttpLimits& limits) { CurrentLimits() = limits; }

void HttpClient::ResetLimits() { CurrentLimits() = HttpLimits(); }

void HttpClient::SetTransport(std::unique_ptr<HttpTransport> transport) {
  CurrentTransport() = transport ? std::move(transport) : std::make_unique<CurlTransport>();
}

}  // namespace engine
