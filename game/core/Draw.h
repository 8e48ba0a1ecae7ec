#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture.h"

namespace game {

// Immediate-mode drawing over the engine GUI, in screen pixels with the origin at the top left;
// valid inside a GUI pass. Also keeps the screen scroll offset fed by one-finger slides.
class Draw {
 public:
  static constexpr int FONT_SIZE = 24;
  // One cell of the bitmap font, in pixels.
  static constexpr float FONT_CELL = 20.0f;

  static void SetGUISkin(std::shared_ptr<const engine::GUISkin> skin);
  static void SetColor(float r, float g, float b, float a);
  static void ClearColor();

  static void DrawTexture(float x, float y, float w, float h, const engine::Texture* texture);
  static void DrawTexture(engine::Rect rect, const engine::Texture* texture);
  // Tint (1, 1, 1, a) for this one texture.
  static void DrawTexColor(float x, float y, float w, float h, const engine::Texture* texture, float a);
  static void DrawTexColor(engine::Rect rect, const engine::Texture* texture, float a);
  // Part of a texture in 0..1 coordinates with y measured from the top.
  static void DrawTexCoords(float x, float y, float w, float h, const engine::Texture* texture, float ux, float vy,
                            float uw, float vh);
  static void DrawTexCoords(float x, float y, float w, float h, const engine::Texture* texture, engine::Rect texCoords);
  static void DrawTexCoords(engine::Rect rect, const engine::Texture* texture, engine::Rect texCoords);

  static void DrawText(float x, float y, float w, float h, const std::string& text);
  static void DrawText(engine::Rect rect, const std::string& text);
  // With the skin's style of that name; skipped (and logged) when no skin is set.
  static void DrawText(float x, float y, float w, float h, const std::string& text, const std::string& labelStyle);
  static void DrawText(engine::Rect rect, const std::string& text, const std::string& labelStyle);

  // Bitmap-font text, one 20 x 20 cell per character, left to right.
  static void DrawFont(float x, float y, const std::string& text);
  // The text followed by number written with exactly length digits, leading zeros included.
  static void DrawFont(float x, float y, const std::string& text, int number, int length);
  // The glyph's cell in the font texture, in top-left texture coordinates.
  static engine::Rect GetFontUV(char32_t moji);
  static void DrawDebugRect(float x, float y, float w, float h);

  static void onScroll() { isScroll = true; }
  static void offScroll() { isScroll = false; }
  static void SetScrollLimit(engine::Rect rect) { scrollLimit = rect; }
  static void SetScrollLimit(float x, float y, float width, float height);
  static void scrollScreen(engine::Vector2 delta);
  static void scrollScreen(float x, float y) { scrollScreen(engine::Vector2(x, y)); }
  static engine::Vector2 getScrollPoint() { return scrollPos; }
  static void AjustDrawPosition(float& x, float& y, float w, float h);
  static void AjustDrawPosition(engine::Rect& rect);

  // Kept for callers of the old number drawing; they draw and change nothing.
  static void SetScreen(int w, int h);
  static void SetNumTexture();
  static void DrawNumber(float x, float y, int number);
  static void DrawNumbers(float x, float y, int number);

  // Back to the static-initialisation state (tests).
  static void Reset();

  inline static int SCREEN_WIDTH = engine::Screen::width();
  inline static int SCREEN_HEIGHT = engine::Screen::height();
  inline static std::shared_ptr<const engine::GUISkin> customSkin;
  inline static engine::Rect scrollLimit{0, 0, 0, 0};
  inline static bool isScroll = false;
  inline static engine::Vector2 scrollPos{0, 0};
  inline static std::shared_ptr<engine::Texture> numTexture;
  inline static float numW = 0;
  inline static float numH = 0;
};

}  // namespace game
