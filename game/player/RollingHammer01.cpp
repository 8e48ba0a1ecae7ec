/*
 * Creates the ring of hammers once at the start, gives each its angle, power and radius, and keeps
 * references so that MyDestroy can end them together.
 */
#include "game/player/RollingHammer01.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "game/core/GameManager.h"
#include "game/player/RollingHammer02.h"

namespace game {

// Clamping keeps odd levels in range: -1 gives one hammer, 9 gives six.
int RollingHammer01::HammerCount(int level) { return std::clamp(level, 0, 5) + 1; }

float RollingHammer01::Radius(int level) {
  return kBaseRadius + kRadiusPerLevel * static_cast<float>(std::clamp(level, 0, 5));
}

void RollingHammer01::StartEachClass() {
  if (!rollingHammerPrefab) return;
  const int level = GameManager::GetWeaponLevel();
  const int n = HammerCount(level);
  for (int i = 0; i < n; ++i) {
    // The hammer is made as a child because its own start step reads its holder from the parent.
    engine::GameObject* hammer = engine::Instantiate(*rollingHammerPrefab, &transform());
    if (!hammer) continue;
    // Level 2 gives three hammers, at 0, 2π/3 and 4π/3, with radius 6.
    float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(n);
    RADREV(angle);
    if (auto* roll = hammer->GetComponent<RollingHammer02>()) {
      roll->Set(0, attackPoint, angle, Radius(level));
      // Set must come first, as the placing uses its angle and radius.
      roll->PlaceAround(transform().position());
    }
    rollingHammerObject.emplace_back(hammer);
  }
}

void RollingHammer01::MyDestroy() {
  for (const engine::Ref<engine::GameObject>& hammer : rollingHammerObject)
    if (engine::GameObject* object = hammer.Get()) engine::Destroy(object);
  rollingHammerObject.clear();
  engine::Destroy(&gameObject());
}

}  // namespace game
