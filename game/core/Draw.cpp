/*
 * Wraps the engine GUI in static calls that share one skin, one tint and one scroll offset. The
 * overloads taking separate numbers build a rectangle and pass it on, so each kind of drawing has
 * one place that reaches the GUI. Bitmap text is decoded into code points, mapped to font cells by
 * GetFontUV and drawn through DrawTexCoords. The scroll offset is not applied by the drawing
 * calls: a caller passes its position through AjustDrawPosition first.
 */
#include "game/core/Draw.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "game/core/TextureManager.h"

namespace game {
namespace {

constexpr const char* kFontTexture = "True/Other/font";
constexpr int kFontColumns = 14;
constexpr float kFontCellU = 1.0f / kFontColumns;
constexpr float kFontCellV = 0.25f;
// Column of the blank glyph drawn for characters the font does not have.
constexpr int kUnknownGlyphColumn = 11;
// More digits than an int can hold would only draw zeros.
constexpr int kMaxNumberDigits = 16;

// The text's characters as code points, so a multi-byte character takes one cell.
std::vector<char32_t> DecodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = lead;
    if (lead < 0x80) {
      extra = 0;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      // A stray continuation byte, or a lead byte of 0xF8 and above, takes one cell and decoding
      // resumes at the next byte.
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The whole sequence must fit before its bytes are read: a three-byte lead with one byte left
    // after it fails here and is never read past the end.
    bool valid = i + extra < n;
    for (std::size_t k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 41 = 233, the
      // code point of é.
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      // A broken sequence takes one cell per byte rather than swallowing what follows.
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string FormatNumber(float v) {
  std::ostringstream s;
  // The stream drops trailing zeros, so 20.0f is logged as 20.
  s << v;
  return s.str();
}

}  // namespace

// Shared ownership keeps the skin alive while it is set here, because DrawText hands the GUI a
// bare pointer to it.
void Draw::SetGUISkin(std::shared_ptr<const engine::GUISkin> skin) { customSkin = std::move(skin); }

void Draw::SetColor(float r, float g, float b, float a) { engine::GUI::setColor(engine::Color(r, g, b, a)); }

void Draw::ClearColor() { engine::GUI::setColor(engine::Color::White()); }

void Draw::DrawTexture(float x, float y, float w, float h, const engine::Texture* texture) {
  DrawTexture(engine::Rect(x, y, w, h), texture);
}

void Draw::DrawTexture(engine::Rect rect, const engine::Texture* texture) { engine::GUI::DrawTexture(rect, texture); }

void Draw::DrawTexColor(float x, float y, float w, float h, const engine::Texture* texture, float a) {
  DrawTexColor(engine::Rect(x, y, w, h), texture, a);
}

void Draw::DrawTexColor(engine::Rect rect, const engine::Texture* texture, float a) {
  SetColor(1, 1, 1, a);
  DrawTexture(rect, texture);
  // Goes back to opaque white, not to the tint set before the call, so a caller's own SetColor has
  // to be repeated.
  ClearColor();
}

void Draw::DrawTexCoords(float x, float y, float w, float h, const engine::Texture* texture, float ux, float vy,
                         float uw, float vh) {
  DrawTexCoords(engine::Rect(x, y, w, h), texture, engine::Rect(ux, vy, uw, vh));
}

void Draw::DrawTexCoords(float x, float y, float w, float h, const engine::Texture* texture, engine::Rect texCoords) {
  DrawTexCoords(engine::Rect(x, y, w, h), texture, texCoords);
}

// A part at y 0.25 from the top with height 0.25 starts at 1 - 0.25 - 0.25 = 0.5 from the bottom.
void Draw::DrawTexCoords(engine::Rect rect, const engine::Texture* texture, engine::Rect texCoords) {
  // Callers give y from the top; the engine addresses textures from the bottom.
  const engine::Rect flipped(texCoords.x, 1.0f - texCoords.y - texCoords.height, texCoords.width, texCoords.height);
  engine::GUI::DrawTextureWithTexCoords(rect, texture, flipped);
}

void Draw::DrawText(float x, float y, float w, float h, const std::string& text) {
  DrawText(engine::Rect(x, y, w, h), text);
}

void Draw::DrawText(engine::Rect rect, const std::string& text) { engine::GUI::Label(rect, text); }

void Draw::DrawText(float x, float y, float w, float h, const std::string& text, const std::string& labelStyle) {
  DrawText(engine::Rect(x, y, w, h), text, labelStyle);
}

void Draw::DrawText(engine::Rect rect, const std::string& text, const std::string& labelStyle) {
  if (!customSkin) {
    engine::Debug::LogError("GUISkinが設定されていません");
    return;
  }
  engine::GUI::setSkin(customSkin.get());
  const engine::GUIStyle* style = customSkin->FindStyle(labelStyle);
  if (!style) {
    engine::Debug::LogError("GUI style \"" + labelStyle + "\" is not in the skin; drawn as a plain label");
    style = &customSkin->label;
  }
  engine::GUI::Label(rect, text, *style);
}

void Draw::DrawFont(float x, float y, const std::string& text) {
  // Holding the pointer for the whole loop keeps the texture alive while its raw address is passed
  // on.
  const std::shared_ptr<engine::Texture> font = TextureManager::LoadTexture(kFontTexture);
  float cellX = x;
  for (char32_t moji : DecodeUtf8(text)) {
    DrawTexCoords(cellX, y, FONT_CELL, FONT_CELL, font.get(), GetFontUV(moji));
    cellX += FONT_CELL;
  }
}

void Draw::DrawFont(float x, float y, const std::string& text, int number, int length) {
  if (number < 0) {
    engine::Debug::LogWarning("DrawFont: negative number " + std::to_string(number) + " drawn as 0");
    number = 0;
  }
  if (length > kMaxNumberDigits) {
    engine::Debug::LogWarning("DrawFont: " + std::to_string(length) + " digits cut to " +
                              std::to_string(kMaxNumberDigits));
    length = kMaxNumberDigits;
  }
  std::string all = text;
  // Digits come highest first: 45 at length 4 adds "0045", while 12345 at length 3 adds "345",
  // losing the high digits. A length of 0 or less adds none.
  for (int i = 0; i < length; ++i) {
    const int exponent = length - 1 - i;
    int64_t power = 1;
    // Stops as soon as the power exceeds the number, so it stays below ten times the largest int
    // and fits 64 bits. For 45 with exponent 3 it stops at 100 and the digit is 0; with exponent 1
    // it is 10 and the digit is 4.
    for (int k = 0; k < exponent && power <= number; ++k) power *= 10;
    const int digit = power > number ? 0 : static_cast<int>((number / power) % 10);
    all += static_cast<char>('0' + digit);
  }
  DrawFont(x, y, all);
}

engine::Rect Draw::GetFontUV(char32_t moji) {
  int row = 0;
  int column = kUnknownGlyphColumn;
  if (moji >= U'0' && moji <= U'9') {
    column = static_cast<int>(moji - U'0');
  } else if ((moji >= U'A' && moji <= U'Z') || (moji >= U'a' && moji <= U'z')) {
    const int k = static_cast<int>(moji >= U'a' ? moji - U'a' : moji - U'A');
    // Digits fill row 0, A to N row 1 and O to Z row 2, with both cases sharing glyphs. P has k =
    // 15, so it is in row 2, column 1, at v 0.5.
    row = k / kFontColumns + 1;
    column = k % kFontColumns;
  }
  return engine::Rect(static_cast<float>(column) / kFontColumns, static_cast<float>(row) * kFontCellV, kFontCellU,
                      kFontCellV);
}

void Draw::DrawDebugRect(float x, float y, float w, float h) {
  engine::Debug::Log("x: " + FormatNumber(x) + " y: " + FormatNumber(y) + " w: " + FormatNumber(w) +
                     " h: " + FormatNumber(h));
}

void Draw::SetScrollLimit(float x, float y, float width, float height) {
  // This overload also rewinds the scroll position; the one taking a Rect leaves it as it was.
  scrollPos = engine::Vector2(0, 0);
  scrollLimit = engine::Rect(x, y, width, height);
}

void Draw::scrollScreen(engine::Vector2 delta) {
  if (!isScroll) return;
  scrollPos += delta;
  // Only the limit's corner counts; the range is one screen beyond it.
  const float maxX = scrollLimit.x + static_cast<float>(engine::Screen::width());
  const float maxY = scrollLimit.y + static_cast<float>(engine::Screen::height());
  // With the limit's x at 100 on a screen 800 wide, the position stays within 100..900.
  scrollPos.x = std::max(scrollLimit.x, std::min(scrollPos.x, maxX));
  scrollPos.y = std::max(scrollLimit.y, std::min(scrollPos.y, maxY));
}

void Draw::AjustDrawPosition(float& x, float& y, float /*w*/, float /*h*/) {
  // A scroll of 30 moves a point at 100 to 70; the size plays no part.
  x -= scrollPos.x;
  y -= scrollPos.y;
}

void Draw::AjustDrawPosition(engine::Rect& rect) { AjustDrawPosition(rect.x, rect.y, rect.width, rect.height); }

void Draw::SetScreen(int /*w*/, int /*h*/) {}
void Draw::SetNumTexture() {}
void Draw::DrawNumber(float /*x*/, float /*y*/, int /*number*/) {}
void Draw::DrawNumbers(float /*x*/, float /*y*/, int /*number*/) {}

void Draw::Reset() {
  // Read again because the static initialisers ran once, at program start.
  SCREEN_WIDTH = engine::Screen::width();
  SCREEN_HEIGHT = engine::Screen::height();
  customSkin.reset();
  scrollLimit = engine::Rect(0, 0, 0, 0);
  isScroll = false;
  scrollPos = engine::Vector2(0, 0);
  numTexture.reset();
  numW = 0;
  numH = 0;
}

}  // namespace game
