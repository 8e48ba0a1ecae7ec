/*
 * Runs a beam from hidden to widening to gone. InitEachClass hides it and sets defaults, SetData
 * may replace two of them, and the start step shows it and moves it out along its heading. Updates
 * then widen it and count down its life.
 */
#include "game/enemies/attacks/EnemyAttackLaser.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/RendererComponent.h"

namespace game {

void EnemyAttackLaser::InitEachClass() {
  SetVisibleAndHarmful(false);
  scaleMax = SCALE_MAX;
  deathTime = DEATH_TIME;
  offset = 21.0f;
  waitAttackFrame = 3;
  hitSound = MySound::SE_HIT_LASER;
}

// InitEachClass writes the same two fields, so values set before it runs are lost.
void EnemyAttackLaser::SetData(float time, float width) {
  deathTime = time;
  scaleMax = width;
}

// Renderers are also looked up in the children, colliders on this object only.
void EnemyAttackLaser::SetVisibleAndHarmful(bool on) {
  for (engine::RendererComponent* renderer : gameObject().GetComponentsInChildren<engine::RendererComponent>(true))
    renderer->setEnabled(on);
  for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) collider->setEnabled(on);
}

void EnemyAttackLaser::StartEachClass() {
  SetVisibleAndHarmful(true);
  scale = transform().localScale();
  scale.x = START_WIDTH;
  scaleSpeed = SCALE_SPEED;
  transform().setLocalScale(scale);
  transform().setPosition(transform().position() + transform().forward() * offset);
}

void EnemyAttackLaser::UpdateEachClass() {
  // From 0.03 the width goes to 0.0324, then about 0.035, and reaches the default 0.2 on the 25th
  // update.
  scale.x = std::min(scale.x * scaleSpeed, scaleMax);
  transform().setLocalScale(scale);
  deathTime -= engine::Time::deltaTime();
  if (deathTime < 0.0f) engine::Destroy(&gameObject());
}

void EnemyAttackLaser::OnTriggerStay(engine::Collider& other) { UpdateStayEnemy(other); }

}  // namespace game
