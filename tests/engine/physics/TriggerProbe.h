#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

// Writes every trigger callback it hears into a shared journal as "self:Enter other", and can
// run an action from inside a callback. Base is Component or Behaviour.
template <class Base>
class TriggerProbeOf : public Base {
 public:
  using Action = std::function<void(engine::Collider& other)>;
  explicit TriggerProbeOf(std::vector<std::string>* journal) : journal_(journal) {}

  Action onEnter, onStay, onExit;

  void OnTriggerEnter(engine::Collider& other) override { Hear("Enter", other, onEnter); }
  void OnTriggerStay(engine::Collider& other) override { Hear("Stay", other, onStay); }
  void OnTriggerExit(engine::Collider& other) override { Hear("Exit", other, onExit); }

 private:
  void Hear(const char* what, engine::Collider& other, const Action& action) {
    journal_->push_back(this->gameObject().name + ":" + what + " " + other.gameObject().name);
    if (action) {
      Action run = action;  // the action may remove this component
      run(other);
    }
  }
  std::vector<std::string>* journal_;
};

using TriggerProbe = TriggerProbeOf<engine::Component>;
using TriggerBehaviourProbe = TriggerProbeOf<engine::Behaviour>;
