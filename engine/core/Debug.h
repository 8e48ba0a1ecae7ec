#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's diagnostic log. Lines go to every sink: standard output when the app is run with
// --log, a recorder in tests. The player never sees them.
class Debug {
 public:
  static void Log(const std::string& text);
  static void LogWarning(const std::string& text);
  static void LogError(const std::string& text);

  using Sink = std::function<void(const LogLine&)>;
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void RemoveAllSinks();
  // Writes every line to standard output (errors and warnings prefixed).
  static void EnableStdout(bool on);
};

// Records log lines while alive; used by tests.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;
  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(const std::string& part) const;
  int Count(const std::string& part) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_;
};

}  // namespace engine
