#include "content/PlayerShotsSubWeapons.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/player/BeamMine.h"
#include "game/player/Bomb.h"
#include "game/player/BoomerangShot.h"
#include "game/player/LaserBlaster.h"
#include "game/player/RingLaser.h"
#include "game/player/RollingHammer01.h"
#include "game/player/SpreadShot01.h"
#include "game/player/StanShot.h"
#include "game/player/SubValcan01.h"
#include "game/player/ThunderLaser01.h"
#include "game/player/WaveLaser.h"

namespace content {
namespace {
template <class Shot>
void RegisterShot(const std::string& name) {
  engine::Resources::Register<engine::Prefab>("SpecialShot/" + name, [name] {
    return std::make_shared<engine::Prefab>(name, [](engine::GameObject& root) {
      root.tag = "Attack";
      root.layer = engine::LayerMask::NameToLayer(Layers::kPlayerAttack);
      root.AddComponent<Shot>();
    });
  });
}
}  // namespace

void PlayerShotsSubWeapons::Register() {
  RegisterShot<game::SpreadShot01>("SpreadShot01");
  RegisterShot<game::LaserBlaster>("LaserBlaster");
  RegisterShot<game::RingLaser>("RippleLaser");
  RegisterShot<game::BoomerangShot>("BoomerangShot");
  RegisterShot<game::WaveLaser>("WaveLaser");
  RegisterShot<game::ThunderLaser01>("ThunderLaser01");
  RegisterShot<game::RollingHammer01>("RollingHammer01");
  RegisterShot<game::StanShot>("StanShot");
  RegisterShot<game::SubValcan01>("SubValcan01");
  RegisterShot<game::BeamMine>("BeamMine");
  RegisterShot<game::Bomb>("Bomb");
}

}  // namespace content
