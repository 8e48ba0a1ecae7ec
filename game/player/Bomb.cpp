/*
 * Does its whole job in InitEachClass, which AttackBase calls from Awake, and ends by destroying
 * its own object. Damage goes straight to the enemies by message, so the throttle and the contact
 * handlers of the base take no part.
 */
#include "game/player/Bomb.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/MyMath.h"

namespace game {
namespace {
// An enemy on its way out, or part of one: an enemy shot's target goes with the shot just cleared.
bool IsGoing(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().IsDestroyRequested()) return true;
  return false;
}
}  // namespace

void Bomb::InitEachClass() {
  hitSound = MySound::SE_HIT_VALCAN;
  attackPoint = GameManager::GetGameLevel() <= 1 ? POWER_EASY : POWER;
  waitAttackFrame = 1;

  // Shots go first, so that IsGoing can already see the requests and skip targets attached to
  // them.
  for (engine::GameObject* shot : engine::GameObject::FindGameObjectsWithTag("AttackEnemy")) engine::Destroy(shot);

  bool hit = false;
  for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    if (IsGoing(*enemy) || !enemy->GetComponent<engine::Collider>()) continue;
    enemy->SendMessage("AddDamage", engine::Value(attackPoint));
    hit = true;
  }
  // One sound serves the whole blast, and none plays when no enemy was hit.
  if (hit) MySound::Play(hitSound, MySound::ONCE);

  if (const auto effect = engine::Resources::Load<engine::Prefab>(EFFECT_PATH)) {
    engine::Instantiate(*effect, ScreenCentreOnField(), engine::kIdentityRotation);
  } else {
    engine::Debug::LogWarning(std::string("Bomb: no \"") + EFFECT_PATH + "\"; the blast is not shown");
  }
  engine::Destroy(&gameObject());
}

engine::Vector3 Bomb::ScreenCentreOnField() {
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the blast appears at the world origin.
  if (!camera) return engine::Vector3(0);
  return MyMath::ScreenToField(*camera, camera->pixelWidth() / 2.0f, camera->pixelHeight() / 2.0f);
}

}  // namespace game
