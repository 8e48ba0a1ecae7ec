/*
 * Downloads one picture on a detached thread and publishes the outcome through an atomic flag.
 * Start either refuses the address or launches Run, which checks the error, status, size and
 * leading bytes in turn; each path ends in Finish. The result fields are plain members, so other
 * threads may read them only after IsDone returns true or Wait returns.
 */
#include "engine/net/PictureFetch.h"

#include <cctype>
#include <thread>
#include <utility>

#include "engine/net/HttpClient.h"

namespace engine {

bool PictureFetch::IsAllowedAddress(const std::string& url) {
  static constexpr const char kScheme[] = "https://";
  constexpr std::size_t schemeLength = sizeof(kScheme) - 1;
  // The scheme alone, with nothing after it, is refused.
  if (url.size() <= schemeLength) return false;
  for (std::size_t i = 0; i < schemeLength; ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  return true;
}

bool PictureFetch::LooksLikePicture(const std::string& bytes) {
  static constexpr const char kPng[] = "\x89PNG\r\n\x1a\n";
  static constexpr const char kJpeg[] = "\xFF\xD8\xFF";
  // rfind from position 0 can match only at the start, so this is a prefix test; a body shorter
  // than the signature fails.
  return bytes.rfind(std::string(kPng, sizeof(kPng) - 1), 0) == 0 ||
         bytes.rfind(std::string(kJpeg, sizeof(kJpeg) - 1), 0) == 0;
}

std::shared_ptr<PictureFetch> PictureFetch::Start(const std::string& url, std::size_t maxBytes) {
  auto fetch = std::make_shared<PictureFetch>();
  if (!IsAllowedAddress(url)) {
    fetch->Finish(false, "not an https address");
    return fetch;
  }
  // The thread holds the fetch, so it may outlive every waiter.
  std::thread([fetch, url, maxBytes] { fetch->Run(url, maxBytes); }).detach();
  return fetch;
}

void PictureFetch::Run(const std::string& url, std::size_t maxBytes) {
  HttpRequest request;
  request.url = url;
  request.maxReplyBytes = maxBytes;
  HttpReply reply = HttpClient::Send(request);
  if (reply.error != HttpError::None) return Finish(false, HttpErrorName(reply.error));
  if (!reply.Succeeded()) return Finish(false, "status " + std::to_string(reply.status));
  // Checked here too: a transport may not hold to the request's cap.
  if (reply.body.size() > maxBytes) return Finish(false, HttpErrorName(HttpError::TooLarge));
  if (!LooksLikePicture(reply.body)) return Finish(false, "not a PNG or JPEG picture");
  // Must be set before Finish, since waiters may read the bytes as soon as the flag turns true.
  bytes_ = std::move(reply.body);
  Finish(true, {});
}

void PictureFetch::Finish(bool succeeded, std::string error) {
  succeeded_ = succeeded;
  error_ = std::move(error);
  // The release store pairs with the acquire in IsDone and Wait, making the fields written above
  // visible to the reader.
  done_.store(true, std::memory_order_release);
  done_.notify_all();
}

void PictureFetch::Wait() const { done_.wait(false, std::memory_order_acquire); }

}  // namespace engine
