#include "engine/physics/PhysicsSystem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeOverlap.h"

namespace engine {

void PhysicsSystem::Physics() {
  MoveBodies();
  FindContacts(found_);
  MergeContacts(found_);
  DeliverEvents();
}

size_t PhysicsSystem::ContactCount() const {
  size_t n = 0;
  for (const Contact& c : contacts_)
    if (!c.ended) ++n;
  return n;
}

void PhysicsSystem::MoveBodies() {
  // Moving a transform calls no game code, so the registry cannot change meanwhile.
  const float dt = Time::deltaTime();
  for (Rigidbody* body : PhysicsRegistry::Bodies()) body->Advance(dt);
}

void PhysicsSystem::FindContacts(std::vector<Contact>& found) {
  candidates_.clear();
  boxes_.clear();
  for (Collider* c : PhysicsRegistry::Colliders()) {
    WorldShape shape = c->worldShape();
    if (!shape.IsFinite()) {
      c->ReportBadSetting("position, rotation or size is not a finite number; left out of contacts");
      continue;
    }
    const GameObject& g = c->gameObject();
    int layer = g.layer;
    if (!engine::Physics::IsValidLayer(layer)) {
      c->ReportBadSetting("layer " + std::to_string(layer) + " is not 0..31; treated as 0");
      layer = 0;
    }
    candidates_.push_back({c, c->creationIndex(), &g, nullptr, false, layer, c->isTrigger, shape});
    boxes_.push_back(shape.Aabb().Expanded(ShapeOverlap::kContactSlop));
  }

  auto body = [this](uint32_t i) {
    Candidate& c = candidates_[i];
    if (!c.bodyKnown) {
      c.body = c.collider->attachedRigidbody();
      c.bodyKnown = true;
    }
    return c.body;
  };
  auto allowed = [this, &body](uint32_t i, uint32_t j) {
    const Candidate& a = candidates_[i];
    const Candidate& b = candidates_[j];
    if (!a.trigger && !b.trigger) return false;
    if (a.object == b.object || !engine::Physics::LayersCollide(a.layer, b.layer)) return false;
    // Two colliders of one rigid body never touch each other.
    const Rigidbody* bodyA = body(i);
    return !bodyA || bodyA != body(j);
  };
  grid_.FindPairs(boxes_, engine::Physics::gridCellSize(), allowed, pairs_);

  // The registry is in creation order, so box i < j means collider i was created first and the
  // sorted pairs are already in pair order.
  found.clear();
  for (const auto& [i, j] : pairs_) {
    const Candidate& a = candidates_[i];
    const Candidate& b = candidates_[j];
    if (!ShapeOverlap::Overlaps(a.shape, b.shape)) continue;
    Contact c;
    c.orderA = a.order;
    c.orderB = b.order;
    c.a = a.collider;
    c.b = b.collider;
    found.push_back(std::move(c));
  }
}

void PhysicsSystem::MergeContacts(std::vector<Contact>& found) {
  ending_.clear();
  std::vector<Contact> next;
  next.reserve(found.size());
  size_t i = 0, j = 0;
  while (i < contacts_.size() || j < found.size()) {
    if (i < contacts_.size() && (contacts_[i].ended || !contacts_[i].a || !contacts_[i].b)) {
      ++i;  // dropped already (its Exit, if any, was delivered when it was dropped)
      continue;
    }
    if (j == found.size() || (i < contacts_.size() && contacts_[i].Before(found[j]))) {
      ending_.push_back(std::move(contacts_[i++]));
    } else if (i == contacts_.size() || found[j].Before(contacts_[i])) {
      next.push_back(std::move(found[j++]));
    } else {
      Contact& kept = found[j++];
      kept.entered[0] = contacts_[i].entered[0];
      kept.entered[1] = contacts_[i].entered[1];
      ++i;
      next.push_back(std::move(kept));
    }
  }
  contacts_ = std::move(next);
}

bool PhysicsSystem::BothTakePart(const Contact& c) {
  const Collider* a = c.a.Get();
  const Collider* b = c.b.Get();
  return !c.ended && a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled();
}

void PhysicsSystem::DeliverEvents() {
  // Callbacks may destroy, disable or move anything and add colliders. Nothing here is resized
  // while they run (a destroyed collider only marks its contacts), every step goes by index and
  // re-reads the contact, and every collider is reached through a handle.
  for (size_t k = 0; k < ending_.size(); ++k)
    for (int side = 0; side < 2; ++side) {
      if (!ending_[k].entered[side]) continue;
      ending_[k].entered[side] = false;
      Collider* self = side == 0 ? ending_[k].a.Get() : ending_[k].b.Get();
      Collider* other = side == 0 ? ending_[k].b.Get() : ending_[k].a.Get();
      if (self && other) Deliver(Event::Exit, *self, *other);
    }
  ending_.clear();

  for (Event event : {Event::Enter, Event::Stay})
    for (size_t k = 0; k < contacts_.size(); ++k)
      for (int side = 0; side < 2; ++side) {
        Contact& c = contacts_[k];
        if (!BothTakePart(c)) break;
        const bool wanted = event == Event::Enter ? !c.entered[side] : c.entered[side];
        if (!wanted) continue;
        c.entered[side] = true;  // before the call: a destroy inside it owes this side an Exit
        Collider* self = side == 0 ? c.a.Get() : c.b.Get();
        Collider* other = side == 0 ? c.b.Get() : c.a.Get();
        Deliver(event, *self, *other);
      }
}

void PhysicsSystem::Deliver(Event event, Collider& self, Collider& other) {
  GameObject& g = self.gameObject();
  if (!g.IsAlive() || !g.activeInHierarchy()) return;
  // Like a message: every component, enabled or not, walked from a snapshot.
  std::vector<Ref<Component>> receivers;
  for (Component* c : g.GetComponents<Component>()) receivers.emplace_back(c);
  const Ref<Collider> selfRef(&self), otherRef(&other);
  for (auto& r : receivers) {
    Component* c = r.Get();
    if (!c) continue;
    if (!selfRef || !otherRef) return;
    switch (event) {
      case Event::Enter:
        c->OnTriggerEnter(other);
        break;
      case Event::Stay:
        c->OnTriggerStay(other);
        break;
      case Event::Exit:
        c->OnTriggerExit(other);
        break;
    }
  }
}

void PhysicsSystem::ColliderDestroyed(Collider& dying) {
  auto endContacts = [&dying](std::vector<Contact>& list) {
    for (size_t k = 0; k < list.size(); ++k) {
      if (list[k].ended) continue;
      const int side = list[k].a.Get() == &dying ? 0 : list[k].b.Get() == &dying ? 1 : -1;
      if (side < 0) continue;
      const bool otherEntered = list[k].entered[1 - side];
      list[k].ended = true;
      list[k].entered[0] = list[k].entered[1] = false;
      Collider* other = side == 0 ? list[k].b.Get() : list[k].a.Get();
      // A partner that is being removed as well hears nothing.
      if (otherEntered && other && !other->gameObject().IsDestroyRequested()) Deliver(Event::Exit, *other, dying);
    }
  };
  endContacts(contacts_);
  endContacts(ending_);
}

void PhysicsSystem::ObjectRemoved(GameObject& object) {
  // Its colliders have ended their contacts in OnDestroy; this drops anything left, silently.
  auto drop = [&object](std::vector<Contact>& list) {
    for (Contact& c : list) {
      const Collider* a = c.a.Get();
      const Collider* b = c.b.Get();
      if ((a && &a->gameObject() == &object) || (b && &b->gameObject() == &object)) {
        c.ended = true;
        c.entered[0] = c.entered[1] = false;
      }
    }
  };
  drop(contacts_);
  drop(ending_);
}

}  // namespace engine
