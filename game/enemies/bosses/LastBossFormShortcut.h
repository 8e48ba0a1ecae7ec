#pragma once
#include "engine/core/Component.h"

namespace game {

// Development aid for a look at the last boss's later forms: once the boss is in battle, the parts
// of each form before `form` are destroyed as the player's fire would, so the boss transforms on.
class LastBossFormShortcut : public engine::Behaviour {
 public:
  void Update() override;

  int form = 1;  // 1 to 3
};

}  // namespace game
