/*
 * Polls the listed parts on each update and, once none of them exists any more, spawns the
 * optional explosion at its own place and destroys its own object.
 */
#include "game/enemies/bosses/EnemyBossChildAutoDestroy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace game {

EnemyBossChildAutoDestroy::EnemyBossChildAutoDestroy() {
  On("SetInvalidFlag", &EnemyBossChildAutoDestroy::SetInvalidFlag);
  On("SetAttackFlag", &EnemyBossChildAutoDestroy::SetAttackFlag);
}

void EnemyBossChildAutoDestroy::Update() {
  if (partObject.empty()) {
    emptyListLog_.Warning("EnemyBossChildAutoDestroy: " + gameObject().name + " lists no part to wait for");
    return;
  }
  // One live reference is enough to keep waiting, while an entry that refers to nothing counts as
  // gone.
  if (std::any_of(partObject.begin(), partObject.end(),
                  [](const engine::Ref<engine::GameObject>& part) { return static_cast<bool>(part); }))
    return;
  if (explosionPrefab) engine::Instantiate(*explosionPrefab, transform().position(), transform().rotation());
  engine::Destroy(&gameObject());
}

}  // namespace game
