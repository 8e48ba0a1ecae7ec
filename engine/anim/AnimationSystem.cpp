/*
 * Keeps the registered players sorted by creation index and steps the active, enabled ones once
 * per Animate call. The step runs over a snapshot of references, so callbacks may register or
 * unregister players without disturbing the loop.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::Register(Animation& player) {
  const uint64_t order = player.creationIndex();
  auto at =
      std::lower_bound(players_.begin(), players_.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
  if (at != players_.end() && at->order == order && at->player == &player) return;
  players_.insert(at, Entry{order, &player, Ref<Animation>(&player)});
}

// Matches on the raw pointer, so an entry is found whether or not its reference still resolves.
void AnimationSystem::Unregister(Animation& player) {
  players_.erase(std::remove_if(players_.begin(), players_.end(), [&](const Entry& e) { return e.player == &player; }),
                 players_.end());
}

int AnimationSystem::PlayerCount() const {
  return static_cast<int>(std::count_if(players_.begin(), players_.end(), [](const Entry& e) { return bool(e.ref); }));
}

void AnimationSystem::Animate() {
  const float delta = Time::deltaTime();
  // A snapshot: clip events may create or destroy players. New ones start moving next frame.
  frame_.clear();
  // Each reference is resolved only when its turn comes, so a player destroyed by an earlier one's
  // event is skipped.
  for (const Entry& e : players_) frame_.push_back(e.ref);
  for (const Ref<Animation>& r : frame_)
    if (Animation* player = r.Get())
      if (player->isActiveAndEnabled()) player->Advance(delta);
  frame_.clear();
  players_.erase(std::remove_if(players_.begin(), players_.end(), [](const Entry& e) { return !e.ref; }),
                 players_.end());
}

}  // namespace engine
