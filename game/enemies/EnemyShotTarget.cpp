/*
 * Passes the AddDamage message received by a child object on to the attack component of its
 * parent.
 */
#include "game/enemies/EnemyShotTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/attacks/EnemyAttackBase.h"

namespace game {

EnemyShotTarget::EnemyShotTarget() { On("AddDamage", &EnemyShotTarget::OnAddDamage); }

void EnemyShotTarget::OnAddDamage(float damage) {
  engine::Transform* parent = transform().parent();
  // Damage is dropped once the parent is due for destruction.
  if (!parent || parent->gameObject().IsDestroyRequested()) return;
  if (EnemyAttackBase* shot = parent->gameObject().GetComponent<EnemyAttackBase>()) shot->AddDamage(damage);
}

}  // namespace game
