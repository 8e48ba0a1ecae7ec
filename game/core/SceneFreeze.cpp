/*
 * Switches scripts off and later on again, with a list of handles as the record of what to
 * restore. FreezeScene must switch off first and enable its chosen scripts afterwards, because
 * SwitchOffScripts makes no exceptions. The chosen ones stay in the list, so Thaw enables them too
 * unless Release took them out.
 */
#include "game/core/SceneFreeze.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void SceneFreeze::FreezeScene(engine::GameObject& owner, const std::vector<std::string>& uiRoots,
                              const std::vector<std::string>& keepRunning) {
  SwitchOffScripts(true);
  EnableFirstScript(&owner);
  for (const std::string& name : keepRunning) EnableFirstScript(engine::GameObject::FindIncludingInactive(name));
  for (const std::string& root : uiRoots) PamePauseOff(root);
}

void SceneFreeze::SwitchOffScripts(bool stopTime) {
  // The scale is saved once per freeze: a second call would save 0, and Thaw would leave the clock
  // stopped.
  if (stopTime && !stoppedTime) {
    timeScale = engine::Time::timeScale();
    engine::Time::setTimeScale(0);
    stoppedTime = true;
  }
  for (engine::Behaviour* behaviour : engine::FindObjectsOfType<engine::Behaviour>()) {
    // Scripts that were already off are not recorded, so the thaw does not wake them.
    if (!behaviour->IsScript() || !behaviour->enabled()) continue;
    behaviour->setEnabled(false);
    refActiveMonoScript.emplace_back(behaviour);
  }
  frozen = true;
}

void SceneFreeze::Thaw() {
  if (stoppedTime) {
    engine::Time::setTimeScale(timeScale);
    stoppedTime = false;
  }
  // Taken out first: an OnEnable may freeze again and fill the list anew.
  std::vector<engine::Ref<engine::Behaviour>> switchedOff;
  switchedOff.swap(refActiveMonoScript);
  frozen = false;
  for (const engine::Ref<engine::Behaviour>& script : switchedOff)
    if (engine::Behaviour* behaviour = script.Get()) behaviour->setEnabled(true);
}

void SceneFreeze::Release(const engine::Behaviour* script) {
  // Needed because dead handles yield null too, and a null argument would match them.
  if (!script) return;
  std::erase_if(refActiveMonoScript, [script](const engine::Ref<engine::Behaviour>& r) { return r.Get() == script; });
}

engine::Behaviour* SceneFreeze::FirstScript(const engine::GameObject& object) {
  for (const auto& component : object.components()) {
    if (!component->IsBehaviour()) continue;
    auto* behaviour = static_cast<engine::Behaviour*>(component.get());
    if (behaviour->IsScript()) return behaviour;
  }
  return nullptr;
}

void SceneFreeze::EnableFirstScript(engine::GameObject* object) {
  if (!object) return;
  if (engine::Behaviour* script = FirstScript(*object)) script->setEnabled(true);
}

void SceneFreeze::PamePauseOff(engine::GameObject* root) {
  if (!root) return;
  // Handles, not the live list: an OnEnable may change the tree under us.
  std::vector<engine::Ref<engine::GameObject>> children;
  for (engine::Transform* child : root->transform().children()) children.emplace_back(&child->gameObject());
  // A child destroyed by an earlier sibling's OnEnable yields null here and is skipped.
  for (const auto& child : children) PamePauseOff(child.Get());
  EnableFirstScript(root);
}

void SceneFreeze::PamePauseOff(const std::string& rootName) {
  PamePauseOff(engine::GameObject::FindIncludingInactive(rootName));
}

}  // namespace game
