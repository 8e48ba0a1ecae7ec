#include "game/events/Event01.h"

namespace game {

Event01::Event01() = default;

}  // namespace game
