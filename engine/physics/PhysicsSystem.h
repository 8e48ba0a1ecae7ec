#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class Rigidbody;

// The physics phase of the frame. First every rigid body moves by velocity x scaled frame time;
// then every pair of registered colliders whose shapes meet, at least one of them a trigger and
// their layers allowed by the matrix, is a contact. Each side of a contact hears, on every
// component of its object (enabled or not, while the object is active):
//   OnTriggerEnter(other) in the first frame of the contact,
//   OnTriggerStay(other) in every frame of it, the first included,
//   OnTriggerExit(other) in the first frame after it ends. A contact ends when the shapes part,
//   or when a side is disabled or its object deactivated (the other side hears Exit). When a
//   side is destroyed the other hears Exit at once, while the destroyed collider still exists.
// In one frame all Exits come first, then the Enters, then the Stays, each in pair order:
// the lower creation order first, then the higher. Two colliders on one object, or on one
// rigid body, never touch each other.
class PhysicsSystem : public EngineSystem {
 public:
  void Physics() override;
  void ObjectRemoved(GameObject& object) override;

  // Called by a collider as it is destroyed.
  void ColliderDestroyed(Collider& collider);

  // Contacts found by the last physics phase (diagnostics, tests and benchmarks).
  size_t ContactCount() const;

 private:
  enum class Event { Enter, Stay, Exit };
  struct Contact {
    uint64_t orderA = 0, orderB = 0;  // creation order of the two colliders, A first
    Ref<Collider> a, b;
    bool entered[2] = {false, false};  // side A, side B heard Enter and no Exit yet
    bool ended = false;                // dropped while callbacks were running
    bool SameKey(const Contact& o) const { return orderA == o.orderA && orderB == o.orderB; }
    bool Before(const Contact& o) const { return orderA != o.orderA ? orderA < o.orderA : orderB < o.orderB; }
  };
  struct Candidate {
    Collider* collider;
    uint64_t order;
    const GameObject* object;
    // Looked up only when a pair needs it: most candidates never meet one they could touch.
    const Rigidbody* body;
    bool bodyKnown;
    int layer;
    bool trigger;
    WorldShape shape;
  };

  void MoveBodies();
  void FindContacts(std::vector<Contact>& found);
  void MergeContacts(std::vector<Contact>& found);
  void DeliverEvents();
  // Both colliders still take part (not destroyed, disabled or deactivated by a callback).
  static bool BothTakePart(const Contact& c);
  static void Deliver(Event event, Collider& self, Collider& other);

  std::vector<Contact> contacts_;  // current contacts, in pair order
  std::vector<Contact> ending_;    // contacts whose Exit is being delivered
  std::vector<Candidate> candidates_;
  std::vector<Bounds> boxes_;
  std::vector<SpatialGrid::Pair> pairs_;
  std::vector<Contact> found_;
  SpatialGrid grid_;
};

}  // namespace engine
