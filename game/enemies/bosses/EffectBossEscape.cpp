#include "game/enemies/bosses/EffectBossEscape.h"

namespace game {

EffectBossEscape::EffectBossEscape() = default;
EffectBossEscape::~EffectBossEscape() = default;

void EffectBossEscape::Awake() {}

void EffectBossEscape::Start() {}

void EffectBossEscape::Update() {}

}  // namespace game
