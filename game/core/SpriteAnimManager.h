#pragma once
#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "game/core/SpriteAnimData.h"

namespace game {

class SpriteAnimation;

// Builds the flip-books once, on first use, and hands them to sprite objects: the sixteen
// small-enemy flip-books "zako0".."zako15" over the 8 x 8 cells of "enemy_zako_tex".
class SpriteAnimManager {
 public:
  struct eKind {
    enum : int { ZAKO, MAX };
  };
  static constexpr const char* ZAKO_TEXTURE = "enemy_zako_tex";
  static constexpr int GRID = 8;
  static constexpr float ZAKO_STEP_TIME = 1.0f / 6.0f;

  static SpriteAnimManager& Instance();
  // Adds a SpriteAnimation playing from the flip-books of that kind to the object; null (and
  // logged) for a missing object or an unknown kind. id names the caller's own use of it.
  SpriteAnimation* AddAnimClass(int kind, int id, engine::GameObject* object);

  const std::shared_ptr<SpriteAnimData>& Data(int kind) const { return data_[static_cast<size_t>(kind)]; }
  const std::shared_ptr<engine::Texture>& Texture(int kind) const { return texture_[static_cast<size_t>(kind)]; }

  // Drops the one instance (tests).
  static void Reset();

 private:
  SpriteAnimManager();
  void BuildZako();

  std::array<std::shared_ptr<engine::Texture>, eKind::MAX> texture_;
  std::array<std::shared_ptr<SpriteAnimData>, eKind::MAX> data_;
  inline static std::unique_ptr<SpriteAnimManager> instance_;
};

}  // namespace game
