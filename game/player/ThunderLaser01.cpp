/*
 * Spawns a fan of beams and keeps them on the holder until its time is up. Init must run before
 * the first update, since time starts at 0 and the holder would otherwise end at once.
 * UpdateEachClass moves the beams before it counts down, and MyDestroy takes the remaining ones
 * along.
 */
#include "game/player/ThunderLaser01.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "game/player/ThunderLaser02.h"

namespace game {

std::vector<float> ThunderLaser01::BeamAngles(int num) {
  switch (num) {
    case 1:
      return {90};
    case 2:
      return {75, 105};
    case 3:
      return {75, 90, 105};
    case 4:
      return {60, 80, 100, 120};
    case 5:
      return {60, 75, 90, 105, 120};
    case 6:
      return {55, 70, 85, 95, 110, 125};
    default:
      return {};
  }
}

void ThunderLaser01::Init(int num, float lifeTime) {
  time = lifeTime;
  if (!thunderLaserPrefab) return;
  for (float degrees : BeamAngles(num)) {
    const float a = degrees * engine::kPi / 180.0f;
    // 90 degrees points along +Z; 75 gives about (0.26, 0, 0.97), leaning toward +X.
    const engine::Vector3 facing(std::cos(a), 0.0f, std::sin(a));
    engine::GameObject* beam =
        engine::Instantiate(*thunderLaserPrefab, transform().position(), engine::Rotation::LookRotation(facing));
    if (!beam) continue;
    // A beam destroys itself when it finds no holder, so this must be set before its first update.
    if (auto* script = beam->GetComponent<ThunderLaser02>()) script->refHolder = &gameObject();
    refThunderTransform.emplace_back(beam);
  }
}

void ThunderLaser01::UpdateEachClass() {
  // A beam may already be gone, in which case its reference yields null and is skipped.
  for (const engine::Ref<engine::GameObject>& beam : refThunderTransform)
    if (engine::GameObject* object = beam.Get()) object->transform().setPosition(transform().position());
  time -= engine::Time::deltaTime();
  if (time < 0.0f) MyDestroy();
}

void ThunderLaser01::MyDestroy() {
  for (const engine::Ref<engine::GameObject>& beam : refThunderTransform)
    if (engine::GameObject* object = beam.Get()) engine::Destroy(object);
  refThunderTransform.clear();
  engine::Destroy(&gameObject());
}

}  // namespace game
