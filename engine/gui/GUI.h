#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// Immediate-mode drawing in screen pixels, origin top-left, valid inside OnGUI. Lower depth is
// drawn in front; the tint is reset to opaque white before each behaviour's OnGUI.
class GUI {
 public:
  static void DrawTexture(Rect rect, const Texture* texture);
  // texCoords in 0..1, origin bottom-left.
  static void DrawTextureWithTexCoords(Rect rect, const Texture* texture, Rect texCoords);
  static void Label(Rect rect, const std::string& text);
  static void Label(Rect rect, const std::string& text, const GUIStyle& style);
  static void Box(Rect rect, const std::string& text);
  static void Box(Rect rect, const std::string& text, const GUIStyle& style);

  static Color color();
  static void setColor(Color c);
  static int depth();
  static void setDepth(int d);
  static const GUISkin* skin();
  static void setSkin(const GUISkin* s);

  // Engine side. BeginPass clears the command list; EndPass returns the quads back to front.
  static void BeginPass();
  static void BeforeCall();  // tint to opaque white
  static std::vector<GuiQuad> EndPass();
  static void Reset();
  // Size in pixels of a text at a style (for layout and tests).
  static Vector2 CalcSize(const std::string& text, const GUIStyle& style);
};

}  // namespace engine
