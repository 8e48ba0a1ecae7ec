#include "content/BossKit.h"
#include "content/BossModels.h"
#include "content/EnemyShots.h"
#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/bosses/BossWeaponCharge.h"
#include "game/enemies/bosses/BossWeaponMissile.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st4.h"

namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vector3;
using Parts = BossKit::Parts;
// The body sits below the core's point, so that at its battle place the boss clears the HUD.
constexpr float kCoreOffset = -2.5f;
constexpr Palette::Color kPart = Palette::kBossSand;

// The stage-4 boss: a flying fortress. A broad delta body with the charge cannon in its nose, a
// nose shield and a tail engine block, and two long outer wings, each with three laser muzzles on
// its leading edge and three missile racks on top. The left racks wait for the nose shield to go,
// the right ones for the tail block.
Parts Delta() {
  return {
      BossShape(MeshBuilder::Extrude({{0.0f, -4.6f}, {3.4f, 2.0f}, {2.6f, 3.4f}, {-2.6f, 3.4f}, {-3.4f, 2.0f}}, 1.2f),
                {0, 0, 0}, Palette::kBossHull),
      BossShape(MeshBuilder::Extrude({{0.0f, -3.2f}, {1.6f, 1.6f}, {-1.6f, 1.6f}}, 0.6f), {0, 0.8f, 0},
                Palette::kBossDark),
      BossShape(MeshBuilder::Sphere(0.75f, 10, 5), {0, 1.2f, -0.4f}, Palette::kBossEye),
      BossShape(MeshBuilder::Box({0.4f, 0.4f, 5.0f}), {2.0f, 0.7f, 0.8f}, Palette::kBossHullLight, {0, 28, 0}),
      BossShape(MeshBuilder::Box({0.4f, 0.4f, 5.0f}), {-2.0f, 0.7f, 0.8f}, Palette::kBossHullLight, {0, -28, 0})};
}

Parts NoseShield() {
  return {BossShape(MeshBuilder::Wedge({2.6f, 1.0f, 2.6f}), {0, 0.3f, 0}, kPart, {0, 180, 0}),
          BossShape(MeshBuilder::Box({3.0f, 0.6f, 0.6f}), {0, 0.1f, 1.2f}, Palette::kBossHullLight)};
}

Parts Tail() {
  return {BossShape(MeshBuilder::Box({4.6f, 1.4f, 2.2f}), {0, 0, 0}, kPart),
          BossShape(MeshBuilder::Cylinder(0.6f, 1.2f, 10), {-1.4f, 0, 1.4f}, Palette::kBossDark, {90, 0, 0}),
          BossShape(MeshBuilder::Cylinder(0.6f, 1.2f, 10), {0.0f, 0, 1.4f}, Palette::kBossDark, {90, 0, 0}),
          BossShape(MeshBuilder::Cylinder(0.6f, 1.2f, 10), {1.4f, 0, 1.4f}, Palette::kBossDark, {90, 0, 0}),
          BossShape(MeshBuilder::Box({0.5f, 1.6f, 1.8f}), {2.0f, 0.8f, 0.2f}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Box({0.5f, 1.6f, 1.8f}), {-2.0f, 0.8f, 0.2f}, Palette::kBossHullLight)};
}

// The three gun stations along a wing's leading edge, from the root outward: the point on the edge.
Vector3 Station(float side, int i) {
  const float out = 1.2f + 1.35f * static_cast<float>(i);
  return {side * out, 0.1f, -1.2f + 0.32f * out};
}

Parts Wing(float side) {
  Parts parts = {
      BossShape(MeshBuilder::Extrude({{0.0f, -1.2f}, {side * 5.0f, 0.4f}, {side * 5.2f, 2.0f}, {0.0f, 2.4f}}, 0.6f),
                {0, 0, 0}, kPart),
      BossShape(MeshBuilder::Box({0.6f, 1.2f, 2.2f}), {side * 5.0f, 0.3f, 1.3f}, Palette::kBossHullLight),
  };
  for (int i = 0; i < 3; ++i) {
    const Vector3 at = Station(side, i);
    parts.push_back(
        BossShape(MeshBuilder::Cylinder(0.28f, 0.9f, 8), at + Vector3(0, 0, -0.2f), Palette::kBossDark, {90, 0, 0}));
    parts.push_back(BossShape(MeshBuilder::Box({0.7f, 0.5f, 1.0f}), at + Vector3(0, 0.45f, 1.4f), Palette::kBossDark));
  }
  return parts;
}

const char* const kLasers[2][3] = {{"w_l_laser_01", "w_l_laser_02", "w_l_laser_03"},
                                   {"w_r_laser_01", "w_r_laser_02", "w_r_laser_03"}};
const char* const kRacks[2][3] = {{"left_wing_missile_1", "left_wing_missile_2", "left_wing_missile_3"},
                                  {"right_wing_missile_1", "right_wing_missile_2", "right_wing_missile_3"}};

engine::GameObject* BuildWing(BossKit& kit, engine::GameObject* core, float side, engine::GameObject* jammer) {
  const int s = side < 0 ? 0 : 1;
  engine::GameObject* wing = kit.Piece(core, side < 0 ? "left_wing1" : "right_wing1", {side * 3.0f, 0, 1.2f}, {},
                                       [side] { return Wing(side); });
  auto* life = kit.Part(wing, {5.2f, 1.0f, 2.6f}, {side * 2.6f, 0, 0.5f});
  for (int i = 0; i < 3; ++i) {
    const Vector3 at = Station(side, i);
    kit.Muzzle(wing, kLasers[s][i], at + Vector3(0, 0, -0.7f));
    auto* rack = kit.Mount<game::BossWeaponMissile>(wing, kRacks[s][i], at + Vector3(0, 0.8f, 1.4f),
                                                    EnemyShots::kGuideShot, 180.0f - side * 35.0f);
    rack->attackJammerObject.emplace_back(jammer);
    life->attackObject.emplace_back(&rack->gameObject());
  }
  return wing;
}
}  // namespace

void BuildBossStage4(engine::GameObject& root) {
  BossKit kit(root, 4);
  kit.Core(kCoreOffset, 1.3f);
  engine::GameObject* core = kit.Piece(&root, "core", {0, 0, kCoreOffset}, {}, Delta);
  kit.Thruster(core, {1.4f, 0.2f, 6.2f});
  kit.Thruster(core, {0.0f, 0.2f, 6.2f});
  kit.Thruster(core, {-1.4f, 0.2f, 6.2f});
  kit.Mount<game::BossWeaponCharge>(core, "w_s_shot_01_charge", {0, 0.4f, -5.0f}, EnemyShots::kCharge);
  engine::GameObject* front = kit.Piece(core, "front", {0, 0.4f, -3.0f}, {}, NoseShield);
  kit.Part(front, {2.8f, 1.0f, 2.8f});
  engine::GameObject* back = kit.Piece(core, "back", {0, 0.2f, 4.4f}, {}, Tail);
  kit.Part(back, {4.6f, 1.4f, 2.4f});
  engine::GameObject* leftWing = BuildWing(kit, core, -1.0f, front);
  engine::GameObject* rightWing = BuildWing(kit, core, 1.0f, back);

  // Entry motion (and the laser turn's, which replays it): the wings bank and sweep, the shield
  // and the tail breathe.
  kit.Clip({{.path = "core/left_wing1", .property = "localEulerAngles.z", .amplitude = 10.0f},
            {.path = "core/right_wing1", .property = "localEulerAngles.z", .amplitude = -10.0f},
            {.path = "core/left_wing1", .property = "localEulerAngles.y", .amplitude = 6.0f, .cycles = 2},
            {.path = "core/right_wing1", .property = "localEulerAngles.y", .amplitude = -6.0f, .cycles = 2},
            {.path = "core/front", .property = "localPosition.z", .base = -3.0f, .amplitude = -0.4f, .cycles = 2},
            {.path = "core/back", .property = "localPosition.z", .base = 4.4f, .amplitude = 0.3f, .cycles = 2}});

  auto* boss = root.AddComponent<game::EnemyBoss_st4>();
  kit.ArmCore(*boss, {back, front, leftWing, rightWing}, EnemyShots::kBullet, 0);
}

}  // namespace content
