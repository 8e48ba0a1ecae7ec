#pragma once

#include "engine/core/Ref.h"
#include "game/player/AttackBase.h"

namespace engine {
class GameObject;
}

namespace game {

// One beam of the thunder laser: hurts every enemy that stays in it, every fifth frame. It goes
// when its holder goes, however the holder was removed.
class ThunderLaser02 : public AttackBase {
 public:
  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  // The holder that made it; set by the holder.
  engine::Ref<engine::GameObject> refHolder;
};

}  // namespace game
