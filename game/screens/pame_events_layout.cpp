// The event select screen's sprites: its atlas, the fixed parts, the list rows and the window.
#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/ScreenSprites.h"
#include "game/screens/pame_events.h"

namespace game {
namespace {

using POS = Pame_Lib::POS;

// Top edge of row 0 in the scroll panel. Each row starts kRowPitch below the last, so row 9 has
// its top at 300 - 9 * 170 = -1230.
constexpr float kRowTop = 300.0f;
constexpr float kRowPitch = 170.0f;
constexpr float kRowLeft = -240.0f;
constexpr float kTitleInset = 14.0f;
constexpr float kTitleDrop = 20.0f;
constexpr float kTrophyPitch = 93.0f;
constexpr float kTrophyDrop = 70.0f;
constexpr float kCursorY[] = {300, -320};
constexpr const char* kCursors[] = {"cursor_up", "cursor_down"};
// Same order as message_window_parts, whose length drives the loop that reads this table; the two
// must stay equally long.
constexpr const char* kWindowPictures[] = {"plane_shield", "plane_no", "plane_powerup", "plane_num_5"};

// The second lookup also covers a deactivated panel, so sprites can be built under a panel that is
// hidden at the time.
engine::GameObject* FindPanel(const char* name) {
  engine::GameObject* panel = engine::GameObject::Find(name);
  return panel ? panel : engine::GameObject::FindIncludingInactive(name);
}

}  // namespace

void pame_events::load_atlas() {
  // The toolkit's copy keeps its material: the back button and the cursors carry no words.
  m_atlas = ScreenSprites::LoadAtlas(ATLAS_PATH, ATLAS_MATERIAL_EN, "pame_events");
}

float pame_events::ScreenWidth() {
  const engine::GameObject* panel = FindPanel(PANEL_NAME);
  const engine::UIRoot* root = panel ? panel->GetComponentInParent<engine::UIRoot>() : nullptr;
  return ScreenSprites::ScreenWidth(root ? &root->gameObject() : nullptr);
}

engine::GameObject* pame_events::make_sprite(const std::string& name, const std::string& spr_name, int depth,
                                             const char* parent, const char* layer) {
  engine::GameObject* panel = FindPanel(parent);
  // A missing panel is logged but does not stop the build: Make is still called, with a null
  // parent, and its result is used below.
  if (!panel) engine::Debug::LogError("pame_events: no panel \"" + std::string(parent) + "\" for \"" + name + "\"");
  engine::GameObject* obj = ScreenSprites::Make(name, spr_name, depth, m_atlas, panel);
  // NameToLayer gives -1 for an unknown layer name; the clamp turns that into layer 0.
  obj->layer = std::max(engine::LayerMask::NameToLayer(layer), 0);
  return obj;
}

engine::GameObject* pame_events::create_sprite(const std::string& name, const std::string& spr_name,
                                               engine::Vector2 pos, int depth) {
  return place_top_left(make_sprite(name, spr_name, depth, PANEL_NAME, "GUI"), pos);
}

engine::GameObject* pame_events::create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                      engine::Vector2 pos, int depth) {
  return place_top_left(make_sprite(name, spr_name, depth, SCROLL_PANEL_NAME, "SCROLL_GUI"), pos);
}

// A position is a sprite's centre and its local scale is its size, so the scale must be set before
// this call. A 100 by 40 sprite with its corner at (-240, 300) gets its centre at (-190, 280).
engine::GameObject* pame_events::place_top_left(engine::GameObject* obj, engine::Vector2 pos) {
  const engine::Vector3 size = obj->transform().localScale();
  obj->transform().setLocalPosition({pos.x + size.x / 2, pos.y - size.y / 2, 0});
  return obj;
}

engine::GameObject* pame_events::create_sprite_ajust_screen(const std::string& name, const std::string& spr_name,
                                                            float top, int depth) {
  const float width = ScreenWidth();
  // create_sprite is called for the picture's own height. Its scale and position are then
  // replaced, x by 0 because a sprite as wide as the screen sits centred.
  engine::GameObject* obj = create_sprite(name, spr_name, {-width / 2, top}, depth);
  const float height = obj->transform().localScale().y;
  obj->transform().setLocalScale({width, height, 0});
  obj->transform().setLocalPosition({0, top - height / 2, 0});
  return obj;
}

// The picture comes from the toolkit's atlas rather than m_atlas, which is why create_layout gives
// the title another atlas afterwards.
engine::GameObject* pame_events::pame_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                             int type) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  pame.create_sprite(obj, name, spr_name, {pos.x, pos.y, 0}, 0, type);
  return obj;
}

void pame_events::place_centre(const SpriteRef& obj, engine::Vector2 centre) {
  if (engine::GameObject* g = obj.Get()) g->transform().setLocalPosition({centre.x, centre.y, 0});
}

void pame_events::centering_sprite(engine::GameObject* obj) {
  if (!obj) return;
  engine::Vector3 p = obj->transform().localPosition();
  p.x = 0;
  obj->transform().setLocalPosition(p);
}

void pame_events::aside_left_sprite(engine::GameObject* obj) {
  if (!obj) return;
  engine::Vector3 p = obj->transform().localPosition();
  p.x = obj->transform().localScale().x / 2 - ScreenWidth() / 2;
  obj->transform().setLocalPosition(p);
}

// Turns a UI position measured from the screen centre into pixels measured from the screen's
// corner. On a 960 by 1600 screen with a UI width of 480 the scale is 2, so (100, -50) becomes
// (680, 700).
engine::Vector2 pame_events::Screen_Touch_Ajust(engine::Vector2 pos) {
  // One UI unit is one pixel of the layout: the screen scale is the UI root's.
  const float width = ScreenWidth();
  const float screenScale = width > 0 ? static_cast<float>(engine::Screen::width()) / width : 1.0f;
  return {pos.x * screenScale + static_cast<float>(engine::Screen::width()) / 2,
          pos.y * screenScale + static_cast<float>(engine::Screen::height()) / 2};
}

// scale comes in as a full size in UI units and leaves as half that size in pixels, the reach on
// either side of the returned centre. The scroll offset is added before the conversion, so pos is
// a place in the list without its scrolling.
engine::Vector2 pame_events::Screen_Touch_Ajust_Button(engine::Vector2 pos, engine::Vector2& scale) {
  const float width = ScreenWidth();
  const float screenScale = width > 0 ? static_cast<float>(engine::Screen::width()) / width : 1.0f;
  scale = {scale.x * screenScale / 2, scale.y * screenScale / 2};
  return Screen_Touch_Ajust({pos.x, pos.y + scroll_offset_y});
}

// Both the toolkit and m_atlas must be ready before this runs: the title, back button and cursors
// are made by the toolkit, the rows and the window from m_atlas.
void pame_events::create_layout() {
  title_spr = pame_sprite("title_spr", "title", {0, 0}, POS::TL);
  // The title carries words: the screen's own copy, in the player's language.
  if (engine::UISprite* title = hud::SpriteOf(title_spr)) title->setAtlas(m_atlas);
  Pame_Lib::AddWidgetCollider(title_spr.Get());
  back_button_spr = pame_sprite("back_button_spr", "back_button", {0, 0}, POS::TR);
  Pame_Lib::AddWidgetCollider(back_button_spr.Get());
  for (size_t i = 0; i < cursor_button_spr.size(); ++i) {
    cursor_button_spr[i] =
        pame_sprite("cursor_button_spr[" + std::to_string(i) + "]", kCursors[i], {20, kCursorY[i]}, POS::R);
    engine::Transform& t = cursor_button_spr[i]->transform();
    t.setLocalScale(t.localScale() * 0.5f);
  }
  for (int event = 0; event < EVENT_NUM; ++event) create_list_row(event);
  create_message_window();
}

// Row 2 has its top at -40, so its level 3 trophy has its corner at (-240 + 3 * 93, -40 - 70) =
// (39, -110). Depths -1, 0 and 1 stack the plate, the title and the trophies.
void pame_events::create_list_row(int event) {
  const auto e = static_cast<size_t>(event);
  const float top = kRowTop - kRowPitch * static_cast<float>(event);
  plate_event_name[e][0] = create_scroll_sprite(plate_name(event), "window_eventname_open", {kRowLeft, top}, -1);
  Pame_Lib::AddWidgetCollider(plate_event_name[e][0].Get());
  // The titles of all rows share one name. They get no collider here, so that name is not needed
  // to tell taps apart.
  plate_event_name[e][1] = create_scroll_sprite("plate_event_title", "event_title_" + std::to_string(event),
                                                {kRowLeft + kTitleInset, top - kTitleDrop}, 0);
  for (int level = 0; level < LEVEL_NUM; ++level) {
    SpriteRef& trophy = button_trophy[e][static_cast<size_t>(level)];
    trophy = create_scroll_sprite(trophy_name(event, level), "trophy_close_" + std::to_string(level),
                                  {kRowLeft + kTrophyPitch * static_cast<float>(level), top - kTrophyDrop}, 1);
    Pame_Lib::AddWidgetCollider(trophy.Get());
  }
}

void pame_events::create_message_window() {
  const float width = ScreenWidth();
  // Parts 0 to 3 are backdrop and text, with one shared name and no collider. Parts 4 to 6 are
  // buttons, each with its own name for the tap test.
  message_window[0] = create_sprite_ajust_screen("message_window0", "window_message_base", 90, 3);
  message_window[1] = create_sprite_ajust_screen("message_window0", "window_message_guide", 90, 3);
  message_window[2] = create_sprite_ajust_screen("message_window0", "window_message_guide", -30, 3);
  message_window[3] = create_sprite("message_window0", "descriptive_text_0", {-width / 2 + 8, 82}, 4);
  message_window[4] = create_sprite("message_window4", "button_yes", {-160, 50}, 4);
  message_window[5] = create_sprite("message_window5", "button_no", {40, 50}, 4);
  message_window[6] = create_sprite("message_window6", "back_button", {width / 2 - 100, 50}, 4);
  for (size_t part = 4; part < message_window.size(); ++part) Pame_Lib::AddWidgetCollider(message_window[part].Get());
  // All four pictures start with their corner where part 6, the back button, has its own.
  for (size_t n = 0; n < message_window_parts.size(); ++n)
    message_window_parts[n] =
        create_sprite("message_window_parts_" + std::to_string(n), kWindowPictures[n], {width / 2 - 100, 50}, 4);
}

}  // namespace game
