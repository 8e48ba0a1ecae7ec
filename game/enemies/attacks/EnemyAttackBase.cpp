#include "game/enemies/attacks/EnemyAttackBase.h"

#include "engine/core/GameObject.h"

namespace game {

EnemyAttackBase::EnemyAttackBase() {
  attackPoint = 1.0f;
  On("AddDamage", &EnemyAttackBase::OnAddDamage);
}

engine::GameObject* EnemyAttackBase::AddDamage(float) {
  engine::Destroy(&gameObject());
  return nullptr;
}

void EnemyAttackBase::OnAddDamage(const engine::Value& amount) {
  // A shot already going does not explode twice when several hits arrive in one frame.
  if (gameObject().IsDestroyRequested()) return;
  AddDamage(amount.AsFloat());
}

}  // namespace game
