#pragma once
#include "engine/core/Math.h"

namespace content {

// The colours of the 3D look, by what they paint: every model, shot, spark, lamp and light of the
// play field takes its colour from here, so one change reaches every piece that shares it.
struct Palette {
  using Color = engine::Color;

  // The same colour at another opacity: sparks and trails fade out in their own colour.
  static constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

  static constexpr Color kWhite{1.0f, 1.0f, 1.0f};

  // Ships and robots: blue, red and green (the order of the life gauges), white trim, bare metal.
  static constexpr Color kShipBlue{0.16f, 0.42f, 1.0f};
  static constexpr Color kShipRed{0.96f, 0.18f, 0.16f};
  static constexpr Color kShipGreen{0.14f, 0.8f, 0.3f};
  static constexpr Color kWhitePaint{0.96f, 0.97f, 1.0f};  // ship trim, the item box's hull
  static constexpr Color kMetal{0.32f, 0.34f, 0.38f};      // ships, robots and the item box
  static constexpr Color kCanopy{0.08f, 0.22f, 0.34f};
  static constexpr Color kGlow{0.45f, 0.95f, 1.0f};  // visors, thruster rims, the sword's blade
  static constexpr Color kGold{1.0f, 0.80f, 0.22f};  // the robots' crests, the items' marks
  static constexpr Color kEngineFlame{0.8f, 0.9f, 1.0f};
  static constexpr Color kSwordTrail{0.6f, 0.95f, 1.0f};
  static constexpr Color kSwordTrailHead{0.85f, 1.0f, 1.0f, 0.9f};
  static constexpr Color kSwordTrailTail{0.2f, 0.6f, 1.0f, 0.0f};

  // Items: friendly and bright against the enemies.
  static constexpr Color kTeal{0.10f, 0.78f, 0.70f};
  static constexpr Color kDarkTeal{0.05f, 0.45f, 0.42f};
  static constexpr Color kLifeRed{0.85f, 0.2f, 0.2f};
  static constexpr Color kPickUpFlash{1.0f, 1.0f, 0.9f};

  // Enemies: greys and warm oranges, darker than the ships; their sparks flash hot.
  static constexpr Color kEnemyDark{0.28f, 0.28f, 0.30f};
  static constexpr Color kEnemyGrey{0.45f, 0.45f, 0.47f};
  static constexpr Color kEnemyLight{0.60f, 0.58f, 0.55f};
  static constexpr Color kEnemyOrange{0.82f, 0.42f, 0.12f};
  static constexpr Color kEnemyAmber{0.90f, 0.62f, 0.20f};
  static constexpr Color kEnemyRust{0.55f, 0.25f, 0.10f};
  static constexpr Color kFireFlash{1.0f, 0.85f, 0.5f};

  // Bosses: a dark gunmetal body with a burning eye, and parts in the colour of their stage, so the
  // player sees what to shoot (the boss material's grey dims all of them a little).
  static constexpr Color kBossHull{0.40f, 0.41f, 0.45f};
  static constexpr Color kBossHullLight{0.66f, 0.66f, 0.68f};
  static constexpr Color kBossDark{0.22f, 0.22f, 0.25f};
  static constexpr Color kBossEye{1.0f, 0.22f, 0.12f};
  static constexpr Color kBossOrange{1.0f, 0.52f, 0.16f};  // stage 1
  static constexpr Color kBossCrimson{0.9f, 0.2f, 0.17f};  // stage 2
  static constexpr Color kBossAmber{1.0f, 0.78f, 0.25f};   // stage 3
  static constexpr Color kBossSand{0.9f, 0.74f, 0.5f};     // stage 4
  static constexpr Color kBossViolet{0.62f, 0.4f, 1.0f};   // stage 5
  static constexpr Color kBossLime{0.66f, 0.86f, 0.2f};    // stage 6
  static constexpr Color kBossRose{1.0f, 0.5f, 0.66f};     // stage 7
  // The glow of a boss's inner works, shown while its shields stand open.
  static constexpr Color kBossCoreGlow{1.0f, 0.55f, 0.9f};

  // Shots. The enemies' are hot, brighter than their hulls' orange, with a light rim; the
  // player's are bright and cool.
  static constexpr Color kShotMagenta{1.0f, 0.12f, 0.78f};
  static constexpr Color kShotOrange{1.0f, 0.5f, 0.08f};
  static constexpr Color kShotMagentaRim{1.0f, 0.82f, 0.95f};
  static constexpr Color kShotOrangeRim{1.0f, 0.92f, 0.75f};
  static constexpr Color kShotCyan{0.25f, 0.85f, 1.0f};
  static constexpr Color kShotYellow{1.0f, 0.9f, 0.3f};
  static constexpr Color kShotIce{0.7f, 0.85f, 1.0f};

  // The stage's light and the space behind it.
  static constexpr Color kSunlight{1.0f, 0.96f, 0.9f};
  static constexpr Color kAmbient{0.42f, 0.43f, 0.48f};
  static constexpr Color kSpace{0.01f, 0.015f, 0.04f};

  // The colony's structure, mid-tone and desaturated, lightest first (they tint its pictures).
  static constexpr Color kColonyPale{0.9f, 0.9f, 0.92f};
  static constexpr Color kColonyLight{0.85f, 0.85f, 0.88f};
  static constexpr Color kColonySteel{0.8f, 0.8f, 0.84f};
  static constexpr Color kColonyMid{0.7f, 0.7f, 0.74f};
  static constexpr Color kColonyRib{0.62f, 0.63f, 0.68f};
  static constexpr Color kColonyDark{0.55f, 0.55f, 0.6f};
  static constexpr Color kColonyBlueSteel{0.8f, 0.85f, 0.95f};
  static constexpr Color kCloud{0.9f, 0.92f, 0.96f, 0.42f};

  // The colony's lamps, glowing through their alpha.
  static constexpr Color kLampRed{1.0f, 0.3f, 0.25f, 0.9f};
  static constexpr Color kLampWarm{1.0f, 0.78f, 0.45f, 0.75f};
  static constexpr Color kLampPale{1.0f, 0.85f, 0.6f, 0.8f};
  static constexpr Color kLampWhite{1.0f, 0.92f, 0.8f, 0.7f};
  static constexpr Color kLampCool{0.55f, 0.75f, 1.0f, 0.8f};
  static constexpr Color kLampPort{0.5f, 0.85f, 1.0f, 0.95f};
  static constexpr Color kBeacon{1.0f, 0.55f, 0.3f, 0.85f};
  // Green and dim: the player's shots are cyan, yellow and white, the enemies' magenta and orange.
  static constexpr Color kGuide{0.45f, 1.0f, 0.6f, 0.55f};
};

}  // namespace content
