#include "engine/social/PluginScript.h"

#include <algorithm>

namespace engine {

void PluginScript::Queue(const std::string& call, PluginAnswer answer) { queues_[call].push_back(answer); }

void PluginScript::SetDefault(PluginAnswer answer) { default_ = answer; }

PluginAnswer PluginScript::Take(const std::string& call, const std::string& detail) {
  log_.push_back(detail.empty() ? call : call + " " + detail);
  auto found = queues_.find(call);
  if (found == queues_.end() || found->second.empty()) return default_;
  const PluginAnswer answer = found->second.front();
  found->second.pop_front();
  return answer;
}

int PluginScript::CallCount(const std::string& call) const {
  return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&call](const std::string& entry) {
    // The added space keeps longer names apart: "Login" matches "Login" and "Login x", but not
    // "LoginWithReadPermissions x".
    return entry == call || entry.rfind(call + " ", 0) == 0;
  }));
}

void PluginScript::Reset() {
  queues_.clear();
  default_ = PluginAnswer{};
  log_.clear();
}

}  // namespace engine
