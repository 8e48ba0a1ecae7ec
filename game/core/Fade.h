#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "game/core/EnumFade.h"
#include "game/core/FadeRamp.h"

namespace game {

// The one screen fade of the game: a tinted full-screen overlay whose alpha ramps on the
// real-time clock, so it keeps moving while the time scale is 0. Its alpha and colour survive
// scene loads: a scene that starts after a fade-out is covered until it asks for a fade-in.
class Fade {
 public:
  static constexpr float DEFAULT_FADE_TIME = FadeRamp::DEFAULT_FADE_TIME;

  // At every scene start: ends any ramp and reloads the texture; alpha and colour stay.
  static void Init();
  // Advances the ramp; once a frame.
  static void Update();
  // Draws the overlay in front of all GUI drawing while its alpha is above 0.
  static void DrawGUI();

  // A request replaces a running ramp at once. FADE_STOP ends any ramp and keeps the alpha.
  static void FadeRequest(EnumFade fadeType, float time);
  static void FadeRequest(EnumFade fadeType);
  static bool IsRun();
  static float GetAlpha();
  // Colour only; a running ramp goes on in the new colour.
  static void SetFadeColor(float r, float g, float b);

  static void RequestFadeInWhite();
  static void RequestFadeInBlack();
  static void RequestFadeOutWhite();
  static void RequestFadeOutBlack();
  static void RequestFadeInWhite(float time);
  static void RequestFadeInBlack(float time);
  static void RequestFadeOutWhite(float time);
  static void RequestFadeOutBlack(float time);
  // Out over half the time, then in over the other half; the colour stays as it is.
  static void RequestFadeALL(float time);

  // The overlay picture "True/Effect/Fade" from the texture cache; a plain white one made here
  // when it is missing, so a fade never turns invisible.
  static std::shared_ptr<engine::Texture> LoadOverlayTexture();

  // Back to the static-initialisation state (tests).
  static void Reset();
};

}  // namespace game
