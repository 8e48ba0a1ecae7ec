#include "game/enemies/bosses/BossAppearSequence.h"

namespace game {

BossAppearSequence::BossAppearSequence() = default;
BossAppearSequence::~BossAppearSequence() = default;

void BossAppearSequence::Start() {}

void BossAppearSequence::Update() {}

}  // namespace game
