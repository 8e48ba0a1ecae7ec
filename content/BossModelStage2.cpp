#include "content/BossKit.h"
#include "content/BossModels.h"
#include "content/EnemyShots.h"
#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/bosses/BossWeaponLaser.h"
#include "game/enemies/bosses/BossWeaponVulcan01.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st2.h"

namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vector3;
using Parts = BossKit::Parts;
// The body sits below the core's point, so that at its battle place the boss clears the HUD.
constexpr float kCoreOffset = -3.5f;
constexpr Palette::Color kPart = Palette::kBossCrimson;

// The stage-2 boss: a walking crab. A domed shell with a row of eyes, two claw arms reaching down
// the screen with a laser in each claw, and two rear legs with a gun at each foot.
Parts Shell() {
  return {BossShape(MeshBuilder::Sphere(3.4f, 14, 6), {0, 0, 0.4f}, Palette::kBossHull, {}, {1.0f, 0.45f, 0.85f}),
          BossShape(MeshBuilder::Tube(3.5f, 2.9f, 0.7f, 14), {0, 0, 0.4f}, Palette::kBossDark, {}, {1.0f, 1.0f, 0.85f}),
          BossShape(MeshBuilder::Box({2.6f, 0.7f, 1.2f}), {0, 0.8f, -2.2f}, Palette::kBossDark),
          BossShape(MeshBuilder::Sphere(0.38f, 8, 4), {-0.8f, 1.2f, -2.6f}, Palette::kBossEye),
          BossShape(MeshBuilder::Sphere(0.5f, 8, 4), {0.0f, 1.3f, -2.7f}, Palette::kBossEye),
          BossShape(MeshBuilder::Sphere(0.38f, 8, 4), {0.8f, 1.2f, -2.6f}, Palette::kBossEye),
          BossShape(MeshBuilder::Box({0.5f, 0.5f, 3.6f}), {0, 1.5f, 0.8f}, Palette::kBossHullLight)};
}

Parts Joint() { return {BossShape(MeshBuilder::Cylinder(0.8f, 1.0f, 10), {0, 0, 0}, Palette::kBossDark)}; }

// The upper arm runs down the screen from the shoulder.
Parts UpperArm() {
  return {BossShape(MeshBuilder::Box({1.3f, 1.0f, 3.4f}), {0, 0, -1.5f}, kPart),
          BossShape(MeshBuilder::Box({0.7f, 0.4f, 3.0f}), {0, 0.6f, -1.5f}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Cylinder(0.6f, 1.1f, 8), {0, 0, -3.2f}, Palette::kBossDark)};
}

// Two pincers round the laser's mouth.
Parts Claw(float side) {
  return {
      BossShape(MeshBuilder::Box({1.6f, 0.9f, 1.0f}), {0, 0, -0.3f}, kPart),
      BossShape(MeshBuilder::Wedge({0.5f, 0.8f, 2.0f}), {side * 0.6f, 0, -1.6f}, kPart, {0, 180, 0}),
      BossShape(MeshBuilder::Wedge({0.5f, 0.8f, 2.0f}), {-side * 0.6f, 0, -1.4f}, Palette::kBossHullLight, {0, 180, 0}),
      BossShape(MeshBuilder::Cylinder(0.35f, 0.8f, 8), {0, 0.1f, -1.0f}, Palette::kShotMagenta, {90, 0, 0})};
}

// A leg reaches out sideways and back, its foot armoured with the gun below it.
Parts Leg(float side) {
  return {BossShape(MeshBuilder::Box({3.6f, 0.9f, 1.1f}), {side * 1.8f, 0, 0}, kPart, {0, side * 20.0f, 0}),
          BossShape(MeshBuilder::Box({1.6f, 1.1f, 2.2f}), {side * 3.6f, 0, 1.0f}, kPart),
          BossShape(MeshBuilder::Cone(0.5f, 0.0f, 1.4f, 6), {side * 4.5f, 0, 1.6f}, Palette::kBossHullLight,
                    {0, 0, -side * 90.0f}),
          BossShape(MeshBuilder::Cylinder(0.18f, 1.2f, 6), {side * 3.6f, 0.3f, -0.4f}, Palette::kBossDark, {90, 0, 0})};
}

struct Side {
  engine::GameObject* arm;
  engine::GameObject* leg;
  engine::Transform* laser;
  engine::Transform* gun;
};

Side BuildSide(BossKit& kit, engine::GameObject* core, float side) {
  const bool left = side < 0;
  Side built{};
  engine::GameObject* shoulder = kit.Piece(core, left ? "left_arm0" : "right_arm0", {side * 2.6f, 0, -1.8f}, {}, Joint);
  built.arm = kit.Piece(shoulder, left ? "left_arm1" : "right_arm1", {0, 0, 0}, {0, -side * 12.0f, 0}, UpperArm);
  auto* armLife = kit.Part(built.arm, {1.4f, 1.0f, 3.6f}, {0, 0, -1.6f});
  engine::GameObject* claw =
      kit.Piece(built.arm, left ? "left_arm2" : "right_arm2", {0, 0, -3.4f}, {}, [side] { return Claw(side); });
  kit.Relay(claw, built.arm, {1.8f, 1.0f, 2.4f});
  auto* laser = kit.Mount<game::BossWeaponLaser>(claw, left ? "w_l_laser_01_laser" : "w_r_laser_01_laser",
                                                 {0, 0.1f, -1.6f}, EnemyShots::kLaser);
  armLife->attackObject.emplace_back(&laser->gameObject());
  built.laser = &laser->transform();
  kit.FallsWith(shoulder, {built.arm});

  engine::GameObject* hip = kit.Piece(core, left ? "left_leg0" : "right_leg0", {side * 2.4f, 0, 1.8f}, {}, Joint);
  built.leg = kit.Piece(hip, left ? "left_leg1" : "right_leg1", {0, 0, 0}, {}, [side] { return Leg(side); });
  auto* legLife = kit.Part(built.leg, {4.6f, 1.0f, 2.4f}, {side * 2.6f, 0, 0.5f});
  auto* gun = kit.Mount<game::BossWeaponVulcan01>(built.leg, left ? "w_l_vulcan_02_foward" : "w_r_vulcan_02_foward",
                                                  {side * 3.6f, 0.3f, -1.1f}, EnemyShots::kBullet);
  legLife->attackObject.emplace_back(&gun->gameObject());
  built.gun = &gun->transform();
  kit.FallsWith(hip, {built.leg});
  return built;
}
}  // namespace

void BuildBossStage2(engine::GameObject& root) {
  BossKit kit(root, 2);
  kit.Core(kCoreOffset, 1.3f);
  engine::GameObject* core = kit.Piece(&root, "core", {0, 0, kCoreOffset}, {}, Shell);
  kit.Thruster(core, {0.0f, 0.4f, 3.6f});
  const Side left = BuildSide(kit, core, -1.0f);
  const Side right = BuildSide(kit, core, 1.0f);

  // Entry and battle motion: the claws sweep in and out (their lasers sweep with them), the
  // pincers snap and the legs step.
  kit.Clip({{.path = "core/left_arm0", .property = "localEulerAngles.y", .amplitude = 14.0f},
            {.path = "core/right_arm0", .property = "localEulerAngles.y", .amplitude = -14.0f},
            {.path = "core/left_arm0/left_arm1/left_arm2",
             .property = "localEulerAngles.y",
             .amplitude = -12.0f,
             .cycles = 2},
            {.path = "core/right_arm0/right_arm1/right_arm2",
             .property = "localEulerAngles.y",
             .amplitude = 12.0f,
             .cycles = 2},
            {.path = "core/left_leg0", .property = "localEulerAngles.y", .amplitude = 10.0f, .cycles = 2},
            {.path = "core/right_leg0", .property = "localEulerAngles.y", .amplitude = 10.0f, .cycles = 2}});

  auto* boss = root.AddComponent<game::EnemyBoss_st2>();
  // The boss's part order: left arm, left leg, right arm, right leg.
  kit.ArmCore(*boss, {left.arm, left.leg, right.arm, right.leg}, EnemyShots::kBullet, 1);
  // Its mounts in the order the boss reads them: lasers and forward guns, left first.
  boss->refBornTransform = {left.laser, left.gun, right.laser, right.gun};
}

}  // namespace content
