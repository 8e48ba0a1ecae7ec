/*
 * Builds each clone between a begin and an end of deferred creation, so hooks find its name,
 * parent and contents in place.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
GameObject* InstantiateAt(const Prefab& prefab, Transform* parent, const Vector3* pos, const Quaternion* rot) {
  World& w = World::Get();
  // Must be matched by EndDeferredCreation on the way out.
  w.BeginDeferredCreation();
  GameObject* g = GameObject::Create(prefab.name() + "(Clone)");
  if (parent) g->transform().SetParent(parent, false);
  prefab.Build(*g);
  // Applied after Build, so a given position or rotation replaces one the template set on the
  // root.
  if (pos) g->transform().setPosition(*pos);
  if (rot) g->transform().setRotation(*rot);
  w.EndDeferredCreation();
  return g;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab) { return InstantiateAt(prefab, nullptr, nullptr, nullptr); }
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation) {
  return InstantiateAt(prefab, nullptr, &position, &rotation);
}
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return InstantiateAt(prefab, parent, nullptr, nullptr);
}

}  // namespace engine
