/*
 * Runs each request on a fresh curl easy handle and turns the outcome into an HttpReply. Send sets
 * the options, then blocks in easyPerform while curl hands the body piece by piece to Receive,
 * which fills a Receiver on Send's stack. ErrorOf then combines curl's code with the Receiver's
 * overflow flag. A failure before the transfer returns the reply as constructed.
 */
#include "engine/net/curl/CurlTransport.h"

#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/net/curl/CurlLibrary.h"

namespace engine {
namespace {

// State of one transfer. The body never grows beyond cap, and overflowed records that Receive
// itself stopped the transfer.
struct Receiver {
  std::string body;
  std::size_t cap = 0;
  bool overflowed = false;
};

// Checks the running total, so it also stops a reply that declared no length. With cap 100 and 80
// bytes held, a piece of 20 is kept, while one of 30 is dropped whole and sets overflowed.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* receiver = static_cast<Receiver*>(user);
  const std::size_t bytes = size * count;
  if (receiver->body.size() + bytes > receiver->cap) {
    receiver->overflowed = true;
    return 0;  // anything but the count given aborts the transfer
  }
  receiver->body.append(data, bytes);
  return bytes;
}

HttpError ErrorOf(CURLcode code, bool overflowed) {
  switch (code) {
    // An HTTP status such as 404 also ends here, since curl counts it as a completed transfer;
    // callers must look at status too.
    case CURLE_OK:
      return HttpError::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpError::BadAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpError::Unreachable;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpError::TooLarge;
    // Receive returning 0 surfaces as this code, so only the flag tells a reply over the cap from
    // another write failure.
    case CURLE_WRITE_ERROR:
      return overflowed ? HttpError::TooLarge : HttpError::Other;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return HttpError::Tls;
    default:
      return HttpError::Other;
  }
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

}  // namespace

HttpReply CurlTransport::Send(const HttpRequest& request) {
  HttpReply reply;
  const CurlLibrary* lib = CurlLibrary::Get();
  if (!lib) return reply;
  CurlHandle curl(lib->easyInit(), lib->easyCleanup);
  if (!curl) return reply;

  curl_slist* list = nullptr;
  for (const std::string& line : request.headers) {
    // A failed append returns null and leaves the old list intact, so it must be freed by hand
    // until HeaderList owns it below.
    curl_slist* longer = lib->slistAppend(list, line.c_str());
    if (!longer) {
      lib->slistFreeAll(list);
      return reply;
    }
    list = longer;
  }
  HeaderList headers(list, lib->slistFreeAll);

  const HttpLimits& limits = HttpClient::limits();
  Receiver receiver;
  // Zero in the request means the client's default cap.
  receiver.cap = request.maxReplyBytes ? request.maxReplyBytes : limits.maxReplyBytes;
  CURL* handle = curl.get();
  // A curl that cannot hold to http and https gets no request at all.
  if (lib->easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK ||
      lib->easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") != CURLE_OK)
    return reply;
  lib->easySetopt(handle, CURLOPT_URL, request.url.c_str());
  lib->easySetopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  // Time-outs by signal are not safe beside other threads.
  lib->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
  lib->easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  lib->easySetopt(handle, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  lib->easySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  lib->easySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // Refuses a reply by its declared length; Receive covers the rest.
  lib->easySetopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(receiver.cap));
  // "*" matches every host, which overrides a proxy set in the environment.
  if (!request.useProxy) lib->easySetopt(handle, CURLOPT_NOPROXY, "*");
  if (request.method == HttpMethod::Post) {
    lib->easySetopt(handle, CURLOPT_POST, 1L);
    // The explicit size keeps a body with zero bytes whole. Curl does not copy POSTFIELDS, so
    // request.body must stay unchanged until easyPerform returns.
    lib->easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    lib->easySetopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
  } else {
    lib->easySetopt(handle, CURLOPT_HTTPGET, 1L);
  }
  if (headers) lib->easySetopt(handle, CURLOPT_HTTPHEADER, headers.get());
  lib->easySetopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
  lib->easySetopt(handle, CURLOPT_WRITEDATA, &receiver);

  const CURLcode code = lib->easyPerform(handle);
  // Read even after a failure, so a reply over the cap can still carry its status.
  lib->easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
  reply.error = ErrorOf(code, receiver.overflowed);
  // A partial body is dropped on error.
  if (reply.error == HttpError::None) reply.body = std::move(receiver.body);
  return reply;
}

}  // namespace engine
