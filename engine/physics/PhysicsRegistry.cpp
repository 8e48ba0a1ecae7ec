/*
 * Keeps two process-wide lists, colliders and bodies, sorted by creation index whatever the order
 * of calls. Both share the same insert and erase templates. The lists hold plain pointers and own
 * nothing, so an item must be removed before it is freed.
 */
#include "engine/physics/PhysicsRegistry.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

std::vector<Collider*>& ColliderList() {
  static std::vector<Collider*> list;
  return list;
}
std::vector<Rigidbody*>& BodyList() {
  static std::vector<Rigidbody*> list;
  return list;
}

// The physics phase depends on this order to get its contact pairs already sorted.
bool Earlier(const Component* a, const Component* b) { return a->creationIndex() < b->creationIndex(); }

template <class T>
void InsertInOrder(std::vector<T*>& list, T& item) {
  // Adding twice has no effect.
  if (std::find(list.begin(), list.end(), &item) != list.end()) return;
  // With indexes 3, 7 and 9 listed, 8 goes before 9, so a re-enabled item regains its old place.
  list.insert(std::upper_bound(list.begin(), list.end(), &item, Earlier), &item);
}

template <class T>
void Erase(std::vector<T*>& list, T& item) {
  // Most removals are found at once by order; a plain search covers anything else.
  auto it = std::lower_bound(list.begin(), list.end(), &item, Earlier);
  if (it == list.end() || *it != &item) it = std::find(list.begin(), list.end(), &item);
  // Removing an item that is not listed does nothing.
  if (it != list.end()) list.erase(it);
}

}  // namespace

void PhysicsRegistry::Add(Collider& collider) { InsertInOrder(ColliderList(), collider); }
void PhysicsRegistry::Remove(Collider& collider) { Erase(ColliderList(), collider); }
// This is the live list: adding or removing while looping over it invalidates the loop's
// iterators.
const std::vector<Collider*>& PhysicsRegistry::Colliders() { return ColliderList(); }

void PhysicsRegistry::Add(Rigidbody& body) { InsertInOrder(BodyList(), body); }
void PhysicsRegistry::Remove(Rigidbody& body) { Erase(BodyList(), body); }
const std::vector<Rigidbody*>& PhysicsRegistry::Bodies() { return BodyList(); }

}  // namespace engine
