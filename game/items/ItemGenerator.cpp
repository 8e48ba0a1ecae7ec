/*
 * Counts down to the next item drop and sends a carrier up from below the field. Update passes
 * three gates in order (boss entrance, colony pause, boss time), runs the timer down and, when a
 * drop is due, rolls the chance before CreateItem picks an item and hands its template to a new
 * ItemBox. Both stop states only move forward, from 0 to 1 to 2, so the pause and the final stop
 * each happen once per generator.
 */
#include "game/items/ItemGenerator.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/MyMath.h"
#include "game/items/Item.h"
#include "game/items/ItemBox.h"
#include "game/player/PlayerController.h"

namespace game {

void ItemGenerator::Awake() {
  // The negated test also catches NaN, for which a comparison with > is false.
  if (!(createWait > 0) || !std::isfinite(createWait)) {
    // A wait of 0 or less would drop a carrier every frame.
    engine::Debug::LogWarning("ItemGenerator: bad createWait " + std::to_string(createWait) + "; using " +
                              std::to_string(DEFAULT_CREATE_WAIT));
    createWait = DEFAULT_CREATE_WAIT;
  }
  createTime = createWait;
  left = SIDE_RATIO * MyMath::GetScreenLeftOfWorld();
  right = SIDE_RATIO * MyMath::GetScreenRightOfWorld();
  bottom = MyMath::GetScreenBottomOfWorld() - BOTTOM_OFFSET;
  level = GameManager::GetGameLevel();
  limitNum = LIMIT_NUM;
  stage = GameManager::GetStageNumber();
  refColonyObject = engine::GameObject::Find(kColonyName);
  if (!refColonyObject)
    engine::Debug::LogWarning("ItemGenerator: no \"" + std::string(kColonyName) +
                              "\" object; items do not pause at the colony's end");
}

void ItemGenerator::Start() { refPlayerController = GameManager::GetPlayerController(); }

void ItemGenerator::Update() {
  // An item released now would keep the entrance waiting, and the boss time runs meanwhile.
  if (engine::GameObject::Find(kBossEntranceName)) return;
  // The colony has scrolled to its end: no drops until the boss comes.
  if (stopColonyState == 1) {
    // The frame that sees the boss flag still returns, so the timer resumes on the next one.
    if (GameManager::IsBossAppearFlag()) stopColonyState = 2;
    return;
  }
  if (stopColonyState == 0) {
    engine::GameObject* colony = refColonyObject.Get();
    if (colony && colony->transform().position().z <= COLONY_STOP_Z) {
      stopColonyState = 1;
      // This frame still runs on below: a timer set to 0 goes negative once a positive dt is taken
      // off, so the roll happens now, before the pause takes hold on the next frame.
      DropDueSoon();
    }
  }

  // Too little boss time left: no more drops.
  if (stopEscapeState == 2) return;
  if (stopEscapeState == 1) {
    if (GameManager::GetBossTimer() < ESCAPE_STOP_TIME) {
      stopEscapeState = 2;
      DropDueSoon();
    }
  } else if (GameManager::IsBossAppearFlag()) {
    stopEscapeState = 1;
  }

  const float dt = engine::Time::deltaTime();
  // In robot form a wait of 20 s lasts 40 s. Without a controller the timer runs at the full rate.
  createTime -= IsRobotForm() ? dt * 0.5f : dt;

  if (stage == GameManager::STAGE_NUMBER::STAGE_8 && !GameManager::IsBossAppearFlag()) {
    if (createTime < 0) {
      if (Roll() && limitNum > 0) {
        CreateItem();
        --limitNum;
      }
      // The full wait starts again even when the roll failed or the quota was spent.
      createTime = createWait;
    }
    // The quota refills only after it is used up: with one of three left, a cleared field changes
    // nothing.
    if (limitNum <= 0 && !IsEnemyLeft()) limitNum = LIMIT_NUM;
    return;
  }
  if (createTime < 0) {
    if (Roll()) CreateItem();
    createTime = createWait;
  }
}

void ItemGenerator::DropDueSoon() {
  // A timer at 4.2 becomes 0; one at 5.0 or 12 stays as it is.
  if (createTime < DUE_SOON_TIME) createTime = 0;
}

void ItemGenerator::CreateItem() {
  const float x = engine::Random::Range(0, 2) == 1 ? right : left;
  if (!itemBoxPrefab) {
    engine::Debug::LogWarning("ItemGenerator: no carrier template; no item comes");
    return;
  }

  std::array<int, 3> lives{};
  for (int ship = 0; ship < 3; ++ship) lives[ship] = GameManager::GetPlayerLife(ship);
  const int d = engine::Random::Range(0, 100);
  const PlayerController* controller = Controller();
  const bool shipForm = controller && controller->GetState() == PlayerController::STATE::SHIP;
  const int item = SelectItemType(lives, d, shipForm, controller ? controller->GetMainType() : -1);

  engine::GameObject* carrier =
      engine::Instantiate(*itemBoxPrefab, engine::Vector3(x, 0, bottom), engine::kIdentityRotation);
  ItemBox* box = carrier ? carrier->GetComponent<ItemBox>() : nullptr;
  if (!box) {
    engine::Debug::LogError("ItemGenerator: carrier template \"" + itemBoxPrefab->name() + "\" has no ItemBox");
    if (carrier) engine::Destroy(carrier);
    return;
  }
  // The item number, 0 to 3, is the index into the four templates. An empty entry is passed on as
  // it is: SetItem warns and the carrier flies without an item.
  box->SetItem(itemPrefab[static_cast<size_t>(item)]);
}

int ItemGenerator::GetChance(int level) {
  switch (level) {
    case GameManager::GAME_LEVEL::VERY_EASY:
      return 100;
    case GameManager::GAME_LEVEL::EASY:
      return 75;
    case GameManager::GAME_LEVEL::NORMAL:
      return 55;
    case GameManager::GAME_LEVEL::HARD:
      return 45;
    case GameManager::GAME_LEVEL::VERY_HARD:
      return 35;
    default:
      return 100;
  }
}

// The number of living ships sets how many of the 100 draws may give an option item: 65 with one
// alive, 40 with two, none with three or zero. The same d then picks where the search for a lost
// ship starts. Lives {2, 0, 1} and d = 12, ship 1 not in front: two are alive, 12 is below 40, 12
// % 3 = 0 is a living ship, the next one, ship 1, is lost, so OPTION01 comes. With d = 40 it is
// LIFE00.
int ItemGenerator::SelectItemType(const std::array<int, 3>& lives, int d, bool shipForm, int frontChild) {
  int alive = 0;
  for (int life : lives)
    if (life > 0) ++alive;
  const int threshold = alive == 1 ? 65 : alive == 2 ? 40 : 0;
  if (d < 0 || d >= threshold) return Item::ITEM_TYPE::LIFE00;
  // One or two ships alive means at least one is lost, and three steps with the wrap by % 3 visit
  // them all.
  for (int step = 0; step < 3; ++step) {
    const int ship = (d + step) % 3;
    if (lives[static_cast<size_t>(ship)] > 0) continue;
    // The ship in front is there already: it gets a life point instead.
    if (shipForm && ship == frontChild) return Item::ITEM_TYPE::LIFE00;
    return Item::ITEM_TYPE::OPTION00 + ship;
  }
  return Item::ITEM_TYPE::LIFE00;
}

bool ItemGenerator::Roll() const { return engine::Random::Range(0, 100) <= GetChance(level); }

PlayerController* ItemGenerator::Controller() {
  // A stage whose player came after the generator's first frame is picked up late.
  if (!refPlayerController) refPlayerController = GameManager::GetPlayerController();
  return refPlayerController.Get();
}

bool ItemGenerator::IsRobotForm() {
  const PlayerController* controller = Controller();
  return controller && controller->GetState() == PlayerController::STATE::ROBO;
}

// Empty entries in the array do not count as enemies.
bool ItemGenerator::IsEnemyLeft() {
  for (const auto& enemy : GameManager::GetEnemyObjectArray())
    if (enemy) return true;
  return false;
}

}  // namespace game
