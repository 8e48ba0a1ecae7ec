/*
 * Ends a stage by sending the boss away alive. Awake clears the field, stops the boss's scripts
 * and makes the player invalid; Opening then waits for a formation change to finish, takes over
 * the ships and puts up the timeout caption. isUpdateFlag holds Update back until that wait is
 * over. Update then moves the boss itself, since its scripts are off, and goes on to the shared
 * end steps once boss and caption are both gone.
 */
#include "game/enemies/bosses/EffectBossEscape.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/MyMath.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/player/PlayerController.h"
#include "game/screens/pame_interface.h"

namespace game {

EffectBossEscape::EffectBossEscape() = default;
EffectBossEscape::~EffectBossEscape() = default;

void EffectBossEscape::Awake() {
  refTransform = &transform();
  engine::Debug::Log("EffectBossEscape: the boss time is up; the boss escapes");
  ClearField({"Item", "AttackEnemy", "Attack"});
  bossObject = GameManager::GetBossObject();
  // A boss already gone has nothing left to stop.
  if (engine::GameObject* boss = bossObject.Get())
    if (EnemyBoss* core = boss->GetComponent<EnemyBoss>()) core->StopScript(&boss->transform());
  GameManager::SetPlayerInvalid(true);
}

void EffectBossEscape::Start() { StartCoroutine(Opening()); }

engine::Routine EffectBossEscape::Opening() {
  isUpdateFlag = false;
  refPlayerController = GameManager::GetPlayerController();
  while (IsFormationChanging()) co_await engine::Wait::Seconds(OPENING_WAIT_STEP);

  isUpdateFlag = true;
  TakeOverShips();
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_ALL, false);
  pame_interface::set_telop(pame_interface::TELOP::TIMEOUT);
}

void EffectBossEscape::Update() {
  if (!isUpdateFlag) return;
  time += engine::Time::deltaTime();
  // The stage driver no longer steps the HUD once the escape runs; its step carries the caption on.
  pame_interface::update();
  if (state == ESCAPE_STATE::BOSS_CLIMB)
    UpdateBossClimb();
  else
    UpdateSharedStep();
}

void EffectBossEscape::UpdateBossClimb() {
  if (PlayerController* controller = refPlayerController.Get()) controller->ResetRoll();
  // Starts as true so that a boss already gone, or lost on the way, does not hold up the
  // scroll-out.
  bool bossOff = true;
  if (engine::GameObject* boss = bossObject.Get()) {
    engine::Transform& body = boss->transform();
    body.setPosition(body.position() + engine::Vector3(0, 0, BOSS_ESCAPE_SPEED * engine::Time::deltaTime()));
    // With the screen top at 20, the boss counts as off from z 30.
    bossOff = body.position().z >= BOSS_ESCAPE_TOP_RATIO * MyMath::GetScreenTopOfWorld();
  }
  if (bossOff && !pame_interface::is_telop()) StartScrollOut();
}

}  // namespace game
