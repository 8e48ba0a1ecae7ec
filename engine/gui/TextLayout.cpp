/*
 * Turns code points into positioned glyph quads: BreakLines cleans and splits the text, LineWidth
 * measures each line, and Layout aligns the lines and walks a pen along them. Measure uses the
 * same steps without wrapping. LineWidth and Layout must add kerning and advances in the same way,
 * or centred and right-aligned text would miss its place.
 */
#include "engine/gui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Font.h"

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Scripts written without spaces: a line may break between any two of their characters.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// Japanese marks that never start a line (they stay with the character before) ...
bool NeverStartsLine(char32_t c) {
  static const std::u32string marks =
      U"、。，．・：；？！ー」』）】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…";
  return marks.find(c) != std::u32string::npos;
}
// ... and ones that never end it (they stay with the character after).
bool NeverEndsLine(char32_t c) {
  static const std::u32string marks = U"「『（【〔〈《";
  return marks.find(c) != std::u32string::npos;
}

// Drops characters that draw nothing and mean nothing on one line.
bool IsDrawable(char32_t c) { return c >= 0x20 && !(c >= 0x7F && c < 0xA0); }

// Words (runs that must stay together) and single spaces.
std::vector<std::u32string> Tokenize(const std::u32string& line) {
  std::vector<std::u32string> tokens;
  bool joinNext = false;
  for (char32_t c : line) {
    const bool space = IsSpace(c);
    const bool cjk = IsCjk(c);
    // The empty test comes first because the later ones read the last token. "ab 日本。" becomes
    // "ab", " ", "日" and "本。": the full stop may not start a line, so it joins the character
    // before it.
    const bool startNew = tokens.empty() || space || IsSpace(tokens.back().back()) || (cjk && !NeverStartsLine(c)) ||
                          (IsCjk(tokens.back().back()) && !NeverStartsLine(c));
    if (startNew && !joinNext)
      tokens.push_back(std::u32string(1, space ? U' ' : c));
    else
      tokens.back().push_back(c);
    // An opening bracket pulls the next character into its token, so "「日" is never split.
    joinNext = !space && NeverEndsLine(c);
  }
  return tokens;
}

std::u32string TrimTrailingSpaces(std::u32string s) {
  while (!s.empty() && IsSpace(s.back())) s.pop_back();
  return s;
}

// Halves always go up, for negatives too: 2.5 gives 3 and -2.5 gives -2, so text left of the
// origin rounds the same way as the rest.
float Snap(float v) { return std::floor(v + 0.5f); }

}  // namespace

float TextLayout::LineWidth(Font& font, const std::u32string& line) {
  float width = 0;
  // Points at the glyph from the previous turn, so GetGlyph's reference has to stay valid while
  // the next glyph is fetched.
  const Font::Glyph* previous = nullptr;
  for (char32_t c : line) {
    const Font::Glyph& glyph = font.GetGlyph(c);
    if (previous) width += font.Kerning(*previous, glyph);
    width += glyph.advance;
    previous = &glyph;
  }
  return width;
}

std::vector<std::u32string> TextLayout::BreakLines(Font& font, const std::u32string& text, bool wordWrap,
                                                   float maxWidth) {
  // Starting with one paragraph makes an empty text one empty line, and "a\n" two lines.
  std::vector<std::u32string> paragraphs(1);
  for (char32_t c : text) {
    if (c == U'\n')
      paragraphs.emplace_back();
    else if (c == U'\t')
      paragraphs.back().push_back(U' ');
    else if (IsDrawable(c))
      paragraphs.back().push_back(c);
  }
  // Written as a negation so that a NaN width also means no wrapping.
  if (!wordWrap || !(maxWidth > 0)) return paragraphs;

  std::vector<std::u32string> lines;
  for (const std::u32string& paragraph : paragraphs) {
    std::u32string line;
    // Spaces are held back until a word follows on the same line, so they never cause a break
    // themselves.
    std::u32string pendingSpaces;
    bool wrapped = false;  // spaces at the start of a wrapped line are dropped
    for (const std::u32string& token : Tokenize(paragraph)) {
      if (IsSpace(token[0])) {
        if (!(wrapped && line.empty())) pendingSpaces += token;
        continue;
      }
      // Measures the joined string rather than adding widths, so kerning across the joins is
      // counted.
      if (LineWidth(font, line + pendingSpaces + token) <= maxWidth) {
        line += pendingSpaces + token;
        pendingSpaces.clear();
        continue;
      }
      if (!line.empty()) {
        lines.push_back(TrimTrailingSpaces(line));
        line.clear();
        wrapped = true;
      }
      // The spaces at a break are dropped, so the new line begins with the word.
      pendingSpaces.clear();
      if (LineWidth(font, token) <= maxWidth) {
        line = token;
        continue;
      }
      // A word wider than the rect: break it between characters, at least one per line.
      for (char32_t c : token) {
        // The empty test guarantees progress when even one character is too wide. With glyphs 10
        // wide, no kerning and a limit of 25, "abcde" yields "ab" and "cd", and "e" stays open for
        // the next word.
        if (!line.empty() && LineWidth(font, line + c) > maxWidth) {
          lines.push_back(line);
          line.clear();
          wrapped = true;
        }
        line.push_back(c);
      }
    }
    // Pushed even when empty, so a blank paragraph keeps its height.
    lines.push_back(TrimTrailingSpaces(line + pendingSpaces));
  }
  return lines;
}

Vector2 TextLayout::Measure(Font& font, const std::u32string& text) {
  std::vector<std::u32string> lines = BreakLines(font, text, false, 0);
  float width = 0;
  for (const std::u32string& line : lines) width = std::max(width, LineWidth(font, line));
  return {width, font.lineHeight() * static_cast<float>(lines.size())};
}

std::vector<TextLayout::PlacedGlyph> TextLayout::Layout(Font& font, const std::u32string& text, Rect rect,
                                                        TextAnchor anchor, bool wordWrap) {
  std::vector<PlacedGlyph> placed;
  std::vector<std::u32string> lines = BreakLines(font, text, wordWrap, rect.width);
  const float totalHeight = font.lineHeight() * static_cast<float>(lines.size());

  // Relies on the order of TextAnchor: MiddleRight is 5, so 5 % 3 = 2 is right and 5 / 3 = 1 is
  // middle. Reordering the enum breaks this.
  const int column = static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(anchor) / 3;     // 0 upper, 1 middle, 2 lower
  float top = rect.y;
  // Text taller than the rect spills out equally at both ends: 30 high in 20 starts 5 above it.
  if (row == 1) top = rect.y + (rect.height - totalHeight) * 0.5f;
  if (row == 2) top = rect.yMax() - totalHeight;

  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u32string& line = lines[i];
    const float width = LineWidth(font, line);
    float pen = rect.x;
    if (column == 1) pen = rect.x + (rect.width - width) * 0.5f;
    if (column == 2) pen = rect.xMax() - width;
    pen = Snap(pen);
    // Each baseline is rounded from the exact top, so errors do not add up from line to line.
    const float baseline = Snap(top + font.lineHeight() * static_cast<float>(i) + font.ascent());
    const Font::Glyph* previous = nullptr;
    for (char32_t c : line) {
      const Font::Glyph& glyph = font.GetGlyph(c);
      if (previous) pen += font.Kerning(*previous, glyph);
      // A glyph without a page emits no quad but still advances the pen.
      if (glyph.page) {
        // Only the drawn position is rounded; the pen keeps its fraction. Advances of 7.4 from 0
        // draw at 0, 7 and 15.
        Rect quad(Snap(pen) + static_cast<float>(glyph.offsetX), baseline + static_cast<float>(glyph.offsetY),
                  static_cast<float>(glyph.width), static_cast<float>(glyph.height));
        placed.push_back({quad, glyph.page, glyph.uv});
      }
      pen += glyph.advance;
      previous = &glyph;
    }
  }
  return placed;
}

}  // namespace engine
