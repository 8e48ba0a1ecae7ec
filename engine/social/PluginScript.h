#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {

// How a stand-in plug-in answers one call.
enum class PluginOutcome { Success, Failure, NoAnswer };

struct PluginAnswer {
  PluginOutcome outcome = PluginOutcome::Failure;
  int afterFrames = 0;  // 0: the answer comes during the call itself
};

// The script and the memory of a stand-in plug-in: a queue of answers per call name, a default
// answer for a call with nothing queued, and the log of the calls made. In play nothing is queued
// and the default is an immediate failure: the plug-in is "not available" on this platform.
class PluginScript {
 public:
  void Queue(const std::string& call, PluginAnswer answer);
  void SetDefault(PluginAnswer answer);
  // Records the call ("call" or "call detail") and takes its next answer.
  PluginAnswer Take(const std::string& call, const std::string& detail = "");

  const std::vector<std::string>& CallLog() const { return log_; }
  int CallCount(const std::string& call) const;
  // Forgets the queues and the log; the default answer is an immediate failure again.
  void Reset();

 private:
  std::map<std::string, std::deque<PluginAnswer>> queues_;
  PluginAnswer default_{};
  std::vector<std::string> log_;
};

}  // namespace engine
