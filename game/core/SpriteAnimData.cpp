/*
 * Stores sprite animations by name and checks them on entry, so that in what Set stores, each step
 * has a time and points at an existing cell.
 */
#include "game/core/SpriteAnimData.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace game {

void SpriteAnimData::Set(const std::string& name, std::vector<engine::Rect> uv, std::vector<int> order,
                         std::vector<float> cnt, bool loop) {
  const int cells = static_cast<int>(uv.size());
  // With 4 cells, steps may hold 0 to 3. The empty check is separate because all_of is true for an
  // empty list.
  const bool orderFits = !order.empty() && std::all_of(order.begin(), order.end(),
                                                       [cells](int cell) { return cell >= 0 && cell < cells; });
  if (!orderFits || cnt.size() != order.size()) {
    engine::Debug::LogError("SpriteAnimData: \"" + name + "\" has " + std::to_string(order.size()) + " steps, " +
                            std::to_string(cnt.size()) + " step times and " + std::to_string(cells) +
                            " cells that do not fit together; left out");
    return;
  }
  // Replaces an earlier animation of that name; a rejected one leaves it in place.
  anims_[name] = AnimData{std::move(uv), std::move(order), std::move(cnt), loop};
}

const SpriteAnimData::AnimData* SpriteAnimData::Get(const std::string& name) const {
  auto it = anims_.find(name);
  return it == anims_.end() ? nullptr : &it->second;
}

}  // namespace game
