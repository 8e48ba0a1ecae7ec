#include "engine/core/Debug.h"

#include <cstdio>
#include <map>
#include <mutex>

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
// Work on threads (atlas painting, picture downloads) may log too; lines never interleave. A sink
// may log or remove itself while a line is handed out, so the lock is recursive.
std::recursive_mutex& Lock() {
  static std::recursive_mutex lock;
  return lock;
}
void Emit(LogLevel level, const std::string& text) {
  const std::lock_guard<std::recursive_mutex> hold(Lock());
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
  const std::lock_guard<std::recursive_mutex> hold(Lock());
  LogState& s = State();
  s.sinks[s.nextId] = std::move(sink);
  return s.nextId++;
}
void Debug::RemoveSink(int id) {
  const std::lock_guard<std::recursive_mutex> hold(Lock());
  State().sinks.erase(id);
}
void Debug::RemoveAllSinks() {
  const std::lock_guard<std::recursive_mutex> hold(Lock());
  State().sinks.clear();
}
void Debug::EnableStdout(bool on) {
  const std::lock_guard<std::recursive_mutex> hold(Lock());
  State().toStdout = on;
}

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
