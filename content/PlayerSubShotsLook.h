#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class TrailRenderer;
}  // namespace engine

namespace content {

// The look of the free-flying sub-weapon shots and the bomb's blast: flat additive glows on the
// play plane, each shot one merged mesh built once, and soft ribbons behind the fast ones.
class PlayerSubShotsLook {
 public:
  static constexpr const char* kTrailTexture = "True/Effect/PlayerSubShotTrail";
  static constexpr const char* kTrailMaterial = "material/PlayerSubShot/Trail";
  static constexpr const char* kSpreadMesh = "mesh/PlayerSubShot/Spread";
  static constexpr const char* kBurstMesh = "mesh/PlayerSubShot/SpreadBurst";
  static constexpr const char* kRingMesh = "mesh/PlayerSubShot/RingLaser";
  static constexpr const char* kBoomerangMesh = "mesh/PlayerSubShot/Boomerang";
  static constexpr const char* kWaveMesh = "mesh/PlayerSubShot/WaveHead";
  static constexpr const char* kStunMesh = "mesh/PlayerSubShot/Stun";
  static constexpr const char* kMineMesh = "mesh/PlayerSubShot/BeamMine";
  static constexpr const char* kBlastRingMesh = "mesh/PlayerSubShot/BlastRing";
  static constexpr const char* kBlastCoreMesh = "mesh/PlayerSubShot/BlastCore";

  // Each weapon's colour, apart from the enemies' magenta and orange.
  static constexpr engine::Color kSpreadColor{0.75f, 1.0f, 0.3f};
  static constexpr engine::Color kRingColor{0.3f, 1.0f, 0.65f};
  static constexpr engine::Color kBoomerangColor{0.6f, 0.45f, 1.0f};
  static constexpr engine::Color kWaveColor{0.35f, 0.6f, 1.0f};
  static constexpr engine::Color kStunColor{1.0f, 0.95f, 0.45f};
  static constexpr engine::Color kMineColor{0.8f, 0.6f, 1.0f};
  static constexpr engine::Color kBlastColor{0.75f, 0.9f, 1.0f};

  static void Register();
  static std::shared_ptr<engine::Mesh> LoadMesh(const char* path);
  static std::shared_ptr<engine::Material> TrailMaterial();

  // A ribbon behind a shot, bright at the shot, gone at its end.
  static engine::TrailRenderer& AddTrail(engine::GameObject& object, engine::Color color, float time, float width);
};

}  // namespace content
