/*
 * Moves a formation's leader until its death delay has passed, scales its speed by level, and
 * finds places in a recorded track.
 */
#include "game/enemies/EnemyGoast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"

namespace game {

void EnemyGoast::Update() {
  time += engine::Time::deltaTime();
  if (!isDeath) {
    isScreenOutFunc = nullptr;
    MoveUpdate();
  } else if (time > deathTime) {
    engine::Destroy(&gameObject());
  }
}

void EnemyGoast::SetVelocity(float speed) {
  if (readRankTable.empty()) BuildTables();
  const float factor = readRankTable[RATIO_MENU::MOVE_VELOCITY][static_cast<size_t>(Level())];
  moveVelocity = factor * speed;
  nowVelocity = moveVelocity;
}

int EnemyGoast::TrackIndex(int nextRouteId, int framesBack, int length) {
  if (length <= 0) return 0;
  // The remainder keeps the sign of a negative difference: 3 - 5 with length 10 gives -2, which
  // becomes 8.
  const int index = (nextRouteId - framesBack) % length;
  return index < 0 ? index + length : index;
}

}  // namespace game
