#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace game {

// Resource path -> texture cache, kept for the whole run.
class TextureManager {
 public:
  // The cached texture for the path, else loads and caches it. Null (and logged) when the path
  // holds no texture; a failed load is not cached, so a later call tries again.
  static std::shared_ptr<engine::Texture> LoadTexture(const std::string& name);
  // "Button" followed by two digits: 7 -> "Button07", 12 -> "Button12".
  static std::shared_ptr<engine::Texture> LoadButtonTexture(int bango);
  static void Init();
  static void Reset();
  static std::size_t CachedCount() { return hashTexture.size(); }

 private:
  inline static std::unordered_map<std::string, std::shared_ptr<engine::Texture>> hashTexture;
};

}  // namespace game
