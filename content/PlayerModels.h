#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class AnimationClip;
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace content {

// The player's low-poly models: three fighters (blue, red, green with white trim) and the three
// robots they combine into, in the same colours, larger and heavier. Meshes and clips are kept as
// resources, so every stage shares one copy.
class PlayerModels {
 public:
  static constexpr int kShipCount = 3;
  // The first child of a ship: its engine flames.
  static constexpr const char* kFlameName = "fire";
  // A robot's first child carries its whole mesh; the right arm's joints lead to the sword tip.
  static constexpr const char* kBodyName = "body";
  static constexpr const char* kSwordPath = "right_kata/right_arm/right_forearm/right_hand/w_r_sword_bomb_02";

  // The paint of ship or robot 0..2 (out-of-range numbers get the first).
  static engine::Color Paint(int ship);
  // How much larger a robot is than its base design.
  static float RoboScale(int robot);
  // Hit radius of a ship and of each robot.
  static constexpr float kShipHitRadius = 0.45f;
  static float RoboHitRadius(int robot);

  static std::shared_ptr<engine::Mesh> ShipMesh(int ship);
  static std::shared_ptr<engine::Mesh> FlameMesh();
  static std::shared_ptr<engine::Mesh> RoboMesh(int robot);
  // The robot's one clip: frames 0-50 the arrival, 49-50 the rest pose, 100-129 the sword spin.
  static std::shared_ptr<engine::AnimationClip> RoboClip();
  static std::shared_ptr<engine::Material> BodyMaterial();
  static std::shared_ptr<engine::Material> FlameMaterial();
  static std::shared_ptr<engine::Material> SwordTrailMaterial();

  // The look of a ship on an object: its mesh and renderer, and the flames as first child.
  static void AddShipModel(engine::GameObject& object, int ship);
  // The look of a robot: the "body" child with the mesh, the right-arm joints, the sword trail
  // (off until a bomb is thrown) and the clip player.
  static void AddRoboModel(engine::GameObject& object, int robot);

  static void Register();
};

}  // namespace content
