#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/enemies/formations/EnemyGroup.h"

namespace game {

// A snake: an invisible leader wanders freely and ten to twelve members follow its recorded
// track, each 20 frames behind the one before.
class EnemyGroup15 : public EnemyGroup {
 public:
  static constexpr int FRAME_INTERVAL = 20;
  // Leader speed factor of each small-enemy type.
  static constexpr int kLeaderSpeed[10] = {19, 18, 14, 20, 23, 15, 22, 17, 21, 16};

  void Init() override;
  void Ready(int type) override;
  bool Update() override;
  Enemy* CreateEnemy(int groupId) override;

  engine::GameObject* GetLeader() const { return refGoastObject.Get(); }
  const Route& GetTrack() const { return route[0]; }
  bool IsOneLoop() const { return isOneLoop; }
  int GetFrameCount() const { return frameCount; }
  const std::vector<engine::Ref<Enemy>>& GetMembers(int group) const {
    return refEnemyScripts[static_cast<size_t>(group)];
  }

 protected:
  // Sub-groups (snakes) and how a run's members are split among them.
  virtual int SnakeNum() const { return 1; }
  virtual int MembersPerSnake(int extra) const { return 10 + extra; }
  // The member's follow state: 1 follows the track, 2 follows it mirrored.
  virtual int MemberState(int group) const { return group + 1; }

  engine::Ref<engine::GameObject> refGoastObject;
  std::vector<std::vector<engine::Ref<engine::GameObject>>> refEnemyObjects;
  std::vector<std::vector<engine::Ref<Enemy>>> refEnemyScripts;
  std::vector<int> createNumbers;
  int frameCount = 0;
  int nextRouteId = 0;
  float changeTime = 0.9f;
  float changeAngle = 6.0f;
  engine::Vector3 appearPosition{0.0f};
  bool isOneLoop = false;
};

}  // namespace game
