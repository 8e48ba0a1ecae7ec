/*
 * Gives the mid-bosses their own parameters, attack timing and death reward. EachStart picks one
 * attack by object name, and Attack runs it through a member pointer whenever the timer is due.
 * The attacks keep their place in a sequence in attackState.
 */
#include "game/enemies/EnemyMiddle00.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/Score.h"
#include "game/enemies/EnemyShotLinks.h"

namespace game {

void EnemyMiddle00::SetParameter() {
  SetMiddleParameter();
  shotVelocity *= 0.75f;
}

void EnemyMiddle00::InitEachClass() {
  attackSealDistance *= 2.0f;
  attackParameter.attackNum = attackNum;
}

void EnemyMiddle00::EachStart() {
  // The names include "(Clone)", so they match instantiated objects; any other name leaves
  // middleAttack null and Attack falls back to attackFunc.
  const std::string& objectName = gameObject().name;
  if (objectName == kNameA) {
    middleAttack = &EnemyMiddle00::Attack_A;
    ringPrefab = GetEnemyShot(SHOT_TYPE::RING);
  } else if (objectName == kNameB) {
    middleAttack = &EnemyMiddle00::Attack_B;
    hormingPrefab = GetEnemyShot(SHOT_TYPE::HORMING);
    attackNumWay = 3;
  } else if (objectName == kNameC) {
    middleAttack = &EnemyMiddle00::Attack_C;
  }
}

void EnemyMiddle00::Attack() {
  attackTime += engine::Time::deltaTime();
  if (attackTime < waitAttackTime) return;
  if (!IsAttackSealJudge()) {
    if (middleAttack) {
      (this->*middleAttack)();
    } else if (attackFunc) {
      std::invoke(attackFunc, static_cast<Enemy*>(this));
    }
  }
  // The timer restarts even when the seal check held the attack back, so a sealed attack is
  // skipped rather than saved up.
  attackTime = 0.0f;
}

void EnemyMiddle00::DeathUpdate() {
  Score::AddScore(SCORE_MIDDLE);
  GameManager::AddExperience(GameManager::EXP::MIDDLE);
  if (explosionPrefab) engine::Instantiate(*explosionPrefab, Position(), engine::kIdentityRotation);
  // At the highest rank it fires once more as it dies, aimed afresh.
  if (GameManager::GetGameRank() == GameManager::GAME_RANK_MAX) {
    CalculateToPlayer(attackParameter);
    CreateAttack();
  }
  MySound::Play(MySound::SE_EXPLOSION_BOSS, MySound::CREATE_ONCE);
}

void EnemyMiddle00::Attack_A() {
  // Six ring shots at 30, 90, 150, 210, 270 and 330 degrees.
  for (int i = 0; i < 6; ++i) CreateRingShot(30.0f + 60.0f * static_cast<float>(i));
}

void EnemyMiddle00::Attack_B() {
  // The guided shot is fired once; even if it has no template, the state moves on and later calls
  // fire the aimed fan.
  if (attackState == 0) {
    if (hormingPrefab) {
      engine::GameObject* shot = engine::Instantiate(*hormingPrefab, Position(), engine::kIdentityRotation);
      if (shot) EnemyShotLinks::SetUpGuideShot(*shot, shotVelocity, AngleVector(270.0f), PlayerTransform());
    }
    attackState = 1;
    return;
  }
  AimAtPlayer();
  CreateShotWay(60.0f);
}

void EnemyMiddle00::Attack_C() {
  // Repeats in threes: downwards at 270 degrees, to both sides at 0 and 180, then downwards again.
  if (attackState == 1) {
    playerAngle = 0.0f;
    CreateShotWay(15.0f);
    playerAngle = 180.0f;
    CreateShotWay(15.0f);
  } else {
    playerAngle = 270.0f;
    CreateShotWay(15.0f);
  }
  attackState = (attackState + 1) % 3;
}

}  // namespace game
