#include "engine/core/Debug.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
  std::map<int, Debug::Sink> sinks;
  int nextId = 1;
  bool toStdout = false;
};
LogState& State() {
  static LogState s;
  return s;
}
void Emit(LogLevel level, const std::string& text) {
  LogState& s = State();
  if (s.toStdout) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::printf("%s%s\n", prefix, text.c_str());
    std::fflush(stdout);
  }
  LogLine line{level, text};
  // Copy: a sink may remove itself while we walk.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(line);
}
}  // namespace

void Debug::Log(const std::string& text) { Emit(LogLevel::Info, text); }
void Debug::LogWarning(const std::string& text) { Emit(LogLevel::Warning, text); }
void Debug::LogError(const std::string& text) { Emit(LogLevel::Error, text); }

int Debug::AddSink(Sink sink) {
  LogState& s = State();
  s.sinks[s.nextId] = std::move(sink);
  return s.nextId++;
}
void Debug::RemoveSink(int id) { State().sinks.erase(id); }
void Debug::RemoveAllSinks() { State().sinks.clear(); }
void Debug::EnableStdout(bool on) { State().toStdout = on; }

LogRecorder::LogRecorder() {
  sink_ = Debug::AddSink([this](const LogLine& l) { lines_.push_back(l); });
}
LogRecorder::~LogRecorder() { Debug::RemoveSink(sink_); }
bool LogRecorder::Contains(const std::string& part) const { return Count(part) > 0; }
int LogRecorder::Count(const std::string& part) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.text.find(part) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
