/*
 * Plays the destruction of a stage boss, then hands over to the end steps shared through
 * StageEndSequence. Awake makes the player invalid, and Opening waits out a formation change
 * before it clears the field and takes over the ships. Until then updateFlag keeps Update idle, so
 * time does not advance during that wait. After it, state leads from a quiet wait through a run of
 * explosion sounds to the scroll-out.
 */
#include "game/enemies/bosses/EffectBossDeath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/player/PlayerController.h"
#include "game/scenes/Result.h"
#include "game/screens/pame_interface.h"

namespace game {

EffectBossDeath::EffectBossDeath() = default;
EffectBossDeath::~EffectBossDeath() = default;

void EffectBossDeath::Awake() {
  refTransform = &transform();
  GameManager::SetPlayerInvalid(true);
}

void EffectBossDeath::Start() { StartCoroutine(Opening()); }

engine::Routine EffectBossDeath::Opening() {
  updateFlag = false;
  refPlayerController = GameManager::GetPlayerController();
  while (IsFormationChanging()) co_await engine::Wait::Seconds(OPENING_WAIT_STEP);

  updateFlag = true;
  state = DEATH_STATE::WAIT_EXPLOSION;
  transform().setPosition(GameManager::GetBossPosition() + engine::Vector3(0, DEATH_HEIGHT, 0));
  ClearField({"Item", "Attack", "AttackEnemy"});
  TakeOverShips();
  GameManager::SetBossDeathFlag();
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_ALL, false);
}

void EffectBossDeath::Update() {
  if (!updateFlag) return;
  time += engine::Time::deltaTime();
  switch (state) {
    case DEATH_STATE::WAIT_EXPLOSION:
      UpdateWaitExplosion();
      break;
    case DEATH_STATE::EXPLOSIONS:
      UpdateExplosions();
      break;
    default:
      UpdateSharedStep();
      break;
  }
}

void EffectBossDeath::UpdateWaitExplosion() {
  if (PlayerController* controller = refPlayerController.Get()) controller->ResetRoll();
  if (time <= WAIT_EXPLOSION_SOUND) return;
  PlayExplosion();
  state = DEATH_STATE::EXPLOSIONS;
}

void EffectBossDeath::UpdateExplosions() {
  // soundCount starts at 1 for the sound UpdateWaitExplosion has played, so four more follow here
  // and make EXPLOSION_SOUND_MAX.
  if (soundCount < EXPLOSION_SOUND_MAX) {
    soundTime -= engine::Time::deltaTime();
    if (soundTime < 0) {
      PlayExplosion();
      soundCount += 1;
    }
  }
  // time still counts from the first wait: the sounds start after 6 s and the scroll-out after 8,
  // about 2 s later.
  if (time > WAIT_EXPLOSION_EFFECT) StartScrollOut();
}

void EffectBossDeath::PlayExplosion() {
  MySound::Play(MySound::SE_EXPLOSION_BOSS, MySound::CREATE_ONCE);
  soundTime = engine::Random::Range(WAIT_EXPLOSION_SOUND_RANDOM_MIN, WAIT_EXPLOSION_SOUND_RANDOM_MAX);
}

// The result overlay clears the same HUD panel.
void EffectBossDeath::PamePanelStop() { Result::PamePanelStop(); }

}  // namespace game
