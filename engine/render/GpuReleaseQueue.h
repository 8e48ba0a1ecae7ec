#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// GL names of textures that died while uploaded. The GL renderer deletes them at its next frame
// (GL calls need its context). Only collects while a GL renderer is alive, so headless runs keep
// nothing here.
class GpuReleaseQueue {
 public:
  struct Entry {
    uint32_t handle;
    const void* owner;  // the texture that held the name; copies of it hold the same name
  };
  static void Push(uint32_t handle, const void* owner);
  static std::vector<Entry> TakeAll();
  // Counted: each live GL renderer calls AddCollector once and RemoveCollector once.
  static void AddCollector();
  static void RemoveCollector();
};

}  // namespace engine
