/*
 * Queues a copy of each request, dropping the oldest beyond the limit.
 */
#include "engine/net/null/RecordingHttpTransport.h"

namespace engine {

HttpReply RecordingHttpTransport::Send(const HttpRequest& request) {
  requests_.push_back(request);
  if (requests_.size() > kMaxRequests) requests_.pop_front();
  return reply;
}

}  // namespace engine
