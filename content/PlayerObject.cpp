/*
 * Assembles the player object, a controller with three ships and three robots as numbered
 * children, and registers the templates used when the formation changes. Build and BuildForEvent
 * differ only in the controller class they add; Assemble then fills in that controller and creates
 * the children. Models come from PlayerModels and weapons from PlayerShots, so the resources of
 * both must be registered before a player is built.
 */
#include "content/PlayerObject.h"

#include <memory>
#include <string>

#include "content/PlayerModels.h"
#include "content/PlayerShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/FadePrefab.h"
#include "game/player/EventPlayerController.h"
#include "game/player/PlayerChangeFormation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerGun01.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerOption.h"
#include "game/player/PlayerRoboGun01.h"
#include "game/player/PlayerRoboGun02.h"
#include "game/player/PlayerRoboGun03.h"

namespace content {
namespace {
constexpr const char* kPlayerTag = "Player";

void PutOnPlayerLayer(engine::GameObject& object) {
  object.tag = kPlayerTag;
  const int layer = engine::LayerMask::NameToLayer(game::PlayerLifeController::kLayerNormal);
  // A negative number means the layer name is not known; the object then keeps the layer it has.
  if (layer >= 0) object.layer = layer;
}

void AddHitSphere(engine::GameObject& object, float radius) {
  auto* collider = object.AddComponent<engine::SphereCollider>();
  // A trigger reports overlaps without pushing bodies apart.
  collider->isTrigger = true;
  collider->radius = radius;
}

engine::GameObject* MakeChild(engine::GameObject& player, int child) {
  engine::GameObject* object = engine::GameObject::Create(std::to_string(child));
  object->transform().SetParent(&player.transform(), false);
  return object;
}
}  // namespace

engine::GameObject* PlayerObject::Build() {
  engine::GameObject* player = engine::GameObject::Create(kName);
  // The controller is the player's first behaviour: the stage sequences switch it by that.
  Assemble(*player, *player->AddComponent<game::PlayerController>());
  return player;
}

engine::GameObject* PlayerObject::BuildForEvent() {
  engine::GameObject* player = engine::GameObject::Create(kName);
  Assemble(*player, *player->AddComponent<game::EventPlayerController>());
  return player;
}

void PlayerObject::Assemble(engine::GameObject& player, game::PlayerController& controller) {
  player.transform().setPosition(game::PlayerController::START_POSITION);
  // The table has six speeds, one per child, so CHILD::MAX must not grow beyond it.
  for (int i = 0; i < game::PlayerController::CHILD::MAX; ++i) controller.charaMoveVelocity[i] = kMoveVelocity[i];
  controller.fadePrefab = engine::Resources::Load<engine::Prefab>(game::FadePrefab::kTemplateName);
  // Ships come first and robots second, so the order of the children agrees with their number
  // names.
  for (int ship = 0; ship < PlayerModels::kShipCount; ++ship) BuildShip(player, ship);
  for (int robot = 0; robot < PlayerModels::kShipCount; ++robot) BuildRobo(player, robot);
}

void PlayerObject::BuildShip(engine::GameObject& player, int ship) {
  engine::GameObject* object = MakeChild(player, ship);
  PutOnPlayerLayer(*object);
  PlayerModels::AddShipModel(*object, ship);
  AddHitSphere(*object, PlayerModels::kShipHitRadius);
  auto* gun = object->AddComponent<game::PlayerGun01>();
  PlayerShots::ArmGun(*gun, ship);
  object->AddComponent<game::PlayerOption>();
  object->AddComponent<game::PlayerLifeController>()->playerType = ship;
}

// Follows BuildShip, but with a gun class per robot and no PlayerOption.
void PlayerObject::BuildRobo(engine::GameObject& player, int robot) {
  const int child = game::PlayerController::CHILD::ROBO_01 + robot;
  engine::GameObject* object = MakeChild(player, child);
  PutOnPlayerLayer(*object);
  PlayerModels::AddRoboModel(*object, robot);
  AddHitSphere(*object, PlayerModels::RoboHitRadius(robot));
  // The pointer has the base type, so one ArmGun call serves whichever gun is added.
  game::PlayerGun* gun = nullptr;
  switch (robot) {
    case 0:
      gun = object->AddComponent<game::PlayerRoboGun01>();
      break;
    case 1:
      gun = object->AddComponent<game::PlayerRoboGun02>();
      break;
    default:
      gun = object->AddComponent<game::PlayerRoboGun03>();
      break;
  }
  // ArmGun expects the child number. The plain robot index would give this gun a ship's charge
  // attack.
  PlayerShots::ArmGun(*gun, child);
  // playerType counts 0 to 2 within the robots, just as it does within the ships, so it is not the
  // child number.
  object->AddComponent<game::PlayerLifeController>()->playerType = robot;
}

void PlayerObject::Register() {
  for (int ship = 0; ship < PlayerModels::kShipCount; ++ship) {
    const std::string path = game::PlayerChangeFormation::kShipTemplateFolder + std::to_string(ship);
    // The copy gets only the look: no gun, collider or life controller. Both lambdas capture the
    // ship number by value because they outlive the loop.
    engine::Resources::Register<engine::Prefab>(path, [ship] {
      return std::make_shared<engine::Prefab>(
          std::to_string(ship), [ship](engine::GameObject& root) { PlayerModels::AddShipModel(root, ship); });
    });
  }
  engine::Resources::Register<engine::Prefab>(game::PlayerChangeFormation::kTemplatePath, [] {
    return std::make_shared<engine::Prefab>(
        "PlayerChangeFormation", [](engine::GameObject& root) { root.AddComponent<game::PlayerChangeFormation>(); });
  });
}

}  // namespace content
