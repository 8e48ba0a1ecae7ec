#include "content/PlayerShotsSubWeapons.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/PlayerSubShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/player/LaserBlaster.h"
#include "game/player/RollingHammer01.h"
#include "game/player/SubValcan01.h"
#include "game/player/ThunderLaser01.h"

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
  RegisterShot<game::LaserBlaster>("LaserBlaster");
  RegisterShot<game::ThunderLaser01>("ThunderLaser01");
  RegisterShot<game::RollingHammer01>("RollingHammer01");
  RegisterShot<game::SubValcan01>("SubValcan01");
  PlayerSubShots::Register();
}

}  // namespace content
