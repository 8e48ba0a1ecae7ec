#include "game/player/PlayerChangeFormation.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/RendererComponent.h"
#include "game/core/EnumFade.h"
#include "game/core/FadePrefab.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
constexpr float kFlashTime = 0.1f;

// The six child objects of the player: the controller's, or the player's own children.
std::vector<engine::GameObject*> PlayerChildren(engine::GameObject& player) {
  std::vector<engine::GameObject*> children;
  if (const PlayerController* controller = player.GetComponent<PlayerController>()) {
    for (int i = 0; i < PlayerController::CHILD::MAX; ++i)
      if (engine::GameObject* child = controller->GetChildObject(i)) children.push_back(child);
    return children;
  }
  for (engine::Transform* child : player.transform().children()) children.push_back(&child->gameObject());
  return children;
}
}  // namespace

void PlayerChangeFormation::Set(engine::GameObject* player, const std::array<int, 3>& order,
                                const std::array<engine::Vector3, 3>& position) {
  if (isSet) {
    engine::Debug::LogWarning("PlayerChangeFormation: already running; a second Set is ignored");
    return;
  }
  isSet = true;
  shipOrder = order;
  shipPosition = position;
  shipNum = 3;

  for (int i = 0; i < 3; ++i) {
    const std::string path = kShipTemplateFolder + std::to_string(order[i]);
    engine::GameObject* copy = nullptr;
    if (engine::Resources::Has<engine::Prefab>(path))
      copy = engine::Instantiate(engine::Resources::Load<engine::Prefab>(path), position[i], engine::kIdentityRotation);
    else
      engine::Debug::LogError("PlayerChangeFormation: no ship template \"" + path + "\"");
    ship[i] = copy;
    if (GameManager::GetPlayerLife(order[i]) <= 0) {
      if (copy) copy->SetActive(false);
      --shipNum;
    }
  }

  // The living ships lead the slots: each takes the place of the slot before it, the old lead
  // the last place.
  for (int b = 0; b < shipNum; ++b) {
    targetPosition[b] = position[(b - 1 + shipNum) % shipNum];
    diffVector[b] = (targetPosition[b] - position[b]) / static_cast<float>(CHANGE_FRAME);
  }

  if (!player) {
    engine::Debug::LogError("PlayerChangeFormation: no player object; nothing is hidden");
    return;
  }
  // What is switched off: the player's and its active children's scripts, the active children's
  // colliders, and their renderers and their first children's renderers.
  std::set<const engine::GameObject*> scripted{player};
  std::set<const engine::GameObject*> drawn;
  std::set<const engine::GameObject*> colliding;
  for (engine::GameObject* child : PlayerChildren(*player)) {
    if (!child->activeSelf()) continue;
    playerObject.push_back(child);
    scripted.insert(child);
    colliding.insert(child);
    drawn.insert(child);
    if (child->transform().childCount() > 0) drawn.insert(&child->transform().GetChild(0)->gameObject());
  }
  switched.SwitchOff(*player, [&](const engine::Component& component) {
    const engine::GameObject* owner = &component.gameObject();
    if (component.IsBehaviour()) return scripted.count(owner) > 0;
    if (dynamic_cast<const engine::RendererComponent*>(&component)) return drawn.count(owner) > 0;
    if (dynamic_cast<const engine::Collider*>(&component)) return colliding.count(owner) > 0;
    return false;
  });
}

void PlayerChangeFormation::Update() {
  if (finished) return;
  if (!isSet) {
    // Made without Set nothing would ever end it, and the controller waits for it to go.
    engine::Debug::LogError("PlayerChangeFormation: started without Set; removed");
    Finish();
    return;
  }
  for (int b = 0; b < shipNum; ++b)
    if (engine::GameObject* copy = ship[b].Get())
      copy->transform().setPosition(copy->transform().position() + diffVector[b]);
  ++frame;
  if (frame >= CHANGE_FRAME) {
    // The tenth step brings the copies onto their targets.
    for (int b = 0; b < shipNum; ++b)
      if (engine::GameObject* copy = ship[b].Get()) copy->transform().setPosition(targetPosition[b]);
    RequestChangeEffect();
    Finish();
  }
}

void PlayerChangeFormation::OnDestroy() {
  // Removed early (scene end, a sequence clearing the field): the player must not stay hidden.
  if (!finished) {
    switched.Restore();
    for (auto& copy : ship)
      if (copy) engine::Destroy(copy.Get());
  }
}

void PlayerChangeFormation::RequestChangeEffect() {
  std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(FadePrefab::kTemplateName);
  engine::GameObject* flash = engine::Instantiate(prefab);
  FadePrefab* fade = flash ? flash->GetComponent<FadePrefab>() : nullptr;
  if (!fade) {
    engine::Debug::LogWarning("PlayerChangeFormation: no \"FadePrefab\"; the change has no flash");
    if (flash) engine::Destroy(flash);
    return;
  }
  fade->SetFadeColor(1, 1, 1);
  fade->FadeRequest(EnumFade::FADE_IN, kFlashTime);
}

engine::GameObject* PlayerChangeFormation::GetShipCopy(int slot) const {
  return slot >= 0 && slot < 3 ? ship[slot].Get() : nullptr;
}

engine::Vector3 PlayerChangeFormation::GetTargetPosition(int slot) const {
  return slot >= 0 && slot < 3 ? targetPosition[slot] : engine::Vector3(0.0f);
}

void PlayerChangeFormation::Finish() {
  finished = true;
  switched.Restore();
  playerObject.clear();
  for (auto& copy : ship)
    if (copy) engine::Destroy(copy.Get());
  engine::Destroy(&gameObject());
}

}  // namespace game
