/*
 * Maps error codes to string literals, so the returned pointer stays valid and needs no freeing.
 */
#include "engine/net/HttpMessages.h"

namespace engine {

const char* HttpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None:
      return "no error";
    case HttpError::BadAddress:
      return "bad address";
    case HttpError::Unreachable:
      return "refused or unreachable";
    case HttpError::TimedOut:
      return "time-out";
    case HttpError::TooLarge:
      return "reply too large";
    case HttpError::Tls:
      return "secure connection failed";
    // Shares the fallback below with values outside the enum; without a default case, compilers
    // can warn about an unhandled enumerator.
    case HttpError::Other:
      break;
  }
  return "request failed";
}

}  // namespace engine
