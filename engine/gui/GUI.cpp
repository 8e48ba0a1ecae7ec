/*
 * Draw calls paint nothing here: each appends quads, stamped with the current depth, to one static
 * command list that EndPass sorts and returns. Label and Box send their text through DrawText,
 * which emits one quad per glyph that TextLayout places. Tint, depth and skin live in the same
 * shared state and are read at the moment of the call. BeginPass has to run before the draw calls
 * and EndPass after them, with BeforeCall ahead of each behaviour. The state has no lock, so calls
 * must come from one thread.
 */
#include "engine/gui/GUI.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Debug.h"
#include "engine/gui/Font.h"
#include "engine/gui/TextLayout.h"
#include "engine/core/Utf8.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Color kBoxFill{0.04f, 0.07f, 0.18f, 0.82f};
constexpr Color kBoxFrame{0.72f, 0.84f, 1.0f, 0.9f};
constexpr float kBoxFrameWidth = 1;
constexpr float kBoxPadding = 4;  // keeps box text off the frame
constexpr int kDefaultFontSize = 16;

// The depth is copied when the quad is emitted, so a later setDepth moves only the quads after it.
struct Command {
  int depth;
  GuiQuad quad;
};

struct GuiState {
  Color color = Color::White();
  int depth = 0;
  // Not owned: whoever sets a skin keeps it alive while it is set. Null selects the built-in
  // styles.
  const GUISkin* skin = nullptr;
  bool inPass = false;
  std::vector<Command> commands;
  // Keys already logged. They outlive the pass, so a mistake repeated every frame is logged once
  // until Reset.
  std::set<std::string> warned;
};
GuiState& State() {
  static GuiState state;
  return state;
}

void WarnOnce(const std::string& key, const std::string& text) {
  if (State().warned.insert(key).second) Debug::LogWarning("GUI: " + text);
}

const GUIStyle& DefaultLabel() {
  static const GUIStyle style = [] {
    GUIStyle s;
    s.name = "label";
    return s;
  }();
  return style;
}

const GUIStyle& DefaultBox() {
  static const GUIStyle style = [] {
    GUIStyle s;
    s.name = "box";
    s.alignment = TextAnchor::UpperCenter;
    return s;
  }();
  return style;
}

// Scales each channel: a tint with alpha 0.5 over the box fill's 0.82 gives 0.41, so a tint fades
// a whole box evenly.
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool IsFinite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Calls outside the pass or with a rect that is not a number draw nothing.
bool CanDraw(const Rect& rect, const char* call) {
  // The call name is part of the key, so Label and Box each get their own warning.
  if (!State().inPass) {
    WarnOnce(std::string("outside:") + call, std::string(call) + " called outside OnGUI, ignored");
    return false;
  }
  if (!IsFinite(rect)) {
    WarnOnce(std::string("rect:") + call, std::string(call) + " given a rect that is not finite, ignored");
    return false;
  }
  return true;
}

void Emit(const Rect& rect, const Texture* texture, const Rect& uv, Color color) {
  GuiState& s = State();
  s.commands.push_back({s.depth, GuiQuad{rect, texture, uv, color}});
}

// A size of zero or less becomes 16, and one above Font::kMaxSize is clamped with one warning per
// size. The result can be null, so callers check it.
Font* FontFor(const GUIStyle& style) {
  int size = style.fontSize;
  if (size <= 0) size = kDefaultFontSize;
  if (size > Font::kMaxSize) {
    WarnOnce("size:" + std::to_string(size),
             "font size " + std::to_string(size) + " too large, using " + std::to_string(Font::kMaxSize));
    size = Font::kMaxSize;
  }
  return Font::Get(style.bold, size);
}

void DrawText(Rect rect, const std::string& text, const GUIStyle& style) {
  if (text.empty()) return;
  Font* font = FontFor(style);
  if (!font) return;  // the missing file was logged when first tried
  const Color color = Multiply(State().color, style.textColor);
  for (const TextLayout::PlacedGlyph& g :
       TextLayout::Layout(*font, Utf8::Decode(text), rect, style.alignment, style.wordWrap))
    Emit(g.rect, g.texture, g.uv, color);
}

}  // namespace

void GUI::DrawTexture(Rect rect, const Texture* texture) { DrawTextureWithTexCoords(rect, texture, Rect(0, 0, 1, 1)); }

void GUI::DrawTextureWithTexCoords(Rect rect, const Texture* texture, Rect texCoords) {
  // Both texture calls report as DrawTexture and so share one warning.
  if (!CanDraw(rect, "DrawTexture")) return;
  if (!texture) {
    WarnOnce("nulltexture", "DrawTexture given no texture, nothing drawn");
    return;
  }
  Emit(rect, texture, texCoords, State().color);
}

void GUI::Label(Rect rect, const std::string& text) {
  const GUISkin* s = State().skin;
  Label(rect, text, s ? s->label : DefaultLabel());
}

void GUI::Label(Rect rect, const std::string& text, const GUIStyle& style) {
  if (!CanDraw(rect, "Label")) return;
  DrawText(rect, text, style);
}

void GUI::Box(Rect rect, const std::string& text) {
  const GUISkin* s = State().skin;
  Box(rect, text, s ? s->box : DefaultBox());
}

void GUI::Box(Rect rect, const std::string& text, const GUIStyle& style) {
  if (!CanDraw(rect, "Box")) return;
  const Color tint = State().color;
  // The quad takes the bare pointer, not a share of ownership, so the style's texture must live
  // until the quads are drawn.
  if (style.background) {
    Emit(rect, style.background.get(), Rect(0, 0, 1, 1), Multiply(tint, style.backgroundColor));
  } else {
    Emit(rect, nullptr, Rect(0, 0, 1, 1), Multiply(tint, kBoxFill));
    const float f = kBoxFrameWidth;
    // A box of 2 pixels or less either way has no room inside the frame and shows only its fill.
    if (rect.width > 2 * f && rect.height > 2 * f) {
      const Color frame = Multiply(tint, kBoxFrame);
      Emit(Rect(rect.x, rect.y, rect.width, f), nullptr, Rect(0, 0, 1, 1), frame);
      Emit(Rect(rect.x, rect.yMax() - f, rect.width, f), nullptr, Rect(0, 0, 1, 1), frame);
      // The side bars leave out the corners, which the top and bottom bars already cover; the
      // frame is translucent, so an overlap would show. A 100 x 40 box gets two 100 x 1 bars and
      // two 1 x 38 bars.
      Emit(Rect(rect.x, rect.y + f, f, rect.height - 2 * f), nullptr, Rect(0, 0, 1, 1), frame);
      Emit(Rect(rect.xMax() - f, rect.y + f, f, rect.height - 2 * f), nullptr, Rect(0, 0, 1, 1), frame);
    }
  }
  Rect inner = rect;
  // A 100 x 40 box leaves 92 x 32 for text. At a width of 16 or less, or a height of 8 or less,
  // the text gets the whole rect instead of a sliver.
  if (rect.width > 4 * kBoxPadding && rect.height > 2 * kBoxPadding)
    inner =
        Rect(rect.x + kBoxPadding, rect.y + kBoxPadding, rect.width - 2 * kBoxPadding, rect.height - 2 * kBoxPadding);
  DrawText(inner, text, style);
}

Color GUI::color() { return State().color; }
void GUI::setColor(Color c) { State().color = c; }
int GUI::depth() { return State().depth; }
void GUI::setDepth(int d) { State().depth = d; }
const GUISkin* GUI::skin() { return State().skin; }
void GUI::setSkin(const GUISkin* s) { State().skin = s; }

void GUI::BeginPass() {
  GuiState& s = State();
  // Discards whatever a pass that never reached EndPass left behind.
  s.commands.clear();
  s.inPass = true;
}

void GUI::BeforeCall() {
  // Each behaviour starts from the defaults, so one that changes them cannot restyle or
  // reorder the ones after it.
  GuiState& s = State();
  s.color = Color::White();
  s.depth = 0;
  s.skin = nullptr;
}

std::vector<GuiQuad> GUI::EndPass() {
  GuiState& s = State();
  s.inPass = false;
  // Higher depth is further back and drawn first; call order holds within a depth.
  std::stable_sort(s.commands.begin(), s.commands.end(),
                   [](const Command& a, const Command& b) { return a.depth > b.depth; });
  std::vector<GuiQuad> quads;
  quads.reserve(s.commands.size());
  for (const Command& c : s.commands) quads.push_back(c.quad);
  s.commands.clear();
  return quads;
}

void GUI::Reset() {
  GuiState& s = State();
  s.color = Color::White();
  s.depth = 0;
  s.skin = nullptr;
  s.inPass = false;
  s.commands.clear();
  // Forgetting the keys lets the same mistakes be logged again.
  s.warned.clear();
}

// Works outside a pass too. Wrapping and box padding are not counted, and an empty text still
// measures one line high.
Vector2 GUI::CalcSize(const std::string& text, const GUIStyle& style) {
  Font* font = FontFor(style);
  if (!font) return {0, 0};
  return TextLayout::Measure(*font, Utf8::Decode(text));
}

}  // namespace engine
