#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace content {

// The look of the player's shots: two soft glow pictures, their additive materials, and flat
// meshes that lie on the play plane (seen from above), coloured through their vertex colours.
class PlayerShotsLook {
 public:
  static constexpr const char* kGlowTexture = "True/Effect/PlayerShotGlow";
  static constexpr const char* kBeamTexture = "True/Effect/PlayerShotBeam";
  static constexpr const char* kGlowMaterial = "material/PlayerShot/Glow";
  static constexpr const char* kBeamMaterial = "material/PlayerShot/Beam";

  static void Register();
  static std::shared_ptr<engine::Material> GlowMaterial();
  static std::shared_ptr<engine::Material> BeamMaterial();

  // A bullet along +Z: a coloured halo round a white core.
  static std::shared_ptr<engine::Mesh> Streak(float width, float length, engine::Color color);
  // A round glow of the radius, white at the centre.
  static std::shared_ptr<engine::Mesh> GlowDisc(float radius, engine::Color color);
  // The ship's charge shot: a big cyan orb with a white core and a cross of flares.
  static std::shared_ptr<engine::Mesh> ChargeOrb(float radius);
  // Robot 2's beam: from the origin forward along +Z, cyan with a white core.
  static std::shared_ptr<engine::Mesh> Beam(float width, float length);
  // Robot 3's missile: a small white-yellow dart.
  static std::shared_ptr<engine::Mesh> Missile();
};

}  // namespace content
