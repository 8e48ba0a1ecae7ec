#include "game/events/Event08.h"

namespace game {

Event08::Event08() = default;

}  // namespace game
