#include "engine/render/GpuReleaseQueue.h"

#include <mutex>

namespace engine {
namespace {
struct QueueState {
  std::mutex mutex;
  std::vector<GpuReleaseQueue::Entry> entries;
  int collectors = 0;
};
QueueState& State() {
  static QueueState s;
  return s;
}
}  // namespace

void GpuReleaseQueue::Push(uint32_t handle, const void* owner) {
  if (handle == 0) return;
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.collectors > 0) s.entries.push_back({handle, owner});
}

std::vector<GpuReleaseQueue::Entry> GpuReleaseQueue::TakeAll() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::vector<Entry> out;
  out.swap(s.entries);
  return out;
}

void GpuReleaseQueue::AddCollector() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  ++s.collectors;
}

void GpuReleaseQueue::RemoveCollector() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.collectors > 0) --s.collectors;
  if (s.collectors == 0) s.entries.clear();
}

}  // namespace engine
