/*
 * Turns enemy contacts and damage messages into life changes in the hub, and shows invulnerability
 * by blinking and by a separate layer. AddDamage starts that state on a hit, and Update follows
 * the hub's timer to keep or end it. The local flag isInvalid records which layer is meant to be
 * active.
 */
#include "game/player/PlayerLifeController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/RendererComponent.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"

namespace game {

namespace {
constexpr const char* kRobotBodyName = "body";
constexpr const char* kEnemyTag = "Enemy";
}  // namespace

PlayerLifeController::PlayerLifeController() {
  On("AddDamage", &PlayerLifeController::AddDamage);
  On("PlayerLifeControllerInit", &PlayerLifeController::PlayerLifeControllerInit);
}

void PlayerLifeController::Awake() {
  // The renderer may sit on the object itself or, failing that, on its child "body".
  refRenderer = gameObject().GetComponent<engine::RendererComponent>();
  if (!refRenderer) {
    if (engine::Transform* body = transform().Find(kRobotBodyName))
      refRenderer = body->gameObject().GetComponent<engine::RendererComponent>();
  }
  if (!refRenderer)
    engine::Debug::LogWarning("PlayerLifeController: \"" + gameObject().name + "\" has no renderer to blink");
}

void PlayerLifeController::Update() {
  if (GameManager::IsPlayerInvalidTime()) {
    // The layer changes only on entry, while the blink below flips the renderer every frame.
    if (!isInvalid) {
      isInvalid = true;
      SetLayer(kLayerInvalid);
    }
    if (engine::RendererComponent* renderer = refRenderer.Get()) renderer->setEnabled(!renderer->enabled());
  } else if (isInvalid) {
    isInvalid = false;
    // Blinking may stop on a hidden frame, so the renderer is switched on explicitly.
    SetRendererVisible(true);
    SetLayer(kLayerNormal);
  }
}

void PlayerLifeController::OnTriggerEnter(engine::Collider& other) { TouchEnemy(other); }

void PlayerLifeController::OnTriggerStay(engine::Collider& other) { TouchEnemy(other); }

void PlayerLifeController::TouchEnemy(engine::Collider& other) {
  // Contacts reach switched-off components too; only the object in front can be hit.
  if (!enabled()) return;
  if (other.gameObject().CompareTag(kEnemyTag)) AddDamage(-1);
}

void PlayerLifeController::AddDamage(int damage) {
  // A life of zero is final here: healing cannot revive the player.
  if (GameManager::GetPlayerLife(playerType) <= 0) return;
  if (damage >= 0) {
    // Healing counts during the invulnerability too; the hub caps the life.
    GameManager::AddPlayerLife(playerType, damage);
    return;
  }
  if (isInvalid || GameManager::IsPlayerInvalidTime()) return;
  GameManager::AddPlayerLife(playerType, damage);
  // Set at once, so further contacts before the next Update cost no more life.
  isInvalid = true;
  SetLayer(kLayerInvalid);
  MySound::Play(MySound::SE_EXPLOSION_BOSS_JIKI, MySound::ONCE);
}

void PlayerLifeController::PlayerLifeControllerInit() {
  SetRendererVisible(true);
  // Takes the state from the hub, so a running invulnerability carries over.
  isInvalid = GameManager::IsPlayerInvalidTime();
  SetLayer(isInvalid ? kLayerInvalid : kLayerNormal);
}

void PlayerLifeController::SetRendererVisible(bool visible) {
  if (engine::RendererComponent* renderer = refRenderer.Get()) renderer->setEnabled(visible);
}

void PlayerLifeController::SetLayer(const char* name) {
  const int layer = engine::LayerMask::NameToLayer(name);
  // A negative result means an unknown name and must not reach the object.
  if (layer < 0) {
    reportedLayer.Error(std::string("PlayerLifeController: no layer \"") + name + "\"; the layer stays");
    return;
  }
  gameObject().layer = layer;
}

}  // namespace game
