#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

// An atlas data file, read: each sprite's name, size and look as a list of drawing layers.
//
// The format, one statement a line ('#' first on a line starts a comment):
//   atlas <name>                  the atlas's name (for logs and materials)
//   width <pixels>                the picture's width; its height grows to fit
//   color <name> <#rrggbb[aa]>    a palette entry, used as $name (or $name@alpha)
//   style <name>                  starts a reusable list of layers
//   sprite <name> <w> <h>         starts a sprite; a name with {a..b} makes one sprite per
//                                 number, and {n} in its layers stands for that number
//   <layer> key=value ...         a layer of the style or sprite above (values with blanks in
//                                 double quotes)
//   use <style>                   the style's layers, here
// Layers, in the sprite's pixels (origin top-left): fill, frame, text, circle, poly, colony.
// A bad line is logged with its number and skipped; everything else is kept.
class AtlasData {
 public:
  enum class Language { Japanese, English };
  enum class Align { Left, Center, Right };
  // Condensed: the narrow cut of the bold sans-serif, for counters.
  enum class Weight { Regular, Bold, Condensed };

  struct Layer {
    enum class Kind { Fill, Frame, Text, Circle, Poly, Colony };
    Kind kind = Kind::Fill;
    engine::Rect box;  // the whole sprite unless given
    engine::Color color = engine::Color::White();
    engine::Color to = engine::Color::White();  // gradient end, when hasGradient
    bool hasGradient = false;
    bool horizontal = false;  // gradient direction: left to right instead of top to bottom
    float radius = 0;         // fill and frame corners
    float width = 1;          // frame line; circle ring (0 = a disc)
    // text
    std::string en, ja;
    float size = 16;
    Align align = Align::Center;
    Weight weight = Weight::Bold;
    float dy = 0;
    engine::Color outline = engine::Color::Clear();
    float outlineWidth = 0;
    engine::Color glow = engine::Color::Clear();
    float glowWidth = 0;
    // circle
    engine::Vector2 center{0, 0};
    float r = 0;
    // poly
    std::vector<engine::Vector2> points;
    // colony: the tint of its hull is `color`, its lights `to`

    const std::string& TextFor(Language language) const { return language == Language::English ? en : ja; }
  };

  struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Layer> layers;
    // True when some layer draws a different text in English and Japanese.
    bool DiffersByLanguage() const;
  };

  // Reads the text; source names it in log lines.
  static AtlasData Parse(const std::string& text, const std::string& source);
  // Reads a file. Its first and last lines may be the raw-string marks that let the code
  // include it (R"atlas( and )atlas"); they are skipped. Empty, logged, when unreadable.
  static AtlasData Load(const std::string& path);

  std::string name = "Atlas";
  int textureWidth = 1024;
  std::vector<Sprite> sprites;
  // How many lines were logged and skipped.
  int problems = 0;

  const Sprite* Find(const std::string& spriteName) const;
};

}  // namespace content
