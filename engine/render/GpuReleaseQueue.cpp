/*
 * Holds GPU texture names and mesh ids, handed in by whatever drops them, until a renderer takes
 * them. One mutex guards both lists and the collector count, so pushes may come from several
 * threads. Pushes made while the count is 0 are dropped, so a renderer must call AddCollector
 * before it can expect anything from TakeAll or TakeAllMeshes.
 */
#include "engine/render/GpuReleaseQueue.h"

#include <mutex>

namespace engine {
namespace {
struct QueueState {
  std::mutex mutex;
  std::vector<GpuReleaseQueue::Entry> entries;
  std::vector<uint64_t> meshes;
  int collectors = 0;
};
QueueState& State() {
  static QueueState s;
  return s;
}
}  // namespace

void GpuReleaseQueue::Push(uint32_t handle, const void* owner) {
  // GL never gives out 0 as a texture name, so there is nothing to delete.
  if (handle == 0) return;
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.collectors > 0) s.entries.push_back({handle, owner});
}

std::vector<GpuReleaseQueue::Entry> GpuReleaseQueue::TakeAll() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::vector<Entry> out;
  // Swapping under the lock empties the queue in the same step, so an entry is handed out once.
  out.swap(s.entries);
  return out;
}

void GpuReleaseQueue::PushMesh(uint64_t meshId) {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.collectors > 0) s.meshes.push_back(meshId);
}

std::vector<uint64_t> GpuReleaseQueue::TakeAllMeshes() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::vector<uint64_t> out;
  out.swap(s.meshes);
  return out;
}

void GpuReleaseQueue::AddCollector() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  ++s.collectors;
}

bool GpuReleaseQueue::HasCollector() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.collectors > 0;
}

void GpuReleaseQueue::RemoveCollector() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.collectors > 0) --s.collectors;
  if (s.collectors == 0) {
    s.entries.clear();
    s.meshes.clear();
  }
}

}  // namespace engine
