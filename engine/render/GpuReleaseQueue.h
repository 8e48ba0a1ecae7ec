#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// GL names of textures, and ids of meshes, that died while uploaded. The GL renderer deletes them
// at its next frame (GL calls need its context). Only collects while a GL renderer is alive, so
// headless runs keep nothing here.
class GpuReleaseQueue {
 public:
  struct Entry {
    uint32_t handle;
    const void* owner;  // the texture that held the name; copies of it hold the same name
  };
  static void Push(uint32_t handle, const void* owner);
  static std::vector<Entry> TakeAll();
  // Meshes are keyed by their process-unique id (see Mesh::id).
  static void PushMesh(uint64_t meshId);
  static std::vector<uint64_t> TakeAllMeshes();
  // Counted: each live GL renderer calls AddCollector once and RemoveCollector once.
  static void AddCollector();
  static void RemoveCollector();
  // True while a GL renderer is alive: only then is there a GPU copy to prepare for.
  static bool HasCollector();
};

}  // namespace engine
