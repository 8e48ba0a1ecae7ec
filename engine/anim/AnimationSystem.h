#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;

// Advances the clip players in the animation phase of the frame, in creation order, by the scaled
// frame time (so clips stand still at time scale 0). Players register themselves; the world is
// never scanned.
class AnimationSystem : public EngineSystem {
 public:
  void Animate() override;

  void Register(Animation& player);
  void Unregister(Animation& player);
  // Live registered players (tests).
  int PlayerCount() const;

 private:
  struct Entry {
    uint64_t order;
    Animation* player;
    Ref<Animation> ref;
  };
  std::vector<Entry> players_;  // by creation order
  std::vector<Ref<Animation>> frame_;
};

}  // namespace engine
