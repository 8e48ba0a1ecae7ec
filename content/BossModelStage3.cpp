#include "content/BossKit.h"
#include "content/BossModels.h"
#include "content/EnemyShots.h"
#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/bosses/BossWeaponCharge.h"
#include "game/enemies/bosses/BossWeaponMissile.h"
#include "game/enemies/bosses/BossWeaponRing.h"
#include "game/enemies/bosses/BossWeaponVulcan00.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st3.h"

namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vector3;
using Parts = BossKit::Parts;
// The body sits below the core's point, so that at its battle place the boss clears the HUD.
constexpr float kCoreOffset = -2.5f;
constexpr Palette::Color kPart = Palette::kBossAmber;
// Height of the folded wings above the pods.
constexpr float kWingLift = 0.9f;

// The stage-3 boss: a great mantis. A long segmented body with the charge cannon in its jaws,
// a head plate and an abdomen with the rear turret, two three-jointed scythe arms with a ring
// gun at each blade and an aimed gun at each shoulder, and two wings folded over the missile
// pods on its flanks: the pods fire once the wing above them is shot away.
Parts Body() {
  return {BossShape(MeshBuilder::Box({2.2f, 1.3f, 4.4f}), {0, 0, 0}, Palette::kBossHull),
          BossShape(MeshBuilder::Cone(1.1f, 0.5f, 2.0f, 8), {0, 0, -3.0f}, Palette::kBossHull, {-90, 0, 0}),
          BossShape(MeshBuilder::Sphere(0.55f, 8, 4), {-0.6f, 0.7f, -3.2f}, Palette::kBossEye),
          BossShape(MeshBuilder::Sphere(0.55f, 8, 4), {0.6f, 0.7f, -3.2f}, Palette::kBossEye),
          BossShape(MeshBuilder::Box({0.6f, 0.5f, 4.0f}), {0, 0.8f, 0}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Box({1.2f, 0.9f, 2.4f}), {-1.6f, 0, 0.6f}, Palette::kBossDark),
          BossShape(MeshBuilder::Box({1.2f, 0.9f, 2.4f}), {1.6f, 0, 0.6f}, Palette::kBossDark)};
}

Parts HeadPlate() {
  return {
      BossShape(MeshBuilder::Wedge({3.2f, 0.7f, 1.8f}), {0, 0.5f, -0.4f}, kPart, {0, 180, 0}),
      BossShape(MeshBuilder::Cone(0.25f, 0.0f, 1.6f, 6), {1.3f, 0.5f, -1.4f}, Palette::kBossHullLight, {-90, 0, 0}),
      BossShape(MeshBuilder::Cone(0.25f, 0.0f, 1.6f, 6), {-1.3f, 0.5f, -1.4f}, Palette::kBossHullLight, {-90, 0, 0})};
}

Parts Abdomen() {
  return {
      BossShape(MeshBuilder::Sphere(1.8f, 10, 5), {0, 0, 0.6f}, kPart, {}, {1.25f, 0.55f, 1.2f}),
      BossShape(MeshBuilder::Tube(1.5f, 1.1f, 0.4f, 10), {0, 0.5f, 0.4f}, Palette::kBossDark, {}, {1.0f, 1.0f, 1.15f}),
      BossShape(MeshBuilder::Cylinder(0.5f, 0.5f, 8), {0, 1.0f, -0.4f}, Palette::kBossDark),
      BossShape(MeshBuilder::Cylinder(0.14f, 1.2f, 6), {0, 1.1f, -1.0f}, Palette::kBossHullLight, {90, 0, 0})};
}

Parts Segment(float length, float width, Palette::Color color) {
  return {BossShape(MeshBuilder::Box({width, 0.8f, length}), {0, 0, -length * 0.5f}, color),
          BossShape(MeshBuilder::Cylinder(width * 0.55f, 0.9f, 8), {0, 0, 0}, Palette::kBossDark)};
}

Parts Blade(float side) {
  return {BossShape(MeshBuilder::Extrude(
                        {{0.0f, 0.4f}, {side * 0.6f, 0.2f}, {side * 0.5f, -2.6f}, {-side * 0.6f, -3.2f}}, 0.4f),
                    {0, 0, 0}, kPart),
          BossShape(MeshBuilder::Tube(0.55f, 0.3f, 0.3f, 8), {0, 0.3f, -0.2f}, Palette::kShotMagenta)};
}

Parts Wing(float side) {
  return {BossShape(
              MeshBuilder::Extrude(
                  {{0.0f, -1.0f}, {side * 3.2f, 0.2f}, {side * 4.4f, 3.6f}, {side * 1.2f, 4.4f}, {0.0f, 2.0f}}, 0.35f),
              {0, 0, 0}, kPart),
          BossShape(MeshBuilder::Box({0.3f, 0.3f, 4.6f}), {side * 1.6f, 0.25f, 1.6f}, Palette::kBossHullLight,
                    {0, -side * 22.0f, 0}),
          BossShape(MeshBuilder::Box({0.3f, 0.3f, 3.4f}), {side * 2.8f, 0.25f, 2.2f}, Palette::kBossDark,
                    {0, -side * 8.0f, 0})};
}

Parts Pod() {
  return {BossShape(MeshBuilder::Box({0.9f, 0.6f, 2.4f}), {0, 0, 0}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Cylinder(0.2f, 0.3f, 6), {0, 0.35f, -0.8f}, Palette::kBossEye),
          BossShape(MeshBuilder::Cylinder(0.2f, 0.3f, 6), {0, 0.35f, 0.0f}, Palette::kBossEye),
          BossShape(MeshBuilder::Cylinder(0.2f, 0.3f, 6), {0, 0.35f, 0.8f}, Palette::kBossEye)};
}

struct Side {
  engine::GameObject* arm;
  engine::GameObject* wing;
};

Side BuildSide(BossKit& kit, engine::GameObject* core, float side) {
  const bool left = side < 0;
  const std::string l = left ? "left" : "right";
  const std::string w = left ? "w_l_" : "w_r_";
  Side built{};
  // Arm: shoulder (the part), forearm, blade; hits anywhere on it reach the part.
  built.arm = kit.Piece(core, l + "_arm1", {side * 1.4f, 0.2f, -1.6f}, {0, -side * 30.0f, 0},
                        [] { return Segment(2.6f, 1.0f, kPart); });
  auto* armLife = kit.Part(built.arm, {1.2f, 1.0f, 2.8f}, {0, 0, -1.3f});
  engine::GameObject* forearm = kit.Piece(built.arm, l + "_arm2", {0, 0, -2.6f}, {0, side * 40.0f, 0},
                                          [] { return Segment(2.4f, 0.8f, Palette::kBossHullLight); });
  kit.Relay(forearm, built.arm, {1.0f, 1.0f, 2.4f});
  engine::GameObject* blade =
      kit.Piece(forearm, l + "_arm3", {0, 0, -2.4f}, {0, side * 30.0f, 0}, [side] { return Blade(side); });
  kit.Relay(blade, built.arm, {1.2f, 0.6f, 3.0f});
  auto* ring = kit.Mount<game::BossWeaponRing>(blade, l + "_arm3_ring", {0, 0.3f, -0.2f}, EnemyShots::kRing,
                                               180.0f - side * 30.0f);
  auto* aimed = kit.Mount<game::BossWeaponVulcan00>(built.arm, w + "vulcan_01_player", {0, 0.6f, -0.6f},
                                                    EnemyShots::kBulletOrange);
  armLife->attackObject = {&ring->gameObject(), &aimed->gameObject()};

  // Wing over the pod: the pod's launchers stay silent while it is there.
  built.wing = kit.Piece(core, l + "_wing", {side * 1.2f, kWingLift, -0.4f}, {}, [side] { return Wing(side); });
  // The wing rides above the pod, but its box reaches down through the play plane, where the
  // ships' shots fly: above it alone, the wing could never be shot away, nor the core opened.
  kit.Part(built.wing, {3.6f, 2.0f * kWingLift, 4.6f}, {side * 2.0f, -kWingLift * 0.5f, 1.8f});
  engine::GameObject* pod = kit.Piece(core, l + "_pod", {side * 1.6f, 0.5f, 0.6f}, {}, Pod);
  for (int i = 0; i < 3; ++i) {
    auto* launcher = kit.Mount<game::BossWeaponMissile>(pod, w + "horming_0" + std::to_string(i + 1),
                                                        {0, 0.4f, -0.8f + 0.8f * static_cast<float>(i)},
                                                        EnemyShots::kGuideShot, 180.0f - side * 50.0f);
    launcher->attackJammerObject.emplace_back(built.wing);
  }
  return built;
}
}  // namespace

void BuildBossStage3(engine::GameObject& root) {
  BossKit kit(root, 3);
  kit.Core(kCoreOffset, 1.1f);
  engine::GameObject* core = kit.Piece(&root, "core", {0, 0, kCoreOffset}, {}, Body);
  kit.Thruster(core, {0.0f, 0.2f, 5.4f});
  kit.Mount<game::BossWeaponCharge>(core, "w_s_shot01_charge", {0, 0.3f, -4.2f}, EnemyShots::kCharge);

  engine::GameObject* front = kit.Piece(core, "front", {0, 0.3f, -2.4f}, {}, HeadPlate);
  kit.Part(front, {3.2f, 1.0f, 2.0f}, {0, 0, -0.4f});
  engine::GameObject* back = kit.Piece(core, "back", {0, 0, 2.6f}, {}, Abdomen);
  auto* backLife = kit.Part(back, {4.4f, 1.2f, 4.0f}, {0, 0, 0.6f});
  auto* rear = kit.Mount<game::BossWeaponVulcan00>(back, "WeaponValcanPlayer", {0, 1.1f, -1.7f}, EnemyShots::kBullet);
  rear->autoAttack = true;
  backLife->attackObject.emplace_back(&rear->gameObject());

  const Side left = BuildSide(kit, core, -1.0f);
  const Side right = BuildSide(kit, core, 1.0f);

  // Entry and battle motion: the scythes swing in and out twice, the wings shiver.
  kit.Clip({{.path = "core/left_arm1", .property = "localEulerAngles.y", .base = 30.0f, .amplitude = 18.0f},
            {.path = "core/right_arm1", .property = "localEulerAngles.y", .base = -30.0f, .amplitude = -18.0f},
            {.path = "core/left_arm1/left_arm2",
             .property = "localEulerAngles.y",
             .base = -40.0f,
             .amplitude = -20.0f,
             .cycles = 2},
            {.path = "core/right_arm1/right_arm2",
             .property = "localEulerAngles.y",
             .base = 40.0f,
             .amplitude = 20.0f,
             .cycles = 2},
            {.path = "core/left_wing", .property = "localEulerAngles.y", .amplitude = -6.0f, .cycles = 2},
            {.path = "core/right_wing", .property = "localEulerAngles.y", .amplitude = 6.0f, .cycles = 2}});

  auto* boss = root.AddComponent<game::EnemyBoss_st3>();
  kit.ArmCore(*boss, {back, front, left.arm, right.arm, left.wing, right.wing}, EnemyShots::kBullet, 1);
}

}  // namespace content
