/*
 * Drives the equipment scene as a small state machine held in state. Init opens the screen, moves
 * the mothership to a fixed depth and hides the ship found under it. While state is 0 the screen
 * runs, until the player either goes back to the title or confirms a weapon. Confirming stores the
 * weapon and shows the ship, which then accelerates away before the stage is requested.
 */
#include "game/scenes/Equip.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MySound.h"
#include "game/screens/pame_equipment.h"

namespace game {
namespace {
constexpr float kLaunchLight = 0.75f;
// Child index under the mothership, so the order of its children in the scene matters.
constexpr int kShipChild = 1;
}  // namespace

void Equip::Init() {
  Fade::RequestFadeInBlack();
  pame_equipment::init();
  if (engine::GameObject* mothership = engine::GameObject::Find(MOTHERSHIP_NAME)) {
    engine::Vector3 at = mothership->transform().position();
    at.z = MOTHERSHIP_Z;
    mothership->transform().setPosition(at);
    if (engine::Transform* ship = mothership->transform().GetChild(kShipChild)) blueShipObject = &ship->gameObject();
  } else {
    engine::Debug::LogError(std::string("Equip: no mothership \"") + MOTHERSHIP_NAME + "\" in this scene");
  }
  if (engine::GameObject* ship = blueShipObject.Get()) {
    engine::Debug::Log(std::string("activeSelf: ") + (ship->activeSelf() ? "True" : "False"));
    // Hidden until UpdateScreen shows it again for the launch.
    if (ship->activeSelf()) ship->SetActive(false);
  }
  ChangeSkyBox();
  engine::Resources::UnloadUnusedAssets();
}

void Equip::ChangeSkyBox() {
  std::shared_ptr<engine::Material> sky = engine::RenderSettings::skybox();
  auto picture = engine::Resources::Load<engine::Texture>(SKY_TEXTURE);
  // Changes the shared sky box material itself, and only if both it and the picture were found.
  if (sky && picture) sky->SetTexture("_DownTex", picture);
}

void Equip::UpdatePlay() {
  switch (state) {
    case 0:
      UpdateScreen();
      break;
    case 1:
      UpdateLaunch();
      break;
    default:
      break;
  }
}

void Equip::UpdateScreen() {
  pame_equipment::update();
  if (!pame_equipment::is_active()) return;
  if (pame_equipment::get_return_title()) {
    MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
    StartChangeScene("title");
    return;
  }
  // The screen's choice is shifted up by one, so its 0 is stored as weapon 1.
  GameManager::SetWeapon(pame_equipment::get_weapon() + 1);
  pame_equipment::SetLightGrey(kLaunchLight);
  MySound::Play(MySound::SE_BOOST, MySound::ONCE);
  state = 1;
  if (engine::GameObject* ship = blueShipObject.Get(); ship && !ship->activeSelf()) ship->SetActive(true);
}

void Equip::UpdateLaunch() {
  engine::GameObject* ship = blueShipObject.Get();
  if (!ship) {
    // Without a ship there is nothing to watch: leave at once.
    StartChangeScene("play");
    state = 2;
    return;
  }
  // Speed grows by addSpeed each frame and is scaled by the fixed step, not by measured time: the
  // first frame moves 1/60 unit, the second 2/60, and 60 frames add up to 30.5 units.
  nowSpeed += addSpeed;
  ship->transform().Translate(engine::Vector3(0, 0, nowSpeed * FRAME_STEP), true);
  if (!Hit::HitScreenOutObject(ship->transform().position())) return;
  // Counts down only on frames where the ship is off the screen, so from 1 it takes about 60 of
  // them before the stage is requested.
  time -= FRAME_STEP;
  if (time < 0) {
    StartChangeScene("play");
    // State 2 matches no case in UpdatePlay, so the change is requested once.
    state = 2;
  }
}

void Equip::DrawGUI() {}

}  // namespace game
