#include <string>

#include "content/BossKit.h"
#include "content/BossModels.h"
#include "content/EnemyShots.h"
#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/bosses/BossWeaponLaser.h"
#include "game/enemies/bosses/BossWeaponVulcan00.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st7.h"

namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vector3;
using Parts = BossKit::Parts;
constexpr Palette::Color kPart = Palette::kBossRose;
// Every other wing membrane a shade darker, so the wing reads as jointed.
constexpr Palette::Color kPartShade{kPart.r * 0.78f, kPart.g * 0.7f, kPart.b * 0.74f};
// The body sits below the core's point, so that at its battle place the boss clears the HUD.
constexpr float kCoreOffset = -4.0f;
constexpr int kWingSegments = 6;
constexpr int kTailSegments = 4;
// Each wing segment turns back (up the screen) from the one before it, so a wing sweeps back in a long curve.
constexpr float kWingSweep = 7.0f;
// The wing lasers point out and down the screen, across the flanks.
constexpr float kWingLaserOut = 62.0f;
// A laser of the wings burns for this long, whether ordered or on its own.
constexpr float kWingLaserSeconds = 1.5f;

// The stage-7 boss: a bone dragon. A long ridged body with its fire-spitting head down the screen,
// a horned skull plate over the head, a tail of four segments ending in a finned turret, and two
// wings of six jointed spars with membranes, each with a laser at its tip. When the skull plate
// is shot away the dragon turns its tail to the player.
Parts Body() {
  return {
      BossShape(
          MeshBuilder::Extrude(
              {{0.0f, -4.4f}, {1.3f, -3.0f}, {1.8f, 0.0f}, {1.3f, 3.2f}, {-1.3f, 3.2f}, {-1.8f, 0.0f}, {-1.3f, -3.0f}},
              1.3f),
          {0, 0, 0}, Palette::kBossHull),
      BossShape(MeshBuilder::Sphere(1.1f, 10, 5), {0, 0.3f, -3.6f}, Palette::kBossHull, {}, {1.0f, 0.6f, 1.4f}),
      BossShape(MeshBuilder::Sphere(0.35f, 8, 4), {-0.55f, 0.8f, -4.1f}, Palette::kBossEye),
      BossShape(MeshBuilder::Sphere(0.35f, 8, 4), {0.55f, 0.8f, -4.1f}, Palette::kBossEye),
      BossShape(MeshBuilder::Cone(0.45f, 0.0f, 0.8f, 6), {0, 0.9f, -1.6f}, Palette::kBossHullLight),
      BossShape(MeshBuilder::Cone(0.45f, 0.0f, 0.8f, 6), {0, 0.9f, 0.0f}, Palette::kBossHullLight),
      BossShape(MeshBuilder::Cone(0.45f, 0.0f, 0.8f, 6), {0, 0.9f, 1.6f}, Palette::kBossHullLight),
      BossShape(MeshBuilder::Box({2.6f, 0.5f, 0.5f}), {0, 0.4f, -0.8f}, Palette::kBossDark)};
}

Parts Skull() {
  return {BossShape(MeshBuilder::Wedge({2.6f, 0.8f, 2.4f}), {0, 0.4f, 0}, kPart, {0, 180, 0}),
          BossShape(MeshBuilder::Cone(0.35f, 0.0f, 2.0f, 6), {-1.1f, 0.6f, 0.6f}, kPart, {-70, 0, 20}),
          BossShape(MeshBuilder::Cone(0.35f, 0.0f, 2.0f, 6), {1.1f, 0.6f, 0.6f}, kPart, {-70, 0, -20}),
          BossShape(MeshBuilder::Box({1.8f, 0.3f, 0.4f}), {0, 0.8f, -0.6f}, Palette::kBossDark)};
}

// A tail segment of the given width: a vertebra with a spike on top, the next one hung at its end.
Parts Vertebra(float width, Palette::Color color) {
  return {BossShape(MeshBuilder::Box({width, 0.8f, 1.35f}), {0, 0, 0.7f}, color),
          BossShape(MeshBuilder::Cylinder(width * 0.42f, 0.9f, 8), {0, 0, 0}, Palette::kBossDark),
          BossShape(MeshBuilder::Cone(0.3f, 0.0f, 0.7f, 5), {0, 0.7f, 0.7f}, Palette::kBossHullLight)};
}

Parts TailFin() {
  return {BossShape(MeshBuilder::Extrude({{0.0f, -0.2f}, {1.6f, 1.4f}, {0.0f, 0.9f}, {-1.6f, 1.4f}}, 0.3f), {0, 0, 0},
                    kPart),
          BossShape(MeshBuilder::Cylinder(0.45f, 0.6f, 8), {0, 0.3f, 0.4f}, Palette::kBossDark)};
}

float SparLength(int index) {
  return 1.15f - 0.35f * static_cast<float>(index) / static_cast<float>(kWingSegments - 1);
}

// One spar of a wing, out along local x (to the left for side -1), with its scalloped membrane
// behind it and a claw at the joint; later spars are shorter and slimmer.
Parts Spar(float side, int index) {
  const float t = static_cast<float>(index) / static_cast<float>(kWingSegments - 1);
  const float length = SparLength(index);
  const float web = 1.7f - 0.8f * t;
  return {BossShape(MeshBuilder::Box({length, 0.35f, 0.35f}), {side * length * 0.5f, 0.15f, 0}, Palette::kBossDark),
          BossShape(MeshBuilder::Extrude({{0.0f, 0.0f},
                                          {side * length, 0.0f},
                                          {side * length, web * 0.75f},
                                          {side * length * 0.5f, web * 0.55f},
                                          {0.0f, web}},
                                         0.12f),
                    {0, 0, 0.15f}, index % 2 == 0 ? kPart : kPartShade),
          BossShape(MeshBuilder::Cone(0.18f, 0.0f, 0.7f, 5), {0, 0.15f, -0.3f}, Palette::kBossHullLight, {-90, 0, 0}),
          BossShape(MeshBuilder::Sphere(0.25f, 6, 3), {0, 0.15f, 0}, Palette::kBossDark)};
}

struct Wing {
  engine::GameObject* part;
  engine::GameObject* laser;
};

Wing BuildWing(BossKit& kit, engine::GameObject* core, float side) {
  const std::string l = side < 0 ? "left_wing" : "right_wing";
  engine::GameObject* part = kit.Piece(core, l + "1", {side * 1.6f, 0.3f, -0.4f}, {0, -side * kWingSweep, 0},
                                       [side] { return Spar(side, 0); });
  auto* life = kit.Part(part, {SparLength(0), 0.8f, 2.0f}, {side * SparLength(0) * 0.5f, 0, 0.8f});
  engine::GameObject* at = part;
  for (int i = 1; i < kWingSegments; ++i) {
    at = kit.Piece(at, l + std::to_string(i + 1), {side * SparLength(i - 1), 0, 0}, {0, -side * kWingSweep, 0},
                   [side, i] { return Spar(side, i); });
    kit.Relay(at, part, {SparLength(i) * 2.0f, 0.8f, 1.6f});
  }
  // At the wing's tip, turned back by the whole sweep so that it points out and down the screen.
  engine::GameObject* tip =
      kit.Piece(at, side < 0 ? "w_l_laser_01" : "w_r_laser_01", {side * SparLength(kWingSegments - 1), 0.2f, 0}, {});
  const float yaw = 180.0f - side * kWingLaserOut + side * kWingSweep * kWingSegments;
  auto* laser = kit.Mount<game::BossWeaponLaser>(tip, "WeaponLaser", {}, EnemyShots::kLaser, yaw);
  laser->laserDeathTime = kWingLaserSeconds;
  life->attackObject.emplace_back(&laser->gameObject());
  return {part, &laser->gameObject()};
}
}  // namespace

void BuildBossStage7(engine::GameObject& root) {
  BossKit kit(root, 7);
  kit.Core(kCoreOffset, 1.3f);
  engine::GameObject* core = kit.Piece(&root, "core", {0, 0, kCoreOffset}, {}, Body);
  kit.Muzzle(core, game::EnemyBoss_st7::kHeadName, {0, 0.4f, -5.4f});

  engine::GameObject* front = kit.Piece(core, "front1", {0, 0.5f, -3.4f}, {}, Skull);
  kit.Part(front, {2.8f, 1.2f, 2.6f});

  engine::GameObject* back = kit.Piece(core, "back1", {0, 0.1f, 2.9f}, {}, [] { return Vertebra(1.8f, kPart); });
  auto* backLife = kit.Part(back, {1.8f, 1.0f, 2.0f}, {0, 0, 0.9f});
  engine::GameObject* at = back;
  for (int i = 2; i <= kTailSegments; ++i) {
    const float width = 1.8f - 0.3f * static_cast<float>(i - 1);
    at = kit.Piece(at, "back" + std::to_string(i), {0, 0, 1.35f}, {},
                   [width] { return Vertebra(width, Palette::kBossHullLight); });
    kit.Relay(at, back, {width, 1.0f, 2.0f});
  }
  engine::GameObject* fin = kit.Piece(at, "back4 1", {0, 0, 1.35f}, {}, TailFin);
  kit.Relay(fin, back, {3.0f, 0.8f, 1.6f});
  auto* turret =
      kit.Mount<game::BossWeaponVulcan00>(fin, "WeaponValcanPlayer", {0, 0.5f, 0.4f}, EnemyShots::kBulletOrange, 0.0f);
  turret->autoAttack = true;
  backLife->attackObject.emplace_back(&turret->gameObject());

  const Wing left = BuildWing(kit, core, -1.0f);
  const Wing right = BuildWing(kit, core, 1.0f);

  // Its idle motion, replayed in battle: the wings beat, a wave runs down the tail.
  std::vector<BossKit::Swing> swings;
  for (float side : {-1.0f, 1.0f}) {
    const std::string l = side < 0 ? "left_wing" : "right_wing";
    std::string path = "core";
    for (int i = 1; i <= kWingSegments; ++i) {
      path += "/" + l + std::to_string(i);
      swings.push_back({.path = path, .property = "localEulerAngles.z", .amplitude = side * 5.0f});
      swings.push_back(
          {.path = path, .property = "localEulerAngles.y", .base = -side * kWingSweep, .amplitude = side * 3.0f});
    }
  }
  std::string tail = "core";
  for (int i = 1; i <= kTailSegments; ++i) {
    tail += "/back" + std::to_string(i);
    swings.push_back(
        {.path = tail, .property = "localEulerAngles.y", .amplitude = 4.0f + 3.0f * static_cast<float>(i)});
  }
  kit.Clip(swings);

  auto* boss = root.AddComponent<game::EnemyBoss_st7>();
  boss->leftWingObject = left.laser;
  boss->rightWingObject = right.laser;
  kit.ArmCore(*boss, {back, front, left.part, right.part}, EnemyShots::kBullet, 1);
}

}  // namespace content
