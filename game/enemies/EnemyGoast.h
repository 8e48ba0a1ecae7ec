#pragma once
#include "game/enemies/Enemy.h"

namespace game {

// The invisible leader of a snake formation: it wanders freely and never times out; the members
// follow its recorded track. Its death pays nothing.
class EnemyGoast : public Enemy {
 public:
  void Update() override;
  void DeathUpdate() override {}
  // Leader speed scaled by the difficulty's move factor.
  void SetVelocity(float speed);

  // Index into a track ring buffer `framesBack` frames before `nextRouteId`; never negative,
  // also after the buffer has wrapped.
  static int TrackIndex(int nextRouteId, int framesBack, int length);
};

}  // namespace game
