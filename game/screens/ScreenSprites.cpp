/*
 * Builds sprite objects from an atlas and prepares the atlases they draw with. Make creates and
 * sizes the widget, and MakeAtCorner shifts that result so that a corner, not the centre, lands on
 * the given point. LoadAtlas starts from CopyOfAtlas and then settles which material the copy
 * draws with. The functions keep no state of their own.
 */
#include "game/screens/ScreenSprites.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace game {

engine::Vector2 ScreenSprites::PictureSize(const engine::UIAtlas* atlas, const std::string& spr_name) {
  return atlas ? atlas->GetOuterSize(spr_name) : engine::Vector2(0, 0);
}

engine::GameObject* ScreenSprites::Make(const std::string& name, const std::string& spr_name, int depth,
                                        const std::shared_ptr<engine::UIAtlas>& atlas, engine::GameObject* parent) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  auto* sprite = obj->AddComponent<engine::UISprite>();
  // A layer name that is not defined gives a negative number, which is replaced by layer 0.
  obj->layer = std::max(engine::LayerMask::NameToLayer("GUI"), 0);
  sprite->setAtlas(atlas);
  sprite->setSpriteName(spr_name);
  sprite->depth = depth;
  if (parent) obj->transform().SetParent(&parent->transform(), false);
  obj->transform().setPosition({0, 0, 0});
  const engine::Vector2 size = PictureSize(atlas.get(), spr_name);
  // The widget's size is carried by its local scale, which is where MakeAtCorner reads it back.
  obj->transform().setLocalScale({size.x, size.y, 0});
  return obj;
}

engine::GameObject* ScreenSprites::MakeAtCorner(const std::string& name, const std::string& spr_name, int depth,
                                                const std::shared_ptr<engine::UIAtlas>& atlas,
                                                engine::GameObject* parent, engine::Vector2 topLeft) {
  engine::GameObject* obj = Make(name, spr_name, depth, atlas, parent);
  const engine::Vector3 size = obj->transform().localScale();
  // y grows upward, so half the height is taken off: a 100 by 40 picture at topLeft (20, 60) is
  // centred at (70, 40).
  obj->transform().setLocalPosition({topLeft.x + size.x / 2, topLeft.y - size.y / 2, 0});
  return obj;
}

std::shared_ptr<engine::UIAtlas> ScreenSprites::CopyOfAtlas(const std::string& path) {
  auto shared = engine::Resources::Load<engine::UIAtlas>(path);
  // Copy-constructs a new atlas, so a later setSpriteMaterial lands on the copy and not on the
  // instance Resources handed out.
  return shared ? std::make_shared<engine::UIAtlas>(*shared) : nullptr;
}

std::shared_ptr<engine::UIAtlas> ScreenSprites::LoadAtlas(const std::string& atlasPath,
                                                          const std::string& englishMaterialPath,
                                                          const std::string& screenName) {
  auto atlas = CopyOfAtlas(atlasPath);
  if (!atlas) {
    engine::Debug::LogError(screenName + ": no atlas \"" + atlasPath + "\"; its sprites draw nothing");
    return nullptr;
  }
  if (engine::Platform::systemLanguage() == engine::SystemLanguage::Japanese) return atlas;
  if (auto english = engine::Resources::Load<engine::Material>(englishMaterialPath))
    atlas->setSpriteMaterial(english);
  else
    engine::Debug::LogWarning(screenName + ": no material \"" + englishMaterialPath +
                              "\"; it keeps its Japanese words");
  return atlas;
}

float ScreenSprites::ScreenWidth(const engine::GameObject* uiRootObject) {
  const float screenW = static_cast<float>(engine::Screen::width());
  const float screenH = static_cast<float>(engine::Screen::height());
  const engine::UIRoot* root = uiRootObject ? uiRootObject->GetComponent<engine::UIRoot>() : nullptr;
  if (!root || screenH <= 0) return screenW;
  // A 640 by 1280 screen under a root of active height 960 is 640 * 960 / 1280 = 480 units wide.
  return screenW * static_cast<float>(root->activeHeight()) / screenH;
}

}  // namespace game
