#include "game/enemies/bosses/EffectBossDeath.h"

namespace game {

EffectBossDeath::EffectBossDeath() = default;
EffectBossDeath::~EffectBossDeath() = default;

void EffectBossDeath::Awake() {}

void EffectBossDeath::Start() {}

void EffectBossDeath::Update() {}

void EffectBossDeath::PamePanelStop() {}

}  // namespace game
