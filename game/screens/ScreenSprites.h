#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UIAtlas.h"

namespace game {

// What the screens' own sprite functions share: a sprite widget of the screen's atlas on a
// fresh object, sized to its picture, and the screen's width in a UI tree's units.
struct ScreenSprites {
  // The picture's size in atlas pixels; zero for a name the atlas lacks (the widget then reports
  // it once and draws nothing).
  static engine::Vector2 PictureSize(const engine::UIAtlas* atlas, const std::string& spr_name);
  // A new object of that name on layer "GUI" with a sprite widget of the atlas, under the parent
  // (at the world root without one), at the parent's origin, its local scale the picture's size.
  static engine::GameObject* Make(const std::string& name, const std::string& spr_name, int depth,
                                  const std::shared_ptr<engine::UIAtlas>& atlas, engine::GameObject* parent);
  // Make, then placed with its top-left corner at topLeft in the parent's space.
  static engine::GameObject* MakeAtCorner(const std::string& name, const std::string& spr_name, int depth,
                                          const std::shared_ptr<engine::UIAtlas>& atlas, engine::GameObject* parent,
                                          engine::Vector2 topLeft);
  // A screen's own copy of the atlas at that path, so it may swap the material without touching
  // anyone else's; null when there is none.
  static std::shared_ptr<engine::UIAtlas> CopyOfAtlas(const std::string& path);
  // A private copy of the atlas at that path (the screen may swap its material without touching
  // anyone else's), with the English material when the system language is not Japanese. Null,
  // logged under the screen's name, without the atlas; a missing material only logs.
  static std::shared_ptr<engine::UIAtlas> LoadAtlas(const std::string& atlasPath,
                                                    const std::string& englishMaterialPath,
                                                    const std::string& screenName);
  // The screen's width in the units of the UI root on that object (pixels without one).
  static float ScreenWidth(const engine::GameObject* uiRootObject);
};

}  // namespace game
