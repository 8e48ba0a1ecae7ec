/*
 * Runs the registration of each content group in one fixed sequence, layers first, so that what
 * the game later loads by name has a source.
 */
#include "content/Content.h"

#include "content/Atlases.h"
#include "content/BossPreviewScenes.h"
#include "content/Bosses.h"
#include "content/Enemies.h"
#include "content/EnemyShots.h"
#include "content/EquipScene.h"
#include "content/EventScene.h"
#include "content/EventSelectScene.h"
#include "content/Items.h"
#include "content/Layers.h"
#include "content/PlayScene.h"
#include "content/PlayerContent.h"
#include "content/PlayerShots.h"
#include "content/Scenes.h"
#include "content/Skins.h"
#include "content/Templates.h"
#include "content/Textures.h"

namespace content {

void RegisterAll() {
  RegisterLayers();
  RegisterTextures();
  RegisterSkins();
  RegisterTemplates();
  RegisterScenes();
  RegisterEquipScene();
  EventSelectScene::Register();
  RegisterPlayContent();
  RegisterEventScene();
  RegisterAtlases();
  PlayerShots::Register();
  RegisterPlayerContent();
  // The enemy builders refer to the enemy shots by path and load them only when they run, so the
  // shots may be registered after the enemies.
  Enemies::Register();
  EnemyShots::Register();
  Items::Register();
  Bosses::Register();
  BossPreviewScenes::Register();
}

}  // namespace content
