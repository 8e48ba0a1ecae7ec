/*
 * Builds the play screen's HUD from a layout table, then shows, hides and updates it in groups and
 * answers taps on its buttons. init has to come first: it readies the toolkit, the settings and
 * the atlas that the sprites depend on. After that, update advances the pause menu or the frame
 * counter, the EXP popup, the telop and the control ring, while the game pushes values in through
 * the gauge and counter setters. Taps take a separate path: press_button_RayCheck stores one hit
 * name, and the press_button_ tests compare against it, so the check must run before them.
 */
#include "game/screens/pame_interface.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/core/ConfigParam.h"
#include "game/core/GameManager.h"
#include "game/core/MyMath.h"
#include "game/core/PlayerData.h"
#include "game/screens/HudLayout.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/ScreenSprites.h"

namespace game {
namespace {

using Mode = pame_interface::DISP_MODE;
using hud::SetAlpha;
using hud::SetPicture;
using hud::Show;
using hud::ShowAll;
using hud::SpriteOf;
using POS = Pame_Lib::POS;

constexpr const char* kCentrePanel = "Panel";
constexpr const char* kUiRootName = "UI Root (2D)";
// Restarting at 0 keeps the frame counter from overflowing. 999999 leaves remainder 19 against the
// blink period of 20, so the blink carries on without a jump.
constexpr int kCountWrap = 999999;
constexpr int kPauseDelay = 10;
// update_bom_num indexes icon_bom from kBombMax - 1 down, so this must not exceed the number of
// icons.
constexpr int kBombMax = 3;
constexpr int kLifeMax = 5;
constexpr int kCounterPlaces = 7;
constexpr int kTimePlaces = 4;
// 99 minutes 59 seconds, the longest time the four places hold.
constexpr int kTimeShownMax = 5999;
constexpr int kFpsShownMax = 9999;

// Bars grow rightwards from this far left of the right edge, up to their full width.
constexpr float kBarFullWidth = 127.0f;
constexpr float kBarLeft = 137.0f;
constexpr float kBarHeight = 12.0f;
constexpr float kChargeFull = 90.0f;
constexpr float kLifeBarY[3] = {-14, -32, -50};
constexpr float kChargeBarY = -68;
// A ship on its last life point blinks: 11 frames white, 9 coloured.
constexpr int kBlinkPeriod = 20;
constexpr int kBlinkWhite = 10;

// The bottom band behind the buttons, stretched and (on the right) mirrored.
constexpr float kBandWidthRatio = 0.75f;
constexpr float kBandHeight = 634.0f;

// The EXP popup fades by this factor an update; opaque while above kPopupOpaque.
constexpr float kPopupFade = 0.94f;
constexpr float kPopupOpaque = 0.7f;
// Starting from 1, the alpha drops to about 0.69 on the 6th update and below this limit on the
// 75th, when the popup is hidden.
constexpr float kPopupGone = 0.01f;

// press_button's tap margins at the screen edges.
constexpr float kTapLeftMargin = 8.0f;
constexpr float kTapRightMargin = 20.0f;

// The control ring's cursor runs on this radius.
constexpr float kRingRadius = 100.0f;
constexpr float kRadToDeg = 57.29578f;

bool PrimaryReleased() { return engine::Input::GetMouseButtonUp(0); }

// Above the centre line y is the sprite's upper edge; otherwise its lower edge.
float ButtonY(float y, float h) { return y - h / 2 > 0 ? y - h / 2 : y + h / 2; }

}  // namespace

// ------------------------------------------------------------------------------------ sprites

engine::Vector2 pame_interface::PictureSize(const std::string& spr_name) {
  return ScreenSprites::PictureSize(m_atlas.get(), spr_name);
}

float pame_interface::ScreenWidth() { return ScreenSprites::ScreenWidth(engine::GameObject::Find(kUiRootName)); }

engine::GameObject* pame_interface::make_sprite(const std::string& name, const std::string& spr_name, int depth) {
  engine::GameObject* panel = engine::GameObject::Find(kCentrePanel);
  if (!panel) panel = engine::GameObject::FindIncludingInactive(kCentrePanel);
  return ScreenSprites::Make(name, spr_name, depth, m_atlas, panel);
}

// pos is the upper left corner, while the transform holds the centre: a 60 by 40 picture at (10,
// -20) is centred on (40, -40).
engine::GameObject* pame_interface::create_sprite(const std::string& name, const std::string& spr_name,
                                                  engine::Vector2 pos, int depth) {
  engine::GameObject* obj = make_sprite(name, spr_name, depth);
  const engine::Vector2 size = PictureSize(spr_name);
  obj->transform().setLocalPosition({pos.x + size.x / 2, pos.y - size.y / 2, 0});
  return obj;
}

// pos.x is the left edge, but the meaning of pos.y depends on ButtonY. With a height of 40, y =
// 100 gives a centre of 80 and y = -100 gives -80; y = 10 gives 30, because 10 - 20 is not above
// zero.
engine::GameObject* pame_interface::create_button(const std::string& name, const std::string& spr_name,
                                                  engine::Vector2 pos, int depth) {
  engine::GameObject* obj = make_sprite(name, spr_name, depth);
  const engine::Vector2 size = PictureSize(spr_name);
  obj->transform().setLocalPosition({pos.x + size.x / 2, ButtonY(pos.y, size.y), 0});
  return obj;
}

engine::GameObject* pame_interface::create_sprite_screen_ajust(const std::string& name, const std::string& spr_name,
                                                               engine::Vector2 pos, int depth) {
  engine::GameObject* obj = make_sprite(name, spr_name, depth);
  const engine::Vector2 size = PictureSize(spr_name);
  const float width = ScreenWidth();
  obj->transform().setLocalScale({width, size.y, 0});
  obj->transform().setLocalPosition({pos.x + width / 2, ButtonY(pos.y, size.y), 0});
  return obj;
}

engine::GameObject* pame_interface::create_sprite_gauge(const std::string& name, const std::string& spr_name,
                                                        engine::Vector2 pos, int depth) {
  engine::GameObject* obj = make_sprite(name, spr_name, depth);
  const engine::Vector2 size = PictureSize(spr_name);
  obj->transform().setLocalScale({100, size.y, 0});
  obj->transform().setLocalPosition({pos.x + 50, ButtonY(pos.y, size.y), 0});
  return obj;
}

engine::GameObject* pame_interface::pame_sprite(const std::string& name, const std::string& spr_name,
                                                engine::Vector2 pos, int depth, int type) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  pame.create_sprite(obj, name, spr_name, {pos.x, pos.y, 0}, depth, type);
  return obj;
}

void pame_interface::centering_sprite(engine::GameObject* obj) {
  if (!obj) return;
  engine::Vector3 p = obj->transform().localPosition();
  p.x = 0;
  obj->transform().setLocalPosition(p);
}

void pame_interface::reduction_sprite(engine::GameObject* obj, float ratio) {
  if (!obj) return;
  obj->transform().setLocalScale(obj->transform().localScale() * ratio);
}

// Turns each table entry into count sprites and stores them in the entry's sprite slots, through
// which the other methods reach them. An entry therefore needs at least count slots. The atlas and
// the button settings must be loaded already.
void pame_interface::create_layout_sprites() {
  const bool event = GameManager::GetEventClass() != nullptr;
  const int padEdge = button_pos_change_flg ? POS::R : POS::L;
  // Offsets from the pad's edge are written for the right side; on the left the sign flips, so -80
  // becomes 80. The first position is mirrored, the step is not.
  const float padMirror = button_pos_change_flg ? 1.0f : -1.0f;
  for (const hud::SpritePlace& place : hud::Layout()) {
    const std::string picture = event && place.eventPicture ? place.eventPicture : place.picture;
    const engine::Vector2 size = PictureSize(picture);
    // With stepsByPicture the step is a gap on top of the picture's width: a step of 2 with a
    // picture 24 wide puts the sprites 26 apart.
    const engine::Vector2 step =
        place.step + (place.stepsByPicture ? engine::Vector2(size.x, 0) : engine::Vector2(0, 0));
    // picturesDown lowers the start by whole picture heights: y = -14 with 2 pictures of height 18
    // gives -50.
    engine::Vector2 first{place.at.x, place.at.y - place.picturesDown * size.y};
    int anchor = place.anchor;
    if (anchor == hud::kPadEdge) {
      anchor = padEdge;
      first.x *= padMirror;
    }
    for (int i = 0; i < place.count; ++i) {
      // A lone sprite keeps its bare name, while several get 0, 1, 2 and so on. Taps are matched
      // by object name, so changing this numbering changes the tap names.
      const std::string index = place.count > 1 ? std::to_string(i) : "";
      const std::string name = place.name + index;
      const std::string shown = place.numberedPictures ? picture + index : picture;
      const engine::Vector2 at = first + step * static_cast<float>(i);
      engine::GameObject* obj = nullptr;
      switch (place.placing) {
        case hud::Placing::Anchored:
          obj = pame_sprite(name, shown, at, place.depth, anchor);
          break;
        case hud::Placing::Corner:
          obj = create_sprite(name, shown, at, place.depth);
          break;
        case hud::Placing::Button:
          obj = create_button(name, shown, at, place.depth);
          break;
        case hud::Placing::ScreenWide:
          obj = create_sprite_screen_ajust(name, shown, at, place.depth);
          break;
      }
      if (place.shrink != 1) reduction_sprite(obj, place.shrink);
      if (place.tappable) Pame_Lib::AddWidgetCollider(obj);
      // Has to follow the placing above, which sets x too.
      if (place.centred) centering_sprite(obj);
      if (place.hidden) Show(obj, false);
      place.sprite[i] = obj;
    }
  }

  // The bottom band stretches down the pad's edge; on the right it is mirrored, so its light edge
  // faces the play field on either side.
  const engine::UIAtlas::Sprite* band = pame.atlas() ? pame.atlas()->GetSprite("bg_bottom") : nullptr;
  // A negative x scale does the mirroring: a picture 200 wide gets -150 on the right and 150 on
  // the left. If the picture is not found the width is 0.
  if (engine::GameObject* obj = base_bottom_spr.Get())
    obj->transform().setLocalScale({-padMirror * kBandWidthRatio * (band ? band->outer.width : 0), kBandHeight, 0});
}

// ------------------------------------------------------------------------------------ layout

void pame_interface::init() {
  // The order matters. load_atlas also changes the material of the toolkit's atlas, so the toolkit
  // comes first; the layout reads the button side and the picture sizes, so the settings and the
  // atlas come before it; the groups can be shown or hidden only once their sprites exist.
  start_toolkit();
  read_button_config();
  load_atlas();

  create_layout_sprites();
  exp_disp_alpha = 0;

  show_start_groups();
  reset_hud_state();
}

void pame_interface::start_toolkit() {
  pame = Pame_Lib();
  pame.init(ATLAS_PATH);
  SCREEN_SCALE = 1.0f;
  TOUCH_OFFSET_POS = -30.0f;
}

void pame_interface::read_button_config() {
  const ConfigParam config = ConfigParam::FromSlot(PlayerData::GetInstance()->Get(PlayerData::DATA_KEY::CONFIG_PARAM));
  button_disp_flg = config.button_display;
  button_pos_change_flg = config.button_right;
}

void pame_interface::load_atlas() {
  // Dropped first, so a failed load leaves a null atlas and not the one of an earlier init.
  m_atlas.reset();
  // A private copy, because the material is changed below and the shared resource must keep its
  // own.
  if (auto shared = engine::Resources::Load<engine::UIAtlas>(ATLAS_PATH))
    m_atlas = std::make_shared<engine::UIAtlas>(*shared);
  if (engine::Platform::systemLanguage() != engine::SystemLanguage::Japanese) {
    // Both copies: the toolkit's sprites carry words too.
    if (auto english = engine::Resources::Load<engine::Material>(ATLAS_MATERIAL_EN)) {
      if (m_atlas) m_atlas->setSpriteMaterial(english);
      if (pame.m_atlas) pame.m_atlas->setSpriteMaterial(english);
    } else {
      engine::Debug::LogWarning(std::string("pame_interface: no material \"") + ATLAS_MATERIAL_EN +
                                "\"; the HUD keeps its Japanese words");
    }
  }
}

void pame_interface::show_start_groups() {
  // Marks every group as shown, matching freshly made sprites; the calls below then correct the
  // flags and the sprites together.
  group_on.fill(true);
  dialog_wakeup(DIALOG::CLEAR);
  infomation_disp(Mode::INFO_TIME, false);
  // Lasts only until the first update, which applies pause_menu to this group, unless the pause
  // has been opened by then.
  infomation_disp(Mode::INFO_PAUSE, true);
  infomation_disp(Mode::INFO_TELOP, false);
  for (int gauge : {GAUGE::BLUE, GAUGE::RED, GAUGE::GREEN}) set_gauge(gauge, kLifeMax);
  set_gauge(GAUGE::CHARGE, 100);
}

void pame_interface::reset_hud_state() {
  pause_menu = false;
  press_menu = PAUSE_MENU::NONE;
  pause_delay = 0;
  prompt_sequence = PROMPT_STEP::OPEN;
  continue_result = false;
  telop_active = false;
  telop_mode = TELOP::READY;
  telop_time = 0;
  telop_step = TELOP_STEP::FADE_IN;
  telop_alpha = 0;
  bom_num = 0;
  cnt = 0;
  g_angle = 0;
  press_name.clear();
  scripted_press.clear();
}

// ------------------------------------------------------------------------------------ groups

void pame_interface::show_button(const SpriteRef& button, bool flg) { Show(button, flg && button_disp_flg); }

// Records the wanted state in group_on, then applies it to the sprites. INFO_ALL leaves the pause
// and telop groups alone. A mode outside the enum's range is not recorded and ends in the warning.
void pame_interface::infomation_disp(int mode, bool flg) {
  if (mode >= 0 && mode < Mode::INFO_MAX) group_on[static_cast<size_t>(mode)] = flg;
  // These are the groups whose sprites the INFO_ALL case switches itself. The time and bomb flags
  // are set by the nested calls in that case.
  if (mode == Mode::INFO_ALL)
    for (int group : {Mode::INFO_SCORE, Mode::INFO_CHARGE, Mode::INFO_BUTTON_C, Mode::INFO_BUTTON_F,
                      Mode::INFO_BUTTON_P, Mode::INFO_BUTTON_B, Mode::INFO_BUTTON_CHARGE})
      group_on[static_cast<size_t>(group)] = flg;
  switch (mode) {
    case Mode::INFO_ALL:
      ShowAll(score_spr, flg);
      ShowAll(exp_spr, flg);
      Show(plate_score_spr, flg);
      Show(base_top_spr, flg);
      Show(base_bottom_spr, flg);
      for (const SpriteRef* button :
           {&button_formation_spr, &button_comb_spr, &button_charge_spr, &button_bom_spr, &button_pause_spr})
        show_button(*button, flg);
      Show(plane_shied_spr, flg);
      Show(plate_charge_spr, flg);
      for (const SpriteRef* bar : {&gauge_b_spr, &gauge_r_spr, &gauge_g_spr, &gauge_c_spr}) Show(*bar, flg);
      infomation_disp(Mode::INFO_TIME, flg);
      // Comes after the button loop on purpose: the loop hides the bomb button when buttons are
      // switched off in the settings, and this call then shows it again if flg is true.
      infomation_disp(Mode::INFO_BOM, flg);
      popup_update_exp_disp_off();
      break;
    case Mode::INFO_SCORE:
      ShowAll(score_spr, flg);
      ShowAll(exp_spr, flg);
      Show(plate_score_spr, flg);
      break;
    case Mode::INFO_CHARGE:
      Show(gauge_c_spr, flg);
      Show(plate_charge_spr, flg);
      break;
    case Mode::INFO_BUTTON_C:
      show_button(button_comb_spr, flg);
      break;
    case Mode::INFO_BUTTON_F:
      show_button(button_formation_spr, flg);
      break;
    case Mode::INFO_BUTTON_P:
      show_button(button_pause_spr, flg);
      break;
    case Mode::INFO_BUTTON_B:
      show_button(button_bom_spr, flg);
      break;
    case Mode::INFO_BUTTON_CHARGE:
      show_button(button_charge_spr, flg);
      break;
    case Mode::INFO_TIME:
      Show(time_base_spr, flg);
      Show(time_apostrophe_spr, flg);
      ShowAll(time_score, flg);
      break;
    case Mode::INFO_PAUSE:
      ShowAll(pause_plane_spr, flg);
      break;
    case Mode::INFO_TELOP:
      Show(telop_spr, flg);
      ShowAll(stage_spr, flg);
      Show(stage_colony_spr, flg);
      ShowAll(telop_warning_spr, flg);
      break;
    case Mode::INFO_BOM:
      // Switches all the icons without looking at bom_num, so after showing the group call
      // update_bom_num to get the right count back.
      ShowAll(icon_bom, flg);
      // The bomb group brings its button whatever the display setting: the robot needs it.
      Show(button_bom_spr, flg);
      break;
    default:
      engine::Debug::LogWarning("pame_interface: no HUD group " + std::to_string(mode));
      break;
  }
}

// Answers with the state last asked for, not with what is visible: a button hidden by the display
// setting still counts as shown. A mode out of range gives false.
bool pame_interface::is_infomation_disp(int mode) {
  return mode >= 0 && mode < Mode::INFO_MAX && group_on[static_cast<size_t>(mode)];
}

// ------------------------------------------------------------------------------------ bars and counters

void pame_interface::set_gauge(int mode, int num) {
  engine::GameObject* bar = nullptr;
  float width = 0;
  float y = 0;
  // The mode is used directly as an index below, so BLUE, RED and GREEN must stay 0, 1 and 2.
  if (mode >= GAUGE::BLUE && mode <= GAUGE::GREEN) {
    const SpriteRef* bars[] = {&gauge_b_spr, &gauge_r_spr, &gauge_g_spr};
    const char* pictures[] = {"guarge_b", "guarge_r", "guarge_g"};
    bar = bars[mode]->Get();
    if (!bar) return;
    const int life = std::clamp(num, 0, kLifeMax);
    width = static_cast<float>(life) / kLifeMax * kBarFullWidth;
    y = kLifeBarY[mode];
    // cnt stands still while the pause menu is open, so the blink freezes with the game. The
    // colour is chosen only when this method is called, so a blinking bar needs a call each frame.
    const bool white = life == 1 && cnt % kBlinkPeriod <= kBlinkWhite;
    SetPicture(*bars[mode], white ? "gauge_white" : pictures[mode]);
  } else if (mode == GAUGE::CHARGE) {
    bar = gauge_c_spr.Get();
    if (!bar) return;
    // The player controller reports -1 when there is no charge to show.
    width = std::clamp(static_cast<float>(num), 0.0f, kChargeFull) / kChargeFull * kBarFullWidth;
    y = kChargeBarY;
  } else {
    return;
  }
  bar->transform().setLocalScale({width, kBarHeight, 0});
  // The transform holds the centre, so half the width is added to keep the left edge fixed. A full
  // bar is centred on 63.5 - 137 = -73.5, and a life of 3 gives a width of 76.2 centred on -98.9.
  bar->transform().setLocalPosition({width / 2 - kBarLeft, y, 0});
}

void pame_interface::update_score(int score) { pame.draw_num(score, kCounterPlaces, score_spr); }

void pame_interface::update_exp(int exp) { pame.draw_num(exp, kCounterPlaces, exp_spr); }

void pame_interface::update_time(int time) {
  // Past 99'59 the minutes would need a third place; the four places hold at most that.
  const int shown = std::clamp(time, 0, kTimeShownMax);
  // Packs minutes and seconds into one decimal number for the four places: 125 seconds is 5 + 2 *
  // 100 = 205, drawn as 02 and 05.
  Pame_Lib::draw_digits("time_", shown % 60 + shown / 60 * 100, kTimePlaces, time_score);
}

// Draws into the same four digits as update_time, so whichever is called last is what they show.
void pame_interface::update_fps(int time) {
  Pame_Lib::draw_digits("time_", std::clamp(time, 0, kFpsShownMax), kTimePlaces, time_score);
}

void pame_interface::update_bom_num(int num) {
  if (num < 0 || num > kBombMax)
    engine::Debug::LogWarning("pame_interface: bomb count " + std::to_string(num) + " kept within 0..3");
  bom_num = std::clamp(num, 0, kBombMax);
  // Hiding all of them first lets a smaller count take icons away: a count of 2 leaves icons 2 and
  // 1 on.
  ShowAll(icon_bom, false);
  // From the leftmost icon: 2, then 1, then 0.
  for (int i = 0; i < bom_num; ++i) Show(icon_bom[static_cast<size_t>(kBombMax - 1 - i)], true);
}

// ------------------------------------------------------------------------------------ EXP popup

void pame_interface::popup_set_exp_disp(int score) {
  // Event missions get no EXP popup.
  if (GameManager::GetEventClass()) return;
  ShowAll(exp_score_spr, true);
  // The whole number picks one picture instead of being split into digits, so the atlas needs a
  // picture for each value passed in.
  SetPicture(exp_score_spr[1], "stage_num_" + std::to_string(score));
  exp_disp_alpha = 1;
  for (const SpriteRef& part : exp_score_spr) SetAlpha(part, 1);
}

void pame_interface::popup_update_exp_disp() {
  if (exp_disp_alpha < kPopupGone) return;
  exp_disp_alpha *= kPopupFade;
  if (exp_disp_alpha < kPopupGone) {
    ShowAll(exp_score_spr, false);
    return;
  }
  // The fade runs from the start but is not shown until it passes kPopupOpaque, so the popup stays
  // solid for five updates and then drops straight to about 0.69.
  const float alpha = exp_disp_alpha > kPopupOpaque ? 1.0f : exp_disp_alpha;
  for (const SpriteRef& part : exp_score_spr) SetAlpha(part, alpha);
}

void pame_interface::popup_update_exp_disp_off() {
  exp_disp_alpha = 0;
  ShowAll(exp_score_spr, false);
}

// ------------------------------------------------------------------------------------ frame step

void pame_interface::update() {
  touch_pos = engine::Input::mousePosition();
  // While paused the frame counter does not move. press_menu is cleared only on an unpaused
  // update, so a choice made in the menu can still be read after the menu closes, until the next
  // update.
  if (pause_menu) {
    check_pause_menu();
  } else {
    press_menu = PAUSE_MENU::NONE;
    cnt = cnt >= kCountWrap ? 0 : cnt + 1;
  }
  // Applied on every update, after the menu check, so the pause pictures follow pause_menu
  // whichever method changed it.
  infomation_disp(Mode::INFO_PAUSE, pause_menu);
  popup_update_exp_disp();
  update_telop();
  update_control_ring();
}

void pame_interface::update_control_ring() {
  if (!Pame_Lib::HitRayAndObject_MultiTouch_Down(CAMERA_NAME)) return;
  engine::GameObject* ring = ControlRing_spr.Get();
  if (!ring || Pame_Lib::m_result_string != ring->name) return;
  const engine::Vector2 p = Pame_Lib::HitRayAndObject_getPos();
  const engine::Vector3 s = ring->transform().localScale();
  // The hit position is measured from the ring's corner, so half the size is taken off to get the
  // offset from its centre. With x as the first argument the angle is 0 at the top and grows
  // clockwise: on a 200 by 200 ring, (200, 100) gives a quarter turn, and the cursor goes to (200,
  // 100), turned by -90 degrees.
  g_angle = std::atan2(p.x - s.x / 2, p.y - s.y / 2);
  if (engine::GameObject* cursor = ControlRing_Cursor_spr.Get()) {
    cursor->transform().setLocalPosition(
        {s.x / 2 + kRingRadius * MyMath::t_Sin(g_angle), s.y / 2 + kRingRadius * MyMath::t_Cos(g_angle), 0});
    cursor->transform().setLocalEulerAngles({0, 0, -g_angle * kRadToDeg});
  }
}

// ------------------------------------------------------------------------------------ buttons

void pame_interface::press_button_RayCheck() {
  // Cleared first, so a frame without a hit leaves no name from an earlier one. Call this once a
  // frame before the press_button_ tests.
  press_name.clear();
  // A scripted press takes the place of the touch test for one call and is then used up.
  if (!scripted_press.empty()) {
    press_name = scripted_press;
    scripted_press.clear();
    return;
  }
  // Kept apart from the shared result: later tests in the frame must not change the answer.
  if (Pame_Lib::HitRayAndObject_MultiTouch(CAMERA_NAME)) press_name = Pame_Lib::m_result_string;
}

bool pame_interface::press_button_c() { return press_name == BUTTON_COMB; }
bool pame_interface::press_button_f() { return press_name == BUTTON_FORMATION; }
bool pame_interface::press_button_b() { return press_name == BUTTON_BOM; }
bool pame_interface::press_button_charge() { return press_name == BUTTON_CHARGE; }

// Unlike its neighbours this test has an effect: on a hit it opens the pause menu and restarts its
// delay. Calling it again before the next ray check does both again.
bool pame_interface::press_button_p() {
  if (press_name != BUTTON_PAUSE) return false;
  pause_menu = true;
  pause_delay = kPauseDelay;
  return true;
}

void pame_interface::press_button_script(const std::string& name) { scripted_press = name; }

// Reports a finished tap as a position relative to the screen centre. mouse_pos is written only
// when the result is true, so the caller's value survives a miss.
bool pame_interface::press_button(engine::Vector2& mouse_pos) {
  const float screenW = static_cast<float>(engine::Screen::width());
  const engine::Vector2 centre(std::floor(screenW / 2), std::floor(static_cast<float>(engine::Screen::height()) / 2));
  const int touches = engine::Input::touchCount();
  if (touches > 1) {
    bool found = false;
    for (int i = 0; i < touches; ++i) {
      const engine::Touch touch = engine::Input::GetTouch(i);
      // With several fingers down, only lifted ones count, and the last one found wins. The edge
      // margins below do not apply on this path.
      if (touch.phase != engine::TouchPhase::Ended) continue;
      mouse_pos = touch.position - centre;
      found = true;
    }
    return found;
  }
  if (!PrimaryReleased()) return false;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  // On a screen 480 wide, a release at x = 8 or less, or at 460 or more, is ignored.
  if (pointer.x <= kTapLeftMargin || pointer.x >= screenW - kTapRightMargin) return false;
  mouse_pos = pointer - centre;
  return true;
}

void pame_interface::OnClick() {
  engine::Debug::Log("event_tap_button");
  pause_menu = false;
}

// Changes both arguments in place: pos to pixels, scale to half sizes. With the values from
// start_toolkit and a screen 480 wide, (10, 100) becomes (250, 130) and a size of 80 by 40 becomes
// 40 by 20.
void pame_interface::Screen_Touch_Ajust(engine::Vector2& pos, engine::Vector2& scale) {
  pos.x = pos.x * SCREEN_SCALE + static_cast<float>(engine::Screen::width()) / 2;
  pos.y = (pos.y - TOUCH_OFFSET_POS) * SCREEN_SCALE;
  scale = scale * (SCREEN_SCALE / 2);
}

// Tightens the half sizes further, to half the width and three quarters of the height: the 40 by
// 20 above ends as 20 by 15.
void pame_interface::Screen_Touch_Ajust_button(engine::Vector2& pos, engine::Vector2& scale) {
  Screen_Touch_Ajust(pos, scale);
  scale.x /= 2;
  scale.y *= 0.75f;
}

// ------------------------------------------------------------------------------------ reset

void pame_interface::Reset() {
  // These two differ from the values start_toolkit sets, so touch conversion gives other results
  // until init has run again.
  SCREEN_SCALE = 1.3f;
  TOUCH_OFFSET_POS = -260.0f;
  m_atlas.reset();
  pame = Pame_Lib();
  cnt = 0;
  button_disp_flg = true;
  button_pos_change_flg = false;
  exp_disp_alpha = 0;
  touch_pos = {0, 0};
  g_angle = 0;
  pause_menu = false;
  press_menu = 0;
  pause_delay = 0;
  telop_active = false;
  telop_mode = TELOP::READY;
  telop_time = 0;
  telop_step = 0;
  telop_alpha = 0;
  telop_warning_x = {};
  prompt_sequence = 0;
  continue_result = false;
  bom_num = 0;
  group_on.fill(true);
  press_name.clear();
  scripted_press.clear();
  // Every sprite reference has to be emptied by hand here and in the lists below. A new one left
  // out would go on referring to its old object after a reset.
  for (auto* group : {&score_spr, &exp_spr, &telop_warning_spr})
    for (SpriteRef& ref : *group) ref.Reset();
  for (SpriteRef* ref : {&plate_score_spr,
                         &base_top_spr,
                         &base_bottom_spr,
                         &button_formation_spr,
                         &button_comb_spr,
                         &button_charge_spr,
                         &button_bom_spr,
                         &button_pause_spr,
                         &plane_shied_spr,
                         &plate_charge_spr,
                         &gauge_b_spr,
                         &gauge_r_spr,
                         &gauge_g_spr,
                         &gauge_c_spr,
                         &time_base_spr,
                         &time_apostrophe_spr,
                         &telop_spr,
                         &stage_colony_spr,
                         &message_window_base,
                         &message_window_guide0,
                         &message_window_guide1,
                         &message_window0,
                         &message_window4,
                         &message_window5,
                         &message_window9,
                         &ControlRing_spr,
                         &ControlRing_Cursor_spr})
    ref->Reset();
  for (SpriteRef& ref : icon_bom) ref.Reset();
  for (SpriteRef& ref : time_score) ref.Reset();
  for (SpriteRef& ref : exp_score_spr) ref.Reset();
  for (SpriteRef& ref : pause_plane_spr) ref.Reset();
  for (SpriteRef& ref : stage_spr) ref.Reset();
}

}  // namespace game
