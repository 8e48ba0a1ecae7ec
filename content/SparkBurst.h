#pragma once
#include <memory>

#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace content {

// A one-shot burst of sparks: hit flashes, explosions, pick-up flashes.
struct SparkBurst {
  std::shared_ptr<engine::Material> material;
  int count = 10;
  float minLifetime = 0.2f, maxLifetime = 0.4f;
  float minSize = 0.5f, maxSize = 0.9f;
  // Sideways spread on the play plane, units a second.
  float speed = 4.0f;
  float endSizeScale = 0.2f;
  engine::Color startColor = Palette::kWhite;
  engine::Color endColor = Palette::WithAlpha(Palette::kWhite, 0);

  // Adds the burst to root; the object removes itself once the burst is spent.
  void AddTo(engine::GameObject& root) const;
};

}  // namespace content
