/*
 * Aims each enemy at the player's position at the moment it spawns. Init reserves a two-point
 * route without filling it, and CreateEnemy rewrites both points for every enemy, so a later spawn
 * gets a new entry and a new aim.
 */
#include "game/enemies/formations/EnemyGroup11.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/enemies/Enemy.h"

namespace game {

void EnemyGroup11::Init() {
  AllocateGroups({0.0f}, {2});
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  refPlayerObject = player;
}

void EnemyGroup11::Ready(int type) { StartRun(type, {10}); }

// Falls back from the player found at Init to the manager's player, then to the origin, so a spawn
// still has an aim.
engine::Vector3 EnemyGroup11::PlayerPosition() const {
  if (engine::GameObject* player = refPlayerObject.Get()) return player->transform().position();
  if (engine::Transform* t = GameManager::GetPlayerTransform()) return t->position();
  engine::Debug::LogWarning("EnemyGroup11: no player; aiming at the screen centre");
  return {0, 0, 0};
}

Enemy* EnemyGroup11::CreateEnemy(int groupId) {
  Route& r = route[static_cast<size_t>(groupId)];
  r[0] = {engine::Random::Range(Hit::screenLeft, Hit::screenRight), 0.0f, Hit::screenTop + 1.0f};
  const engine::Vector3 player = PlayerPosition();
  // std::clamp needs its lower bound first, so min and max order the two edges whatever their
  // signs.
  const float left = std::min(0.9f * Hit::screenLeft, 0.9f * Hit::screenRight);
  const float right = std::max(0.9f * Hit::screenLeft, 0.9f * Hit::screenRight);
  r[1] = {std::clamp(player.x, left, right), 0.0f, std::min(player.z, 0.9f * Hit::screenTop)};
  return CreateEnemyLinearSpeed(Enemy::MOVE_PATTERN::LINEAR_NO_AJUST, r, {engine::Random::Range(1.0f, 2.0f)});
}

}  // namespace game
