/*
 * The empty override replaces the base's texture step with nothing.
 */
#include "game/core/BackGround02.h"

namespace game {

void BackGround02::InitEachAwake() {}

}  // namespace game
