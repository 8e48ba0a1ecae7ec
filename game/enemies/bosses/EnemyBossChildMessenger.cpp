/*
 * Passes AddDamage and Stop messages from its own object on to the life controller of the part it
 * names, which is looked up once in Awake.
 */
#include "game/enemies/bosses/EnemyBossChildMessenger.h"

#include "engine/core/GameObject.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"

namespace game {

EnemyBossChildMessenger::EnemyBossChildMessenger() {
  On("AddDamage", &EnemyBossChildMessenger::AddDamage);
  On("Stop", &EnemyBossChildMessenger::Stop);
  On("SetInvalidFlag", &EnemyBossChildMessenger::SetInvalidFlag);
  On("SetAttackFlag", &EnemyBossChildMessenger::SetAttackFlag);
}

void EnemyBossChildMessenger::Awake() {
  if (engine::GameObject* part = partParentObject.Get())
    parentScript = part->GetComponent<EnemyBossChildLifeController>();
}

void EnemyBossChildMessenger::AddDamage(float damage) {
  // Both references are tested, so a hit is dropped when the part is gone or had no life
  // controller.
  if (partParentObject && parentScript) parentScript->AddDamage(damage);
}

void EnemyBossChildMessenger::Stop(float seconds) {
  if (partParentObject && parentScript) parentScript->Stop(seconds);
}

}  // namespace game
