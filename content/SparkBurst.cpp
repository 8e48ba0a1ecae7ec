#include "content/SparkBurst.h"

#include "engine/render/ParticleEmitter.h"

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
  // Spent long before this; the object must not outlive it.
  engine::Destroy(&root, maxLifetime + 0.1f);
}

}  // namespace content
