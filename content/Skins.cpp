#include "content/Skins.h"

#include "engine/core/Resources.h"
#include "engine/gui/GUI.h"

namespace content {

void RegisterSkins() {
  engine::Resources::Register<engine::GUISkin>(kSkinPath, [] {
    auto skin = std::make_shared<engine::GUISkin>();
    skin->label.fontSize = 20;
    skin->box.fontSize = 20;
    skin->box.alignment = engine::TextAnchor::MiddleCenter;
    // Large, light cyan on the dark screens. Anchored at its lower right: the scene-name rectangle
    // is centred on the screen's top-left corner, so this puts the text just above and left of
    // the screen's centre.
    engine::GUIStyle japan;
    japan.name = "Japan";
    japan.fontSize = 40;
    japan.textColor = engine::Color(0.75f, 0.95f, 1.0f, 1.0f);
    japan.alignment = engine::TextAnchor::LowerRight;
    skin->AddStyle(japan);
    return skin;
  });
}

std::shared_ptr<const engine::GUISkin> LoadSkin() { return engine::Resources::Load<engine::GUISkin>(kSkinPath); }

}  // namespace content
