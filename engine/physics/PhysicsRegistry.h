#pragma once
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

// Every collider and rigid body that takes part in physics now, in creation order, so that the
// physics phase and the queries never scan the world. Components add and remove themselves.
class PhysicsRegistry {
 public:
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  static const std::vector<Collider*>& Colliders();

  static void Add(Rigidbody& body);
  static void Remove(Rigidbody& body);
  static const std::vector<Rigidbody*>& Bodies();
};

}  // namespace engine
