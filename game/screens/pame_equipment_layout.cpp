// The equipment screen's sprites: its atlas, the fixed parts, the list rows and the dialog.
#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/screens/EquipUiNames.h"
#include "game/screens/ScreenSprites.h"
#include "game/screens/pame_equipment.h"

namespace game {
namespace {

using POS = Pame_Lib::POS;

// create_sprite compares names with this one: the sprite that carries it goes under the title
// panel, any other under Panel_Object.
constexpr const char* kTitleName = "title_spr";
// The dialog frame is made with this picture; every frame has its size.
constexpr const char* kDialogFrame = "frame_levelup_ok";
constexpr float kDialogHeight = 200.0f;
// A row's top edge is kRowTop - kRowPitch * row: 50 for row 0, -40 for row 1, down to -670 for row
// 8.
constexpr float kRowTop = 50.0f;
constexpr float kRowPitch = 90.0f;
constexpr float kDigitPitch = 24.0f;

// A negative layer number becomes 0, so an object's layer is never negative.
int LayerOf(const char* name) { return std::max(engine::LayerMask::NameToLayer(name), 0); }

}  // namespace

// Has to run before any sprite is made: PictureSize reads m_atlas, and make_sprite takes each
// sprite's scale from it.
void pame_equipment::load_atlas() {
  // The toolkit's copy keeps its material: the back button and the cursors carry no words.
  m_atlas = ScreenSprites::LoadAtlas(ATLAS_PATH, ATLAS_MATERIAL_EN, "pame_equipment");
}

// Gives 0 x 0 when the atlas is not loaded or has no such picture. The sprite is then still made,
// but with a scale of zero.
engine::Vector2 pame_equipment::PictureSize(const std::string& spr_name) {
  const engine::UIAtlas::Sprite* sprite = m_atlas ? m_atlas->GetSprite(spr_name) : nullptr;
  return sprite ? engine::Vector2(sprite->outer.width, sprite->outer.height) : engine::Vector2(0, 0);
}

// The screen's width in UI units: the pixel width times the root's active height over the pixel
// height. On a 1920 x 1080 screen with an active height of 720 that is 1920 * 720 / 1080 = 1280.
// Without a root, or with a screen height of 0, it falls back to the pixel width, which also
// avoids a division by zero.
float pame_equipment::ScreenWidth() {
  const float screenW = static_cast<float>(engine::Screen::width());
  const float screenH = static_cast<float>(engine::Screen::height());
  const engine::GameObject* rootObject = engine::GameObject::FindIncludingInactive(EquipUiNames::kRoot);
  const engine::UIRoot* root = rootObject ? rootObject->GetComponent<engine::UIRoot>() : nullptr;
  if (!root || screenH <= 0) return screenW;
  return screenW * static_cast<float>(root->activeHeight()) / screenH;
}

// Shared by the create functions below, which then set the local position. The picture's size goes
// into the local scale, so localScale().x can be read as the sprite's width, as aside_left_sprite
// does. A null parent is only logged: the object is still made and returned, outside any panel.
engine::GameObject* pame_equipment::make_sprite(const std::string& name, const std::string& spr_name, int depth,
                                                engine::GameObject* parent, int layer) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  obj->layer = layer;
  auto* sprite = obj->AddComponent<engine::UISprite>();
  sprite->setAtlas(m_atlas);
  sprite->setSpriteName(spr_name);
  sprite->depth = depth;
  if (parent)
    obj->transform().SetParent(&parent->transform(), false);
  else
    engine::Debug::LogError("pame_equipment: no panel for \"" + name + "\"");
  obj->transform().setPosition({0, 0, 0});
  const engine::Vector2 size = PictureSize(spr_name);
  obj->transform().setLocalScale({size.x, size.y, 0});
  return obj;
}

// pos is the picture's top left corner, while the object's position is its centre, hence the half
// sizes. A 200 x 100 picture at {-220, 320} gets its centre at {-120, 270}.
engine::GameObject* pame_equipment::create_sprite(const std::string& name, const std::string& spr_name,
                                                  engine::Vector2 pos, int depth) {
  engine::GameObject* parent =
      name == kTitleName ? engine::GameObject::Find(EquipUiNames::kTitlePanelPath) : Panel_Object.Get();
  engine::GameObject* obj = make_sprite(name, spr_name, depth, parent, LayerOf("GUI"));
  const engine::Vector2 size = PictureSize(spr_name);
  obj->transform().setLocalPosition({pos.x + size.x / 2, pos.y - size.y / 2, 0});
  return obj;
}

// Uses the same corner rule as create_sprite, but the position is relative to Scroll_Object, so
// the sprite moves with the list.
engine::GameObject* pame_equipment::create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                         engine::Vector2 pos, int depth) {
  engine::GameObject* obj = make_sprite(name, spr_name, depth, Scroll_Object.Get(), LayerOf("SCROLL_GUI"));
  const engine::Vector2 size = PictureSize(spr_name);
  obj->transform().setLocalPosition({pos.x + size.x / 2, pos.y - size.y / 2, 0});
  return obj;
}

// Makes a strip across the whole screen: the width is stretched to ScreenWidth as it is at this
// call, and the height stays the picture's own.
engine::GameObject* pame_equipment::create_sprite_ajust_screen(const std::string& name, const std::string& spr_name,
                                                               int depth) {
  engine::GameObject* obj = make_sprite(name, spr_name, depth, Panel_Object.Get(), LayerOf("GUI"));
  obj->transform().setLocalScale({ScreenWidth(), PictureSize(spr_name).y, 0});
  obj->transform().setLocalPosition({0, 0, 0});
  return obj;
}

engine::GameObject* pame_equipment::pame_sprite(const std::string& name, const std::string& spr_name,
                                                engine::Vector2 pos, int depth, int type) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  pame.create_sprite(obj, name, spr_name, {pos.x, pos.y, 0}, depth, type);
  return obj;
}

// Positions are centres, so x = 0 is the middle whatever the width. This replaces the x that
// create_sprite worked out from its corner; y is kept.
void pame_equipment::centering_sprite(engine::GameObject* obj) {
  if (!obj) return;
  engine::Vector3 p = obj->transform().localPosition();
  p.x = 0;
  obj->transform().setLocalPosition(p);
}

// Puts the sprite's left edge on the screen's left edge. With a width of 200 on a screen 1280
// units wide, the centre goes to 100 - 640 = -540.
void pame_equipment::aside_left_sprite(engine::GameObject* obj) {
  if (!obj) return;
  engine::Vector3 p = obj->transform().localPosition();
  p.x = obj->transform().localScale().x / 2 - ScreenWidth() / 2;
  obj->transform().setLocalPosition(p);
}

// Turns a list position into screen pixels, with the scroll offset added to y. scale goes in as a
// full size and comes back as half extents in pixels: at 1920 pixels for 1280 units the factor is
// 1.5, so {200, 80} becomes {150, 60}, and an x of 100 becomes 150 + 960 = 1110.
engine::Vector2 pame_equipment::Screen_Touch_Ajust(engine::Vector2 pos, engine::Vector2& scale) {
  // One UI unit is one pixel of the layout: the screen scale is the UI root's.
  const float screenScale = ScreenWidth() > 0 ? static_cast<float>(engine::Screen::width()) / ScreenWidth() : 1.0f;
  scale = {scale.x * screenScale / 2, scale.y * screenScale / 2};
  return {pos.x * screenScale + static_cast<float>(engine::Screen::width()) / 2,
          (pos.y + scroll_offset_y) * screenScale};
}

// Needs the atlas, the two panels and pame to be ready, and the open weapons to be settled,
// because create_list_row builds a row differently when it is closed.
void pame_equipment::create_layout() {
  title_spr = create_sprite(kTitleName, "title", {0, 0}, 0);
  Pame_Lib::AddWidgetCollider(title_spr.Get());
  button_back_spr = pame_sprite("button_back_spr", "button_back", {0, 0}, 0, POS::TR);
  Pame_Lib::AddWidgetCollider(button_back_spr.Get());
  const char* cursors[] = {"cursor_up", "cursor_down"};
  const float cursorY[] = {300, -320};
  for (size_t i = 0; i < cursor_spr.size(); ++i) {
    cursor_spr[i] = pame_sprite("cursor_spr[" + std::to_string(i) + "]", cursors[i], {20, cursorY[i]}, 0, POS::R);
    engine::Transform& t = cursor_spr[i]->transform();
    t.setLocalScale(t.localScale() * 0.5f);
  }
  exp_plate_spr = create_sprite("plane_exp_spr", "plane_exp", {-220, 320}, 0);
  // Seven digits, 24 units apart, with left edges from -38 to 106. Depth 2 puts them over the
  // plate at depth 0.
  for (int i = 0; i < DIGIT_MAX; ++i)
    exp_score_spr[static_cast<size_t>(i)] =
        create_sprite("exp_score_spr_" + std::to_string(i), "num_w_0", {-38 + kDigitPitch * i, 303}, 2);

  // A closed row sets only its plate, so without this clearing its other entries would keep
  // references from an earlier layout.
  plane_weapon_spr = {};
  lvup_weapon_spr = {};
  level_spr = {};
  weapon_exp_score = {};
  for (int row = 0; row < WEAPON_MAX; ++row) create_list_row(row);
  create_dialog();
}

void pame_equipment::create_list_row(int row) {
  const auto k = static_cast<size_t>(row);
  const std::string number = std::to_string(row);
  const float top = kRowTop - kRowPitch * static_cast<float>(row);
  // A closed row is one plate without a collider, so it cannot be tapped. Its icon, level and
  // digit references stay null, and code that walks these arrays must allow for that.
  if (!weapon_open(row)) {
    plane_weapon_spr[k] = create_scroll_sprite("plane_weapon_" + number, "plate_closewindow", {-230, top}, 0);
    return;
  }
  // Object names carry the list row, but the plate's picture carries the weapon id. Row 0 holds
  // weapon 5, so the object "plane_weapon_0" shows the picture "plane_weapon_5".
  const std::string id = std::to_string(change_weapon_index(row));
  plane_weapon_spr[k] = create_scroll_sprite("plane_weapon_" + number, "plane_weapon_" + id, {-152, top}, 0);
  Pame_Lib::AddWidgetCollider(plane_weapon_spr[k].Get());
  lvup_weapon_spr[k] = create_scroll_sprite("icon_lvup_on_" + number, "icon_lvup_on", {-226, top - 10}, 2);
  Pame_Lib::AddWidgetCollider(lvup_weapon_spr[k].Get());
  level_spr[k] = create_scroll_sprite("level_spr_" + number, "level_1", {100, top - 17}, 2);
  for (int l = 0; l < DIGIT_MAX; ++l)
    weapon_exp_score[k][static_cast<size_t>(l)] = create_scroll_sprite(
        "weapon_exp_score_spr" + number + std::to_string(l), "num_w_0", {40 + kDigitPitch * l, top - 49}, 2);
}

void pame_equipment::create_dialog() {
  dialog_bg_spr = create_sprite_ajust_screen("dialog_spr", "dialog_bg", 3);
  // Replaces the picture's own height. The guides below sit at -100 and 100, the edges of this 200
  // unit band, so kDialogHeight and guideY must change together.
  dialog_bg_spr->transform().setLocalScale({ScreenWidth(), kDialogHeight, 0});
  const float guideY[] = {-100, 100};
  for (size_t i = 0; i < dialog_guide_spr.size(); ++i) {
    dialog_guide_spr[i] = create_sprite_ajust_screen("dialog_guide_spr[" + std::to_string(i) + "]", "dialog_guide", 3);
    dialog_guide_spr[i]->transform().setLocalPosition({0, guideY[i], 0});
  }
  // Named like the OK button but without a collider: a hit test never reports it.
  dlg_weapon_name_spr = create_sprite("button_yesno_spr_ok", "weapon_name_0", {0, 80}, 4);
  centering_sprite(dlg_weapon_name_spr.Get());
  dialog_spr = create_sprite("dialog_spr", kDialogFrame, {0, 40}, 4);
  centering_sprite(dialog_spr.Get());
  // Yes and no share one line with OK, which is centred between them. Depth 4 keeps the buttons
  // above the background and guides at depth 3.
  button_yesno_spr[0] = create_sprite("button_yesno_spr_yes", "button_yes", {-190, 0}, 4);
  button_yesno_spr[1] = create_sprite("button_yesno_spr_no", "button_no", {70, 0}, 4);
  button_yesno_spr[2] = create_sprite("button_yesno_spr_ok", "button_back", {0, 0}, 4);
  centering_sprite(button_yesno_spr[2].Get());
  for (const SpriteRef& button : button_yesno_spr) Pame_Lib::AddWidgetCollider(button.Get());
}

}  // namespace game
