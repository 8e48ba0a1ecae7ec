/*
 * Turns the line-based text of an atlas description into settings and sprites made of layers. Load
 * reads the file and strips its wrapping marks, Parse hands the text to a Parser, and Run splits
 * it into words line by line. Lines under a style or sprite are only collected; EndBlock, called
 * when the next block or setting starts and at the end of the text, turns them into a stored style
 * or finished sprites. Names therefore have to be defined above the sprite that uses them. A bad
 * line is logged, counted in the data's problems and skipped, and parsing goes on.
 */
#include "content/AtlasData.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Debug.h"

namespace content {
namespace {

constexpr int kMaxSpriteSide = 2048;
constexpr int kMinTextureWidth = 64;
constexpr int kMaxTextureWidth = 4096;
constexpr int kMaxSeries = 1000;

// Keeps its line number when a style is copied into a sprite, so a problem in a styled layer is
// reported at the style's line.
struct RawLine {
  int number = 0;
  std::vector<std::string> words;
};

// Splits on blanks; double quotes keep blanks in a word and are dropped (\" and \\ escape).
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
  words.clear();
  std::string word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Escapes work only inside quotes; elsewhere a backslash is an ordinary character.
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == '"') {
      // Marking the word as begun lets "" stand for an empty word, and a quote may open in the
      // middle of one: text="Go on" becomes the single word text=Go on.
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) return false;
  if (inWord) words.push_back(word);
  return true;
}

std::optional<float> ParseFloat(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // The whole text must be used up, so "12px" fails, and the finite test turns away "inf", "nan"
  // and numbers too large for a float.
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::vector<float>> ParseFloatList(const std::string& text, char separator) {
  std::vector<float> values;
  std::stringstream in(text);
  std::string part;
  // An empty part, as in "1,,2", fails in ParseFloat. An empty text gives an empty list and a
  // trailing separator adds nothing, so callers check the count themselves.
  while (std::getline(in, part, separator)) {
    auto v = ParseFloat(part);
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the pattern is not
  // replaced again. The pattern must not be empty, or the loop might not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

class Parser {
 public:
  // Writes straight into the caller's data, which must outlive the parser.
  Parser(AtlasData& data, std::string source) : data_(data), source_(std::move(source)) {}

  void Run(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      const size_t first = line.find_first_not_of(" \t\r");
      // The blanks tested here are the ones SplitWords splits on, so a line that gets through has
      // at least one word, which Statement relies on when it reads the first. A # starts a comment
      // only at the head of a line, since colours use it further on.
      if (first == std::string::npos || line[first] == '#') continue;
      RawLine raw;
      raw.number = number;
      if (!SplitWords(line, raw.words)) {
        Problem(number, "a quote is not closed");
        continue;
      }
      Statement(raw);
    }
    // No statement follows the last block, so it would be lost without this call.
    EndBlock();
  }

 private:
  // Skip: the lines under a sprite whose own line was bad.
  enum class Block { None, Style, Sprite, Skip };

  void Problem(int line, const std::string& what) {
    ++data_.problems;
    engine::Debug::LogError(source_ + " line " + std::to_string(line) + ": " + what + "; skipped");
  }

  void Statement(const RawLine& raw) {
    const std::string& head = raw.words[0];
    if (head == "atlas" || head == "width" || head == "color") {
      // The open block is finished before the setting changes, so a sprite sees the palette as it
      // stood at its own end, not a colour defined below it.
      EndBlock();
      Setting(raw);
    } else if (head == "style") {
      EndBlock();
      if (raw.words.size() != 2) return Problem(raw.number, "style needs one name");
      block_ = Block::Style;
      blockName_ = raw.words[1];
      blockLine_ = raw.number;
      // Cleared at once, so a repeated style starts afresh instead of adding to the old one, and a
      // style that uses itself copies nothing.
      styles_[blockName_].clear();
    } else if (head == "sprite") {
      EndBlock();
      StartSprite(raw);
    } else if (block_ == Block::Skip) {
      return;
    } else if (block_ == Block::None) {
      Problem(raw.number, "\"" + head + "\" outside a sprite or style");
    } else if (head == "use") {
      if (raw.words.size() != 2 || !styles_.count(raw.words[1]))
        return Problem(raw.number, "no style \"" + (raw.words.size() > 1 ? raw.words[1] : "") + "\"");
      // The lines are copied in now, with any styles they used already expanded. Redefining the
      // style later does not change this block, and no lookup is left for EndBlock. Colours named
      // in the lines are still looked up only when the sprite is finished.
      for (const RawLine& styled : styles_[raw.words[1]]) blockLines_.push_back(styled);
    } else {
      blockLines_.push_back(raw);
    }
  }

  void Setting(const RawLine& raw) {
    const std::string& head = raw.words[0];
    if (head == "atlas") {
      if (raw.words.size() != 2) return Problem(raw.number, "atlas needs one name");
      data_.name = raw.words[1];
    } else if (head == "width") {
      auto w = raw.words.size() == 2 ? ParseFloat(raw.words[1]) : std::nullopt;
      if (!w || *w < kMinTextureWidth || *w > kMaxTextureWidth)
        return Problem(raw.number,
                       "width must be " + std::to_string(kMinTextureWidth) + ".." + std::to_string(kMaxTextureWidth));
      // A fraction is dropped: 512.9 gives 512.
      data_.textureWidth = static_cast<int>(*w);
    } else {
      std::optional<engine::Color> c;
      // Only a literal colour can define a name; "none" and references to other names are refused
      // here, though ParseColor takes them in layers.
      if (raw.words.size() == 3 && raw.words[2].starts_with("#")) c = ParseColor(raw.words[2]);
      if (!c) return Problem(raw.number, "color needs a name and #rrggbb or #rrggbbaa");
      palette_[raw.words[1]] = *c;
    }
  }

  void StartSprite(const RawLine& raw) {
    // Set before the checks, so that either early return leaves the layers below to be passed over
    // without a problem for each.
    block_ = Block::Skip;
    if (raw.words.size() != 4) return Problem(raw.number, "sprite needs a name, a width and a height");
    auto w = ParseFloat(raw.words[2]), h = ParseFloat(raw.words[3]);
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSpriteSide || *h > kMaxSpriteSide)
      return Problem(raw.number, "sprite size must be 1.." + std::to_string(kMaxSpriteSide));
    block_ = Block::Sprite;
    blockName_ = raw.words[1];
    blockLine_ = raw.number;
    blockWidth_ = static_cast<int>(*w);
    blockHeight_ = static_cast<int>(*h);
  }

  void EndBlock() {
    if (block_ == Block::Style) styles_[blockName_] = blockLines_;
    // The name, size and lines of the block are still those of the sprite being closed, so this
    // has to run before StartSprite overwrites them.
    if (block_ == Block::Sprite) FinishSprite();
    block_ = Block::None;
    blockLines_.clear();
  }

  // A number series "{from..to}" in a sprite name.
  struct Series {
    std::string text;
    int from = 0, to = 0;
  };
  static std::optional<Series> FindSeries(const std::string& name) {
    // The first brace that opens a well-formed series wins; others, such as "{n}", are passed
    // over. "icon_{1..3}" gives the text "{1..3}" with from 1 and to 3.
    for (size_t open = name.find('{'); open != std::string::npos; open = name.find('{', open + 1)) {
      size_t at = open + 1;
      auto number = [&](int& value) {
        // At most six digits are taken, which keeps stoi within the range of int; a longer number
        // then fails the test for what follows it.
        const size_t start = at;
        while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) && at - start < 6) ++at;
        if (at == start) return false;
        value = std::stoi(name.substr(start, at - start));
        return true;
      };
      Series series;
      if (!number(series.from) || name.compare(at, 2, "..") != 0) continue;
      at += 2;
      if (!number(series.to) || at >= name.size() || name[at] != '}') continue;
      series.text = name.substr(open, at + 1 - open);
      return series;
    }
    return std::nullopt;
  }

  void FinishSprite() {
    const std::optional<Series> series = FindSeries(blockName_);
    if (!series) {
      AddSprite(blockName_, "");
      return;
    }
    // Both ends count, so a difference of 999 gives the full thousand sprites and 1000 is refused.
    if (series->to < series->from || series->to - series->from >= kMaxSeries)
      return Problem(blockLine_, "bad series " + series->text);
    for (int n = series->from; n <= series->to; ++n) {
      std::string name = blockName_;
      // "icon_{1..3}" adds icon_1, icon_2 and icon_3. Numbers are written plainly, so "{01..03}"
      // yields the same names, without the leading zeros.
      ReplaceAll(name, series->text, std::to_string(n));
      AddSprite(name, std::to_string(n));
    }
  }

  void AddSprite(const std::string& name, const std::string& number) {
    // The first definition of a name stays. Within a series only the clashing number is left out
    // and the rest are still added.
    if (!seen_.insert(name).second) return Problem(blockLine_, "sprite \"" + name + "\" is already defined");
    AtlasData::Sprite sprite;
    sprite.name = name;
    sprite.width = blockWidth_;
    sprite.height = blockHeight_;
    // Copied on purpose: the next number of the series needs the lines with their "{n}" still in
    // place.
    for (RawLine line : blockLines_) {
      if (!number.empty())
        for (std::string& word : line.words) ReplaceAll(word, "{n}", number);
      AtlasData::Layer layer;
      // A layer that fails is dropped alone; the sprite is added with the layers that remain, even
      // if there are none.
      if (ParseLayer(line, sprite, layer)) sprite.layers.push_back(std::move(layer));
    }
    data_.sprites.push_back(std::move(sprite));
  }

  std::optional<engine::Color> ParseColor(const std::string& text) {
    std::string base = text;
    // Below zero means that no alpha was given after an @.
    float alpha = -1;
    if (size_t at = text.find('@'); at != std::string::npos) {
      auto a = ParseFloat(text.substr(at + 1));
      if (!a || *a < 0 || *a > 1) return std::nullopt;
      alpha = *a;
      base = text.substr(0, at);
    }
    std::optional<engine::Color> c;
    if (base == "none") {
      c = engine::Color::Clear();
    } else if (base.starts_with("$")) {
      auto it = palette_.find(base.substr(1));
      if (it != palette_.end()) c = it->second;
    } else if (base.starts_with("#") && (base.size() == 7 || base.size() == 9) &&
               base.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      // The length and digit tests above guarantee two hex digits at each position read, so stoi
      // cannot throw. "#ff8000" gives 1, 128 / 255 (about 0.5) and 0, with alpha 1.
      auto channel = [&](size_t i) { return static_cast<float>(std::stoi(base.substr(i, 2), nullptr, 16)) / 255.0f; };
      c = engine::Color(channel(1), channel(3), channel(5), base.size() == 9 ? channel(7) : 1.0f);
    }
    // The alpha after @ replaces the colour's own instead of scaling it: "#ff000080@1" is fully
    // opaque. An unknown palette name leaves c empty and the value is refused.
    if (c && alpha >= 0) c->a = alpha;
    return c;
  }

  bool ParseLayer(const RawLine& line, const AtlasData::Sprite& sprite, AtlasData::Layer& layer) {
    using Kind = AtlasData::Layer::Kind;
    // The settings allowed for each kind of layer. Apply knows the keys but not which kind they
    // suit, so this table alone stops, say, a radius on a circle; a new setting needs an entry in
    // both.
    static const std::map<std::string, std::pair<Kind, std::set<std::string>>> kKinds = {
        {"fill", {Kind::Fill, {"box", "inset", "radius", "color", "to", "dir"}}},
        {"frame", {Kind::Frame, {"box", "inset", "radius", "color", "width"}}},
        {"text",
         {Kind::Text,
          {"box", "inset", "text", "en", "ja", "size", "color", "to", "align", "weight", "dy", "outline",
           "outline_width", "glow", "glow_width"}}},
        {"circle", {Kind::Circle, {"cx", "cy", "r", "color", "to", "ring"}}},
        {"poly", {Kind::Poly, {"points", "color", "to"}}},
        {"colony", {Kind::Colony, {"box", "inset", "color", "lights"}}},
    };
    auto kind = kKinds.find(line.words[0]);
    if (kind == kKinds.end()) {
      Problem(line.number, "unknown layer \"" + line.words[0] + "\"");
      return false;
    }
    layer.kind = kind->second.first;
    if (layer.kind == Kind::Circle) layer.width = 0;  // a disc unless a ring width is given
    layer.box = engine::Rect(0, 0, static_cast<float>(sprite.width), static_cast<float>(sprite.height));
    float inset = 0;
    for (size_t i = 1; i < line.words.size(); ++i) {
      const std::string& word = line.words[i];
      const size_t eq = word.find('=');
      const std::string key = word.substr(0, eq);
      // Only the first = separates, so a text value may contain more of them.
      const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
      if (eq == std::string::npos || !kind->second.second.count(key)) {
        Problem(line.number, "\"" + word + "\" is not a setting of " + line.words[0]);
        return false;
      }
      // Settings take effect from left to right, so a repeated one ends with its last value.
      if (!Apply(layer, key, value, inset)) {
        Problem(line.number, "bad value for " + key + ": \"" + value + "\"");
        return false;
      }
    }
    // Applied after the loop, so it does not matter whether inset stands before or after box. A
    // box of 10,10,100,40 with inset 4 becomes 14,14,92,32, and a negative inset enlarges it.
    layer.box = engine::Rect(layer.box.x + inset, layer.box.y + inset, layer.box.width - 2 * inset,
                             layer.box.height - 2 * inset);
    if (layer.box.width <= 0 || layer.box.height <= 0) {
      Problem(line.number, "the layer's box is empty");
      return false;
    }
    if (layer.kind == Kind::Poly && layer.points.size() < 3) {
      Problem(line.number, "poly needs three points or more");
      return false;
    }
    return true;
  }

  bool Apply(AtlasData::Layer& layer, const std::string& key, const std::string& value, float& inset) {
    // Both limits are allowed, and the target keeps its old value when the check fails.
    auto number = [&](float& out, float low, float high) {
      auto v = ParseFloat(value);
      if (!v || *v < low || *v > high) return false;
      out = *v;
      return true;
    };
    auto color = [&](engine::Color& out) {
      auto c = ParseColor(value);
      if (c) out = *c;
      return c.has_value();
    };
    if (key == "box") {
      auto v = ParseFloatList(value, ',');
      if (!v || v->size() != 4) return false;
      layer.box = engine::Rect((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
      return true;
    }
    if (key == "inset") return number(inset, -kMaxSpriteSide, kMaxSpriteSide);
    if (key == "radius") return number(layer.radius, 0, kMaxSpriteSide);
    // Both keys share one field: the line width of a frame and the ring width of a circle, where 0
    // means a filled disc.
    if (key == "width" || key == "ring") return number(layer.width, 0, kMaxSpriteSide);
    if (key == "color") return color(layer.color);
    // The second colour has two uses, and only "to" turns the gradient on; "lights" stores its
    // colour without one.
    if (key == "to" || key == "lights") {
      layer.hasGradient = key == "to";
      return color(layer.to);
    }
    if (key == "dir") {
      if (value != "down" && value != "right") return false;
      layer.horizontal = value == "right";
      return true;
    }
    if (key == "text") {
      // Sets both languages, so an "en" or "ja" written after it overrides one of them, while one
      // written before it is lost.
      layer.en = layer.ja = value;
      return true;
    }
    if (key == "en") {
      layer.en = value;
      return true;
    }
    if (key == "ja") {
      layer.ja = value;
      return true;
    }
    if (key == "size") return number(layer.size, 1, 256);
    if (key == "dy") return number(layer.dy, -kMaxSpriteSide, kMaxSpriteSide);
    if (key == "align") {
      if (value == "left")
        layer.align = AtlasData::Align::Left;
      else if (value == "center")
        layer.align = AtlasData::Align::Center;
      else if (value == "right")
        layer.align = AtlasData::Align::Right;
      else
        return false;
      return true;
    }
    if (key == "weight") {
      if (value == "bold")
        layer.weight = AtlasData::Weight::Bold;
      else if (value == "regular")
        layer.weight = AtlasData::Weight::Regular;
      else if (value == "condensed")
        layer.weight = AtlasData::Weight::Condensed;
      else
        return false;
      return true;
    }
    if (key == "outline") return color(layer.outline);
    if (key == "outline_width") return number(layer.outlineWidth, 0, 16);
    if (key == "glow") return color(layer.glow);
    if (key == "glow_width") return number(layer.glowWidth, 0, 16);
    if (key == "cx") return number(layer.center.x, -kMaxSpriteSide, kMaxSpriteSide);
    if (key == "cy") return number(layer.center.y, -kMaxSpriteSide, kMaxSpriteSide);
    if (key == "r") return number(layer.r, 0, kMaxSpriteSide);
    if (key == "points") {
      std::vector<std::string> pairs;
      // Pairs are parted by blanks, so the setting is quoted in the file, as in points="0,0 10,0
      // 5,8". The outer split has already dropped those quotes, and this one cuts the value into
      // three pairs.
      SplitWords(value, pairs);
      layer.points.clear();
      for (const std::string& pair : pairs) {
        auto v = ParseFloatList(pair, ',');
        if (!v || v->size() != 2) return false;
        layer.points.push_back({(*v)[0], (*v)[1]});
      }
      return true;
    }
    // Reached only by a key that the table in ParseLayer allows and no branch above handles; it is
    // then reported as a bad value.
    return false;
  }

  AtlasData& data_;
  std::string source_;
  std::map<std::string, engine::Color> palette_;
  std::map<std::string, std::vector<RawLine>> styles_;
  std::set<std::string> seen_;
  Block block_ = Block::None;
  // The block fields describe the block now open and mean nothing while block_ is None or Skip.
  std::string blockName_;
  int blockLine_ = 0;
  int blockWidth_ = 0, blockHeight_ = 0;
  std::vector<RawLine> blockLines_;
};

}  // namespace

bool AtlasData::Sprite::DiffersByLanguage() const {
  for (const Layer& layer : layers)
    if (layer.kind == Layer::Kind::Text && layer.en != layer.ja) return true;
  return false;
}

AtlasData AtlasData::Parse(const std::string& text, const std::string& source) {
  AtlasData data;
  Parser(data, source).Run(text);
  return data;
}

AtlasData AtlasData::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::Debug::LogError("Atlas data file missing or unreadable: " + path);
    AtlasData empty;
    // Lets a caller tell a file that could not be read from one that is merely empty.
    empty.problems = 1;
    return empty;
  }
  std::ostringstream content;
  content << file.rdbuf();
  std::string text = content.str();
  // The marks that let the code include the file as a string are not statements.
  if (text.starts_with("R\"atlas(")) {
    const size_t end = text.find('\n');
    // The whole first line goes, with anything else on it; a text with no line break is left
    // empty.
    text.erase(0, end == std::string::npos ? text.size() : end + 1);
  }
  const size_t last = text.rfind(")atlas\"");
  // The closing mark is seven characters long and is cut only when nothing but blanks follows it,
  // so the same characters earlier in the text stay.
  if (last != std::string::npos && text.find_first_not_of(" \t\r\n", last + 7) == std::string::npos) text.erase(last);
  return Parse(text, path);
}

const AtlasData::Sprite* AtlasData::Find(const std::string& spriteName) const {
  for (const Sprite& s : sprites)
    if (s.name == spriteName) return &s;
  return nullptr;
}

}  // namespace content
