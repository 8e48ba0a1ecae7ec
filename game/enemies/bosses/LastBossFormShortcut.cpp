/*
 * Skips the last boss ahead to a chosen form by killing the pair of parts that each earlier form
 * waits on, then switches itself off.
 */
#include "game/enemies/bosses/LastBossFormShortcut.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st8.h"

namespace game {

namespace {
using Part = EnemyBoss_st8::BOSS_PART;
using State = EnemyBoss_st8::STATE;

void Destroy(EnemyBoss_st8& boss, int part) {
  engine::GameObject* object = boss.PartObject(part);
  if (auto* life = object ? object->GetComponent<EnemyBossChildLifeController>() : nullptr) life->DeathUpdate();
}
}  // namespace

void LastBossFormShortcut::Update() {
  engine::GameObject* object = GameManager::GetBossObject();
  EnemyBoss_st8* boss = object ? object->GetComponent<EnemyBoss_st8>() : nullptr;
  if (!boss) return;
  if (boss->state == State::FORM_1 && form > 1) {
    Destroy(*boss, Part::front_left);
    Destroy(*boss, Part::front_right);
  } else if (boss->state == State::FORM_2 && form > 2) {
    Destroy(*boss, Part::left_arm1);
    Destroy(*boss, Part::right_arm1);
  } else if (boss->state >= State::FORM_2 + 2 * (form - 2)) {
    setEnabled(false);  // there: the fight goes on as it is
  }
}

}  // namespace game
