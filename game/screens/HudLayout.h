#pragma once
#include <span>

#include "engine/core/Math.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/Pame_Lib.h"

namespace game::hud {

// Which of the HUD's sprite makers builds a sprite, and so what its position means.
enum class Placing {
  Anchored,    // on its anchor's panel; the position is the sprite's corner nearest that anchor
  Corner,      // on the centre panel; the position is the top-left corner
  Button,      // on the centre panel; the position is the edge nearer the centre line
  ScreenWide,  // on the centre panel, stretched across the screen
};

// An anchor for the touch buttons' edge: right or left as the pad setting says. Positions are
// written for the right edge and mirrored across for the left.
inline constexpr int kPadEdge = -1;

// One sprite of the HUD, or a row of `count` of them named (and, with numberedPictures, drawn)
// with their index.
struct SpritePlace {
  SpriteRef* sprite;  // the first of the row
  const char* name;
  const char* picture;
  Placing placing = Placing::Anchored;
  engine::Vector2 at{0, 0};
  int depth = 0;
  int anchor = Pame_Lib::POS::CC;  // Anchored only
  int count = 1;
  engine::Vector2 step{0, 0};   // from one sprite of a row to the next
  bool stepsByPicture = false;  // the row also steps one picture wide (the digit rows)
  float picturesDown = 0;       // lowered by this many picture heights
  bool numberedPictures = false;
  float shrink = 1;
  bool tappable = false;  // a trigger box over the picture, for the HUD's taps
  bool centred = false;   // moved onto the centre line across
  bool hidden = false;
  const char* eventPicture = nullptr;  // the picture instead, in an event mission
};

// Every sprite of the HUD in the order it is made: counters, bands, touch buttons, plates, bars,
// bombs, timer and EXP popup, then the captions, the pause menu and the prompt window.
std::span<const SpritePlace> Layout();

}  // namespace game::hud
