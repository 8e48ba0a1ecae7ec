/*
 * Serves textures by name from one static map, loading each on its first request; button numbers
 * are turned into names and take the same path.
 */
#include "game/core/TextureManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace game {

std::shared_ptr<engine::Texture> TextureManager::LoadTexture(const std::string& name) {
  if (auto found = hashTexture.find(name); found != hashTexture.end()) return found->second;
  // The loaded texture is shared rather than copied: nothing draws into a cached texture.
  std::shared_ptr<engine::Texture> texture = engine::Resources::Load<engine::Texture>(name);
  if (!texture) {
    engine::Debug::LogError("TextureManager: no texture at \"" + name + "\"");
    return nullptr;
  }
  hashTexture.emplace(name, texture);
  return texture;
}

std::shared_ptr<engine::Texture> TextureManager::LoadButtonTexture(int bango) {
  // A negative number would put its sign inside the name: -5 would give "Button0-5".
  if (bango < 0) {
    engine::Debug::LogError("TextureManager: no button texture for number " + std::to_string(bango));
    return nullptr;
  }
  return LoadTexture("Button" + std::to_string(bango / 10) + std::to_string(bango % 10));
}

void TextureManager::Init() { hashTexture.clear(); }

// Drops only the cache's own references; a texture still held elsewhere stays alive.
void TextureManager::Reset() { hashTexture.clear(); }

}  // namespace game
