#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// How a label or box looks.
struct GUIStyle {
  std::string name;
  int fontSize = 16;
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool bold = true;                     // DejaVu Sans Bold; false = DejaVu Sans
  std::shared_ptr<Texture> background;  // drawn stretched behind the text, when set
  Color backgroundColor = Color::White();
};

// A named set of styles.
class GUISkin {
 public:
  GUIStyle label;
  GUIStyle box;
  void AddStyle(GUIStyle style);
  const GUIStyle* FindStyle(const std::string& name) const;

 private:
  std::map<std::string, GUIStyle> styles_;
};

}  // namespace engine
