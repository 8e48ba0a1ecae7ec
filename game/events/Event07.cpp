#include "game/events/Event07.h"

namespace game {

Event07::Event07() = default;

}  // namespace game
