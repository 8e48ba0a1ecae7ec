#pragma once
#include "engine/core/Ref.h"
#include "game/enemies/formations/EnemyGroup.h"

namespace engine {
class GameObject;
}

namespace game {

// Ten enemies dropping from random points at the top straight at where the player was.
class EnemyGroup11 : public EnemyGroup {
 public:
  void Init() override;
  void Ready(int type) override;
  Enemy* CreateEnemy(int groupId) override;

  // The player found at Init (its transform is the aim); the hub's player when that one is gone.
  engine::Ref<engine::GameObject> refPlayerObject;

 protected:
  engine::Vector3 PlayerPosition() const;
};

}  // namespace game
