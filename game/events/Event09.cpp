#include "game/events/Event09.h"

namespace game {

Event09::Event09() = default;

}  // namespace game
