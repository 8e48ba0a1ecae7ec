#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {

class GameObject;
class Transform;

// Clones a template into the current world, named after it plus "(Clone)" before any hook runs;
// the clone's creation hooks run once the whole of it is built.
GameObject* Instantiate(const Prefab& prefab);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);
inline GameObject* Instantiate(const std::shared_ptr<Prefab>& p) { return p ? Instantiate(*p) : nullptr; }
inline GameObject* Instantiate(const std::shared_ptr<Prefab>& p, Vector3 pos, Quaternion rot) {
  return p ? Instantiate(*p, pos, rot) : nullptr;
}

}  // namespace engine
