/*
 * Moves a released item down the screen and gives its benefit to the player on contact. Hold turns
 * off the behaviour and its colliders; switching the behaviour on again runs OnEnable, which
 * restores the colliders and, the first time, sets layer and drift. Update then moves the item and
 * destroys it once it is off screen, while OnTriggerEnter leads to PickUp, which clears isUse and
 * ends the item.
 */
#include "game/items/Item.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MySound.h"
#include "game/player/PlayerController.h"

namespace game {

void Item::Awake() {
  refTransform = &transform();
  isUse = true;
  velocity = INIT_VELOCITY;
}

void Item::OnEnable() {
  SetCollidersEnabled(true);
  if (released) return;
  released = true;
  const int layer = engine::LayerMask::NameToLayer(kLayerName);
  if (layer >= 0) {
    gameObject().layer = layer;
  } else {
    warnedLayer.Warning("Item: no layer \"" + std::string(kLayerName) + "\"; the item keeps its layer");
  }
  // The side is chosen once: x = -4 gives +3, x = 0 or 4 gives -3. Update does not look at the
  // sign again, so the item may drift across the centre line.
  xVelocity = refTransform->position().x < 0 ? X_VELOCITY : -X_VELOCITY;
}

void Item::Hold() {
  setEnabled(false);
  SetCollidersEnabled(false);
}

void Item::Update() {
  if (engine::Time::timeScale() == 0 || !isUse) return;
  const float dt = engine::Time::deltaTime();
  // Grows per frame, not per second: from 3.0 the speed reaches about 8.5 after 60 frames.
  velocity *= accel;
  engine::Vector3 position = refTransform->position();
  position.z -= dt * velocity;
  position.x += dt * xVelocity;
  refTransform->setPosition(position);

  timer += dt;
  if (timer < SCREEN_OUT_CHECK_TIME) return;
  timer = 0;
  if (Hit::HitScreenOutSurplus(position)) engine::Destroy(&gameObject());
}

void Item::OnTriggerEnter(engine::Collider& other) {
  // Contacts reach switched-off behaviours too; a carried item cannot be taken.
  if (!isUse || !enabled()) return;
  engine::GameObject& ship = other.gameObject();
  if (!ship.CompareTag(kPlayerTag)) return;
  PickUp(ship);
}

void Item::PickUp(engine::GameObject& ship) {
  MySound::Play(MySound::SE_POWER_UP, MySound::CREATE_ONCE);
  PlayerController* controller = GameManager::GetPlayerController();
  if (itemType == ITEM_TYPE::LIFE00) {
    ship.SendMessage("AddDamage", 1);
  } else if (controller) {
    // The controller logs an item number it cannot use.
    controller->EarnItem(itemType);
  } else {
    engine::Debug::LogWarning("Item: no player controller to take item " + std::to_string(itemType));
  }
  // Cleared before the destroy request, so a further contact fails the test in OnTriggerEnter and
  // the item is not given twice.
  isUse = false;
  if (effectItemGetPrefab) {
    const engine::Vector3 at = controller ? controller->GetPosition() : refTransform->position();
    engine::Instantiate(effectItemGetPrefab, at, engine::kIdentityRotation);
  }
  engine::Destroy(&gameObject());
}

void Item::SetCollidersEnabled(bool on) {
  for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) collider->setEnabled(on);
}

}  // namespace game
