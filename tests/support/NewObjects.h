#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace testsupport {

// Objects of that name made since the last call with the same mark (0 to start), destroyed ones
// included as long as the world still holds them. An empty name only moves the mark.
inline std::vector<engine::GameObject*> NewObjects(const std::string& name, uint64_t& mark) {
  std::vector<engine::GameObject*> out;
  uint64_t highest = mark;
  for (engine::GameObject* g : engine::World::Get().Objects()) {
    if (g->creationIndex() <= mark) continue;
    highest = std::max(highest, g->creationIndex());
    if (g->name == name) out.push_back(g);
  }
  mark = highest;
  return out;
}

}  // namespace testsupport
