#include "game/core/SpriteAnimManager.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "game/core/SpriteAnimation.h"

namespace game {
namespace {
// Each flip-book plays four cells of a row there and back: first, second, third, fourth, third,
// second, and round again.
constexpr int kPingPong[] = {0, 1, 2, 3, 2, 1};
constexpr int kCellsPerBook = 4;
constexpr int kBooks = 16;
}  // namespace

SpriteAnimManager& SpriteAnimManager::Instance() {
  if (!instance_) instance_.reset(new SpriteAnimManager());
  return *instance_;
}

SpriteAnimManager::SpriteAnimManager() {
  for (auto& data : data_) data = std::make_shared<SpriteAnimData>();
  BuildZako();
}

void SpriteAnimManager::BuildZako() {
  texture_[eKind::ZAKO] = engine::Resources::Load<engine::Texture>(ZAKO_TEXTURE);
  // Every book's table holds the whole grid by cell index (row x 8 + column); its order picks
  // four cells of one row. So a book's very first frame, before its first step, shows cell 0.
  const float cell = 1.0f / GRID;
  std::vector<engine::Rect> grid;
  for (int r = 0; r < GRID; ++r)
    for (int c = 0; c < GRID; ++c) {
      const float left = static_cast<float>(c) * cell, top = static_cast<float>(r) * cell;
      grid.emplace_back(left, top, left + cell, top + cell);
    }
  for (int n = 0; n < kBooks; ++n) {
    const int first = (n % GRID) * GRID + (n < GRID ? 0 : kCellsPerBook);
    std::vector<int> order;
    for (int k : kPingPong) order.push_back(first + k);
    std::vector<float> times(order.size(), ZAKO_STEP_TIME);
    data_[eKind::ZAKO]->Set("zako" + std::to_string(n), grid, std::move(order), std::move(times), true);
  }
}

SpriteAnimation* SpriteAnimManager::AddAnimClass(int kind, int id, engine::GameObject* object) {
  if (kind < 0 || kind >= eKind::MAX || !object) {
    engine::Debug::LogError("SpriteAnimManager: no flip-books of kind " + std::to_string(kind) + " for " +
                            (object ? "\"" + object->name + "\"" : std::string("a missing object")) + " (use " +
                            std::to_string(id) + ")");
    return nullptr;
  }
  auto* anim = object->AddComponent<SpriteAnimation>();
  anim->Init(data_[static_cast<size_t>(kind)]);
  return anim;
}

void SpriteAnimManager::Reset() { instance_.reset(); }

}  // namespace game
