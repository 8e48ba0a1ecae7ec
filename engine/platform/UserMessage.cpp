/*
 * Passes a message to the installed sink, or else prints it to standard error and flushes; the
 * sink is one process-wide function, which an empty function switches off.
 */
#include "engine/platform/UserMessage.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

}  // namespace

void UserMessage::Show(const std::string& text) {
  if (Sink()) {
    // Copy: the sink may replace itself.
    auto sink = Sink();
    sink(text);
    return;
  }
  std::fprintf(stderr, "orvane: %s\n", text.c_str());
  std::fflush(stderr);
}

void UserMessage::SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace engine
