/*
 * Gives components shortcuts to their owner and a table of message handlers, and ties behaviours
 * to the World. The shortcuts go straight through owner_, so it must be set before they are
 * called. Coroutines are run and stopped by the World, not by the behaviour.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }
bool Component::CompareTag(const std::string& tag) const { return owner_->tag == tag; }

void Component::SendMessage(const std::string& message, const Value& arg) { owner_->SendMessage(message, arg); }

// Registering the same message again replaces its earlier handler.
void Component::On(const std::string& message, Handler handler) { handlers_[message] = std::move(handler); }

const Component::Handler* Component::FindHandler(const std::string& message) const {
  auto it = handlers_.find(message);
  return it == handlers_.end() ? nullptr : &it->second;
}

std::string Component::TypeName() const { return engine::TypeName(typeid(*this)); }

void Behaviour::setEnabled(bool on) {
  // Setting the same value again sends no second notice to the World.
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag changes first, so the World sees the new state when it is told.
  if (World::Exists()) World::Get().BehaviourEnabledChanged(*this, on);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return World::Get().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopCoroutine(const RoutineHandle& handle) { World::Get().StopRoutine(handle); }
void Behaviour::StopAllCoroutines() { World::Get().StopRoutinesOf(*this); }

}  // namespace engine
