#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

class PlayerController;

// The component on the scene object "ItemGenerator": drops an item carrier every createWait
// seconds when the difficulty's chance allows, and picks what it carries from the ships' lives.
// Drops come at half the rate in robot form, pause once the colony has scrolled to its end until
// the boss comes, and stop for good when the boss has less than 15 s left. Stage 8 drops at most
// three items until the field has been cleared of enemies. Nothing drops (and the drop timer
// holds) while the boss entrance runs.
class ItemGenerator : public engine::Behaviour {
 public:
  static constexpr int LIMIT_NUM = 3;
  static constexpr const char* kColonyName = "Colony ";  // the name ends with a blank
  // The colony's z at the end of its scroll.
  static constexpr float COLONY_STOP_Z = -30000.0f;
  // Boss time left below which no more items come.
  static constexpr float ESCAPE_STOP_TIME = 15.0f;
  // A drop due within this many seconds still comes when the generator pauses or stops.
  static constexpr float DUE_SOON_TIME = 5.0f;
  // Carriers start this far inside the side edges and this far below the field's bottom.
  static constexpr float SIDE_RATIO = 0.85f;
  static constexpr float BOTTOM_OFFSET = 2.0f;
  static constexpr float DEFAULT_CREATE_WAIT = 20.0f;
  // The boss entrance waits for the field to be clear of items; none comes while it runs.
  static constexpr const char* kBossEntranceName = "BossAppearSequence(Clone)";

  void Awake() override;
  void Start() override;
  void Update() override;

  // Makes one carrier at a random side with the item the ships need.
  void CreateItem();

  // Chance in percent that a due drop comes, by difficulty (anything unknown always drops).
  static int GetChance(int level);
  // The item for these lives of ships 0..2 and a draw d of 0..99. In ship form (shipForm), an
  // option item for the ship in front (frontChild) becomes a life item.
  static int SelectItemType(const std::array<int, 3>& lives, int d, bool shipForm, int frontChild);

  float GetCreateTime() const { return createTime; }
  int GetLimitNum() const { return limitNum; }
  int GetStopColonyState() const { return stopColonyState; }
  int GetStopEscapeState() const { return stopEscapeState; }
  float GetLeft() const { return left; }
  float GetRight() const { return right; }
  float GetBottom() const { return bottom; }

  // --- scene data ---
  std::shared_ptr<engine::Prefab> itemBoxPrefab;
  // By Item::ITEM_TYPE.
  std::array<std::shared_ptr<engine::Prefab>, 4> itemPrefab;
  float createWait = DEFAULT_CREATE_WAIT;

 private:
  bool Roll() const;
  PlayerController* Controller();
  bool IsRobotForm();
  static bool IsEnemyLeft();
  // A drop due soon is made at once (this frame).
  void DropDueSoon();

  float createTime = 0;
  float left = 0;
  float right = 0;
  float bottom = 0;
  engine::Ref<PlayerController> refPlayerController;
  int level = 0;
  int limitNum = LIMIT_NUM;
  int stage = 0;
  int stopColonyState = 0;
  // The colony's object: a Ref, since the colony removes itself after its scroll-out.
  engine::Ref<engine::GameObject> refColonyObject;
  int stopEscapeState = 0;
};

}  // namespace game
