/*
 * Builds the tutorial's sprites and turns its pages. init fills both atlases, the toolkit's
 * through pame and the screen's own in m_atlas, before it makes any sprite, and ends by showing
 * page 0 through set_page. From then on update polls for a tap, and check_button either raises
 * exit_flg or moves page and calls set_page, which redraws picture and counter from the static
 * page and page_max.
 */
#include "game/screens/pame_tutorial.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "game/core/MySound.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/ScreenSprites.h"

namespace game {
namespace {

using hud::SetPicture;

// Left edge and top of the first counter place; with a step of 24 the three places start at x =
// -50, -26 and -2.
constexpr engine::Vector2 kCounterAt{-50, -260};
constexpr float kCounterStep = 24;
constexpr int kCounterDepth = 2;
constexpr engine::Vector2 kPageAt{-228, 308};
constexpr int kPageDepth = 1;
// The previous and next buttons sit this far above the screen's bottom corners.
constexpr float kTurnButtonsY = 80;

}  // namespace

// The integer division puts pages 0 and 1 on material 1, pages 2 and 3 on material 2, and page 4
// alone on material 3.
std::string pame_tutorial::page_material(int page, bool japanese) {
  const int n = page / 2 + 1;
  return std::string(japanese ? "material/Tutorial_mat_0" : "material/Tutorial_mat_en_0") + std::to_string(n);
}

std::string pame_tutorial::counter_name(int i) { return "page_spr" + std::to_string(i); }

engine::GameObject* pame_tutorial::create_sprite(const std::string& name, const std::string& spr_name,
                                                 engine::Vector2 pos, int depth) {
  engine::GameObject* obj = ScreenSprites::Make(name, spr_name, depth, m_atlas, engine::GameObject::Find(PANEL_NAME));
  // The local scale serves as the sprite's size, and half of it leads from the wanted top-left
  // corner to the centre: a 40 by 20 sprite at (-50, -260) is centred on (-30, -270).
  const engine::Vector3 size = obj->transform().localScale();
  obj->transform().setLocalPosition({pos.x + size.x / 2, pos.y - size.y / 2, 0});
  return obj;
}

engine::GameObject* pame_tutorial::create_toolkit_sprite(const std::string& name, const std::string& spr_name,
                                                         engine::Vector2 pos, int type) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  pame.create_sprite(obj, name, spr_name, {pos.x, pos.y, 0}, 0, type);
  return obj;
}

void pame_tutorial::init() {
  pame = Pame_Lib();
  pame.init(ATLAS_PATH);
  m_atlas = ScreenSprites::CopyOfAtlas(ATLAS_PATH);
  // The flag is static and outlives a visit, so without this a second visit would report the back
  // button as already pressed.
  exit_flg = false;

  title_spr = create_toolkit_sprite("title_spr", "title", {0, 0}, Pame_Lib::POS::TL);
  button_back = create_toolkit_sprite(BACK_BUTTON_NAME, "back_button", {0, 0}, Pame_Lib::POS::TR);
  button_prev = create_toolkit_sprite(PREV_BUTTON_NAME, "button_prev", {0, kTurnButtonsY}, Pame_Lib::POS::BL);
  button_next = create_toolkit_sprite(NEXT_BUTTON_NAME, "button_next", {0, kTurnButtonsY}, Pame_Lib::POS::BR);
  for (const SpriteRef* button : {&button_back, &button_prev, &button_next}) Pame_Lib::AddWidgetCollider(button->Get());

  for (int i = 0; i < COUNTER_PLACES; ++i)
    page_spr[static_cast<size_t>(i)] = create_sprite(
        counter_name(i), "num_0", {kCounterAt.x + kCounterStep * static_cast<float>(i), kCounterAt.y}, kCounterDepth);
  tutorial_plane = create_sprite(PAGE_PICTURE_NAME, "page_0", kPageAt, kPageDepth);

  page = 0;
  // This is the last page's index, not the number of pages: 4 means five pages.
  page_max = 4;
  set_page();
}

void pame_tutorial::set_page() {
  const bool japanese = engine::Platform::systemLanguage() == engine::SystemLanguage::Japanese;
  const std::string path = page_material(page, japanese);
  // Only the screen's own copy takes the page material: the loaded atlas and the toolkit's copy
  // keep theirs, so the title and the buttons never show a page's picture in their place.
  if (auto material = engine::Resources::Load<engine::Material>(path)) {
    if (m_atlas) m_atlas->setSpriteMaterial(material);
  } else {
    engine::Debug::LogWarning("pame_tutorial: no material \"" + path + "\"; the page keeps its last picture");
  }
  // Pages count from 0 but are shown from 1: page 2 with page_max 4 gives num_3, num_s, num_5.
  SetPicture(page_spr[0], "num_" + std::to_string(page + 1));
  SetPicture(page_spr[1], "num_s");
  SetPicture(page_spr[2], "num_" + std::to_string(page_max + 1));
  // The remainder picks the page within its two-page material: page 3 is page_1 of material 2.
  SetPicture(tutorial_plane, "page_" + std::to_string(page % 2));
  engine::Debug::Log("pame_tutorial: page " + std::to_string(page + 1) + " of " + std::to_string(page_max + 1) +
                     " from " + path);
}

void pame_tutorial::check_button() {
  // The ray is cast only in the frame the button goes down, and the result string is read only
  // after a hit.
  if (!engine::Input::GetMouseButtonDown(0) || !Pame_Lib::HitRayAndObject(CAMERA_NAME)) return;
  const std::string& hit = Pame_Lib::m_result_string;
  if (hit == BACK_BUTTON_NAME) {
    exit_flg = true;
    return;
  }
  if (hit == PREV_BUTTON_NAME) {
    // Both turns wrap: previous from page 0 goes to page_max, next from page_max goes to 0.
    page = page - 1 < 0 ? page_max : page - 1;
  } else if (hit == NEXT_BUTTON_NAME) {
    page = page + 1 > page_max ? 0 : page + 1;
  } else {
    // A hit on anything else leaves here, so it neither reloads the material nor plays the sound.
    return;
  }
  set_page();
  MySound::Play(MySound::SE_SELECT, MySound::ONCE);
}

void pame_tutorial::update() { check_button(); }

void pame_tutorial::Reset() {
  pame = Pame_Lib();
  m_atlas.reset();
  page = 0;
  page_max = 4;
  exit_flg = false;
  for (SpriteRef* ref : {&title_spr, &button_back, &button_prev, &button_next, &tutorial_plane}) ref->Reset();
  for (SpriteRef& ref : page_spr) ref.Reset();
}

}  // namespace game
