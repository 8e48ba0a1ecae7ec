#include "game/events/EventBase.h"
