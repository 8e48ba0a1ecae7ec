/*
 * Holds a part's hit points, its shield and the on/off state of its weapon mounts. EachAwake
 * shields the part and puts the mounts to sleep, a SetInvalidFlag message with false wakes them
 * and lets damage through, and the hit that uses up hitPoint runs DeathUpdate. isInvalid and
 * isDeath gate that path, so a hit before the opening or after death changes nothing.
 */
#include "game/enemies/bosses/EnemyBossChildLifeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "game/core/MySound.h"
#include "game/core/SceneFreeze.h"
#include "game/core/Score.h"
#include "game/enemies/bosses/EnemyBossChildMessenger.h"

namespace game {

namespace {

void SetActiveWithChildren(engine::GameObject& object, bool active) {
  for (engine::Transform* child : object.transform().children()) SetActiveWithChildren(child->gameObject(), active);
  object.SetActive(active);
}

// Children first, then the object itself.
void ExplodeEnemyPieces(engine::Transform& trans, const engine::Prefab& explosion, int enemyLayer) {
  // The layer test below filters only the explosion, not the descent: children of a piece on
  // another layer are still visited.
  for (engine::Transform* child : trans.children()) ExplodeEnemyPieces(*child, explosion, enemyLayer);
  if (trans.gameObject().layer == enemyLayer) engine::Instantiate(explosion, trans.position(), trans.rotation());
}

}  // namespace

EnemyBossChildLifeController::EnemyBossChildLifeController() {
  attackNum = 1;
  On("SetInvalidFlag", &EnemyBossChildLifeController::SetInvalidFlag);
  On("SetAttackFlag", &EnemyBossChildLifeController::SetAttackFlag);
  On("AddDamage", &EnemyBossChildLifeController::AddDamage);
  On("Stop", &EnemyBossChildLifeController::Stop);
}

void EnemyBossChildLifeController::SetParameter() { SetBossParameter(); }

void EnemyBossChildLifeController::EachAwake() {
  isInvalid = true;
  for (const auto& mount : attackObject) {
    engine::GameObject* object = mount.Get();
    if (!object) continue;
    // The script is disabled before its objects go inactive; SetInvalidFlag undoes this in the
    // reverse order, objects first and script last.
    if (engine::Behaviour* script = SceneFreeze::FirstScript(*object)) script->setEnabled(false);
    SetActiveWithChildren(*object, false);
  }
}

void EnemyBossChildLifeController::SetInvalidFlag(bool flag) {
  isInvalid = flag;
  // Shielding an open part again only blocks damage, and mounts already switched on stay on.
  if (flag) return;
  for (const auto& mount : attackObject) {
    engine::GameObject* object = mount.Get();
    if (!object) continue;
    SetActiveWithChildren(*object, true);
    if (engine::Behaviour* script = SceneFreeze::FirstScript(*object)) script->setEnabled(true);
  }
}

void EnemyBossChildLifeController::Stop(float seconds) {
  for (const auto& mount : attackObject)
    if (engine::GameObject* object = mount.Get()) object->SendMessage("Stop", seconds);
}

void EnemyBossChildLifeController::AddDamage(float damage) {
  if (isDeath || isInvalid || !enabled()) return;
  StartHitFlash();
  hitPoint -= damage;
  // Reaching exactly zero kills: with 3 hit points, hits of 2 and 1 leave 1 and then 0, which ends
  // the part.
  if (hitPoint <= 0.0f) DeathUpdate();
}

void EnemyBossChildLifeController::DeathUpdate() {
  if (isDeath) return;
  Score::AddScore(SCORE_BOSS_PART);
  if (deathExplosionPrefab)
    ExplodeEnemyPieces(transform(), *deathExplosionPrefab, engine::LayerMask::NameToLayer("Enemy"));
  MySound::Play(MySound::SE_EXPLOSION_BOSS_CHILD, MySound::CREATE_ONCE);
  // From here a further hit or a second call returns early, so score, sound and explosions come
  // once.
  isDeath = true;
  // Mounts and relays may hang elsewhere in the boss; they go with the part all the same.
  for (const auto& mount : attackObject) engine::Destroy(mount.Get());
  for (EnemyBossChildMessenger* relay :
       transform().root()->gameObject().GetComponentsInChildren<EnemyBossChildMessenger>(true))
    if (relay->partParentObject == &gameObject()) engine::Destroy(&relay->gameObject());
  engine::Destroy(&gameObject());
}

}  // namespace game
