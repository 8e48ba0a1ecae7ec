/*
 * Stores a skin's extra styles in a map under their own names.
 */
#include "engine/gui/GUISkin.h"

#include <utility>

namespace engine {

void GUISkin::AddStyle(GUIStyle style) {
  // The name is copied first because the move may empty it. A style with the same name is
  // replaced.
  std::string key = style.name;
  styles_[key] = std::move(style);
}

const GUIStyle* GUISkin::FindStyle(const std::string& name) const {
  auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

}  // namespace engine
