/*
 * Derives the shrinking scale from the shot's age, so no state is kept between calls.
 */
#include "game/player/ShotShrink.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

bool ShotShrink::Step(engine::GameObject& shot, float time, float lifeTime, float size, engine::Vector3 initScale) {
  if (time <= lifeTime) return true;
  if (auto* collider = shot.GetComponent<engine::Collider>()) collider->setEnabled(false);
  // Size 2 at 0.05 s past its time loses 0.5; at 0.2 s nothing is left.
  const float k = size * (time - lifeTime) / SHRINK_TIME;
  if (size - k <= 0) {
    engine::Destroy(&shot);
    return false;
  }
  shot.transform().setLocalScale(initScale - engine::Vector3(k));
  return true;
}

}  // namespace game
