#include "game/enemies/EnemyGroup16.h"

// Everything but the split lives in EnemyGroup15.
