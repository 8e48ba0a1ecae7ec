#include "game/events/Event03.h"

namespace game {

Event03::Event03() = default;

}  // namespace game
