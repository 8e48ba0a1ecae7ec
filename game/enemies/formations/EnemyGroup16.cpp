#include "game/enemies/formations/EnemyGroup16.h"

// Everything but the split lives in EnemyGroup15.
