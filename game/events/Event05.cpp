#include "game/events/Event05.h"

namespace game {

Event05::Event05() = default;

}  // namespace game
