/*
 * Puts the static state of the game's classes, and of the social plug-ins they use, back to its
 * starting point in one call. Static data outlives scene loads, so without this a second run in
 * the same process would begin with what the first one left behind. The work is a flat sequence of
 * static Reset calls, one per class, with no result to check.
 */
#include "game/core/GameStatics.h"

#include "engine/social/FacebookPlugin.h"
#include "engine/social/PluginDeliveries.h"
#include "engine/social/TwitterPlugin.h"
#include "game/core/Draw.h"
#include "game/core/FPS.h"
#include "game/core/Fade.h"
#include "game/core/FileUtils.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyInput.h"
#include "game/core/MyMath.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/core/SpriteAnimManager.h"
#include "game/core/TextureManager.h"
#include "game/enemies/EnemyParameter.h"
#include "game/enemies/formations/EnemyGroup.h"
#include "game/items/ItemBox.h"
#include "game/online/FacebookDataMan.h"
#include "game/online/FacebookPost.h"
#include "game/online/FacebookPostMan.h"
#include "game/online/FacebookSaveData.h"
#include "game/online/GameCenterManagerAndroid.h"
#include "game/online/TwitterPost.h"
#include "game/online/TwitterPostMan.h"
#include "game/online/VexoFacebookMan.h"
#include "game/online/VexoTwitterMan.h"
#include "game/player/AttackBase.h"
#include "game/player/PlayerGun.h"
#include "game/player/WaveLaser.h"
#include "game/scenes/BaseScene.h"
#include "game/scenes/Config.h"
#include "game/scenes/Logo.h"
#include "game/scenes/Status.h"
#include "game/screens/AdUtilityScript.h"
#include "game/screens/Pame_Lib.h"
#include "game/screens/pame_config.h"
#include "game/screens/pame_credit.h"
#include "game/screens/pame_equipment.h"
#include "game/screens/pame_events.h"
#include "game/screens/pame_interface.h"
#include "game/screens/pame_logo.h"
#include "game/screens/pame_result.h"
#include "game/screens/pame_status.h"
#include "game/screens/pame_title.h"
#include "game/screens/pame_tutorial.h"

namespace game {

// A class that gains static state needs its own Reset and a line here, plus its include above;
// otherwise its old values carry over unnoticed. An exception leaving one Reset would skip all
// those after it.
void ResetStatics() {
  // Goes first, so a later Reset that asked GameManager for the player, boss or lives would no
  // longer find those of the finished run.
  GameManager::Reset();
  PlayerData::Reset();
  Score::Reset();
  MyMath::Reset();
  Hit::Reset();
  Fade::Reset();
  MyInput::Reset();
  Draw::Reset();
  TextureManager::Reset();
  FPS::Reset();
  SpriteAnimManager::Reset();
  FileUtils::Reset();
  BaseScene::Reset();
  Logo::Reset();
  MySound::Reset();
  GameCenterManagerAndroid::Reset();
  FacebookDataMan::Reset();
  FacebookSaveData::Reset();
  FacebookPost::Reset();
  FacebookPostMan::Reset();
  VexoFacebookMan::Reset();
  pame_equipment::Reset();
  pame_interface::Reset();
  pame_result::Reset();
  pame_title::Reset();
  pame_credit::Reset();
  pame_tutorial::Reset();
  pame_logo::Reset();
  pame_config::Reset();
  pame_status::Reset();
  Config::Reset();
  Status::Reset();
  pame_events::Reset();
  Pame_Lib::Reset();
  AdUtilityScript::Reset();
  AttackBase::Reset();
  PlayerGun::Reset();
  EnemyParameter::Reset();
  EnemyGroup::Reset();
  WaveLaser::Reset();
  ItemBox::Reset();
  // Stand-in plug-in answers still on their way belong to the run that asked.
  engine::PluginDeliveries::Reset();
  engine::FacebookPlugin::Reset();
  engine::TwitterPlugin::Reset();
  // These follow TwitterPlugin, whereas the Facebook classes above are reset before
  // FacebookPlugin, so the list keeps no general order between a plug-in and its users.
  VexoTwitterMan::Reset();
  TwitterPostMan::Reset();
  TwitterPost::Reset();
}

}  // namespace game
