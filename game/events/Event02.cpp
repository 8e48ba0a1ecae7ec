#include "game/events/Event02.h"

namespace game {

Event02::Event02() = default;

}  // namespace game
