#include "game/online/SnsManagerLoader.h"
