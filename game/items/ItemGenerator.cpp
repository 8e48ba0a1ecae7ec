#include "game/items/ItemGenerator.h"

// Nothing yet: the item drops are completed later.
