#include "content/SparkBurst.h"

#include "engine/render/ParticleEmitter.h"
#include "game/core/EffectTimeLimit.h"

namespace content {

void SparkBurst::AddTo(engine::GameObject& root) const {
  auto* sparks = root.AddComponent<engine::ParticleEmitter>();
  sparks->setSharedMaterial(material);
  sparks->emissionRate = 0;
  sparks->bursts = {{0.0f, count}};
  sparks->minLifetime = minLifetime;
  sparks->maxLifetime = maxLifetime;
  sparks->minSize = minSize;
  sparks->maxSize = maxSize;
  sparks->randomVelocity = engine::Vector3(speed, 0, speed);
  sparks->endSizeScale = endSizeScale;
  sparks->startColor = startColor;
  sparks->endColor = endColor;
  // Spent long before this; the object must not outlive it. Game time, so a burst caught by the
  // pause waits with it.
  root.AddComponent<game::EffectTimeLimit>()->timeLimit = maxLifetime + 0.1f;
}

}  // namespace content
