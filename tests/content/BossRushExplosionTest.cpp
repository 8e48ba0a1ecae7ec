#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/BossEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/EffectBossRushExplosion.h"
#include "tests/support/GameFixture.h"

namespace {

// The explosion of a boss of the rush: its blasts go off one after another and every piece of it
// clears itself away, the explosion last, well inside its bounded wait.
class BossRushExplosionContentTest : public testsupport::GameFixture {};

TEST_F(BossRushExplosionContentTest, BlastsGoOffInTurnAndTheWholeClearsItselfAway) {
  engine::GameObject* root =
      engine::Instantiate(engine::Resources::Load<engine::Prefab>(content::BossEffects::kBossRushExplosion));
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->GetComponent<game::EffectBossRushExplosion>(), nullptr);
  const engine::Ref<engine::GameObject> alive(root);
  std::vector<engine::Ref<engine::ParticleEmitter>> emitters;
  for (auto* emitter : root->GetComponentsInChildren<engine::ParticleEmitter>()) emitters.emplace_back(emitter);
  ASSERT_EQ(emitters.size(), 4u);
  // The frame each blast first shows sparks: one with each of the four sounds, 0.3 s apart.
  std::vector<int> firstSparks(emitters.size(), 0);
  for (int frame = 1; frame <= 70; ++frame) {
    Step();
    for (size_t i = 0; i < emitters.size(); ++i)
      if (firstSparks[i] == 0 && emitters[i] && emitters[i]->particleCount() > 0) firstSparks[i] = frame;
  }
  for (size_t i = 0; i < emitters.size(); ++i) {
    EXPECT_GE(firstSparks[i], std::max(1, 18 * static_cast<int>(i))) << "blast " << i;
    EXPECT_LE(firstSparks[i], 3 + 18 * static_cast<int>(i)) << "blast " << i;
  }
  for (int frame = 0; frame < 60 * 3 && alive; ++frame) Step();
  EXPECT_FALSE(alive);
  EXPECT_FALSE(log.Contains("outlived"));
}

}  // namespace
