/*
 * Plays the end of a stage as a chain of states, one step per call of UpdateSharedStep. A derived
 * sequence clears the field, takes over the ships and calls StartScrollOut, which enters the
 * shared chain. From there the colony leaves, the ships fly to the pick-up point, the mothership
 * descends, the ships board and the result is reported. ClearField has to run before
 * StartScrollOut, because it finds the colony that the later steps wait for. Missing objects
 * shorten the chain instead of stopping it.
 */
#include "game/enemies/bosses/StageEndSequence.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/BackGround.h"
#include "game/core/GameManager.h"
#include "game/core/SceneFreeze.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
constexpr const char* kItemGeneratorName = "ItemGenerator";
constexpr const char* kPlayerName = "Player";

// Sequence numbers of PlayerController::BossDeathMove.
struct DEATH_MOVE {
  // The values are passed to BossDeathMove as plain numbers 0 to 3, so their order must match what
  // it expects.
  enum : int { DETACH, APPROACH, ATTACH, HIDE };
};
}  // namespace

PlayerController* StageEndSequence::Controller() const { return refPlayerController.Get(); }

void StageEndSequence::ClearField(std::initializer_list<const char*> tags) {
  colonyObject = engine::GameObject::Find(kColonyName);
  if (engine::GameObject* generator = engine::GameObject::Find(kItemGeneratorName)) generator->SetActive(false);
  for (const char* tag : tags)
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) engine::Destroy(object);
}

// Without a controller the answer is false, so a wait on the formation change cannot hang.
bool StageEndSequence::IsFormationChanging() const {
  const PlayerController* controller = Controller();
  return controller && controller->isChangeEffect();
}

// The controller is switched off last, after its attack is stopped and reset. The later steps
// still move the ships by calling BossDeathMove on it directly.
void StageEndSequence::TakeOverShips() {
  PlayerController* controller = Controller();
  if (!controller) {
    engine::Debug::LogWarning("StageEndSequence: no player controller; the stage ends without the pick-up");
    return;
  }
  controller->StopAttack();
  controller->InitParamAttack();
  controller->setEnabled(false);
}

void StageEndSequence::StartScrollOut() {
  engine::GameObject* colony = colonyObject.Get();
  BackGround* scenery = colony ? colony->GetComponent<BackGround>() : nullptr;
  if (scenery) {
    scenery->SetScrollEffect();
    // A stopper still ahead would halt the colony for good (stage 8's boss may come before it).
    if (engine::GameObject* stopper = engine::GameObject::Find(kColonyStopperPath)) engine::Destroy(stopper);
  } else {
    engine::Debug::LogWarning(std::string("StageEndSequence: no \"") + kColonyName +
                              "\" that can scroll out; the pick-up follows at once");
    // Needed when the colony exists but has no BackGround: UpdateScrollOut waits for this
    // reference to become empty, and such a colony would hold it up.
    colonyObject.Reset();
  }
  state = STATE::SCROLL_OUT;
}

// State 0, before the scroll-out, and ENDED fall to the default and do nothing.
void StageEndSequence::UpdateSharedStep() {
  switch (state) {
    case STATE::SCROLL_OUT:
      UpdateScrollOut();
      break;
    case STATE::APPROACH:
      UpdateApproach();
      break;
    case STATE::MOTHERSHIP_DOWN:
      UpdateMotherShipDown();
      break;
    case STATE::BOARD:
      UpdateBoard();
      break;
    case STATE::RESULT:
      UpdateResult();
      break;
    default:
      break;
  }
}

void StageEndSequence::MoveDown() {
  transform().setPosition(transform().position() + engine::Vector3(0, 0, -scrollSpeed * engine::Time::deltaTime()));
}

void StageEndSequence::UpdateScrollOut() {
  MoveDown();
  // The reference turns empty when the colony object is gone, which is the signal to go on.
  if (colonyObject) return;
  if (engine::GameObject* player = engine::GameObject::Find(kPlayerName))
    if (engine::Behaviour* first = SceneFreeze::FirstScript(*player)) first->setEnabled(false);
  state = STATE::APPROACH;
}

// The count stays 0 until DETACH reports success, then becomes 1. The first APPROACH call raises
// it to 2, so the minimum of 60 is met at the 59th such call at the earliest, and the ships must
// also have arrived.
void StageEndSequence::UpdateApproach() {
  MoveDown();
  PlayerController* controller = Controller();
  // With no ships to move, the mothership steps are skipped and the stage goes straight to its
  // result.
  if (!controller) {
    state = STATE::RESULT;
    return;
  }
  // The ships' detach frame counts as the first of the approach.
  if (count == 0) {
    if (controller->BossDeathMove(PICKUP_POINT, PICKUP_FRAME, DEATH_MOVE::DETACH)) count = 1;
    return;
  }
  ++count;
  const bool arrived = controller->BossDeathMove(PICKUP_POINT, PICKUP_FRAME, DEATH_MOVE::APPROACH);
  if (!arrived || count < APPROACH_FRAME_MIN) return;
  // When the prefab is absent motherShip stays empty, and UpdateMotherShipDown then passes on at
  // its first call.
  if (engine::Resources::Has<engine::Prefab>(kMotherShipPath))
    motherShip = engine::Instantiate(engine::Resources::Load<engine::Prefab>(kMotherShipPath));
  if (!motherShip)
    engine::Debug::LogError(std::string("StageEndSequence: no mothership from \"") + kMotherShipPath +
                            "\"; the ships board without it");
  engine::Debug::Log("StageEndSequence: the mothership picks the ships up");
  controller->BossDeathMove(PICKUP_POINT, PICKUP_FRAME, DEATH_MOVE::ATTACH);
  state = STATE::MOTHERSHIP_DOWN;
}

// The ship may overshoot in its last step, so it is set exactly on the stop line. From z 10.1 a
// frame of 0.02 s moves it 0.2 to 9.9, and it is put back to 10. Its x is aligned with the pick-up
// point and its height is kept.
void StageEndSequence::UpdateMotherShipDown() {
  MoveDown();
  engine::GameObject* ship = motherShip.Get();
  if (ship) {
    engine::Transform& body = ship->transform();
    body.setPosition(body.position() + engine::Vector3(0, 0, -MOTHERSHIP_SPEED * engine::Time::deltaTime()));
    if (body.position().z >= MOTHERSHIP_STOP_Z) return;
    body.setPosition(engine::Vector3(PICKUP_POINT.x, body.position().y, MOTHERSHIP_STOP_Z));
  }
  state = STATE::BOARD;
}

// HIDE is requested once and its return value is not waited for.
void StageEndSequence::UpdateBoard() {
  if (PlayerController* controller = Controller())
    controller->BossDeathMove(BOARD_POINT, BOARD_FRAME, DEATH_MOVE::HIDE);
  state = STATE::RESULT;
}

// Moving to ENDED at once keeps the next call from reporting the result again.
void StageEndSequence::UpdateResult() {
  GameManager::Result(true);
  state = STATE::ENDED;
}

}  // namespace game
