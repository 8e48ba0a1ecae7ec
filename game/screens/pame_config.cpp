/*
 * Builds and runs a settings screen: a scrolling list of difficulty buttons, on/off switches and a
 * sound level, with a fixed title, back button and cursors. init builds the sprites, loads the
 * saved values into static fields and redraws the controls from them. update then reads the
 * pointer and runs the check functions, whose order matters because they share press_name,
 * touch_down_name and button_select_flg. Difficulty and sound act on the press, switches on the
 * release. Choices change the fields at once but reach PlayerData only on a press of the back
 * button, which also starts the countdown to config_return_title.
 */
#include "game/screens/pame_config.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/core/ConfigParam.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/ScreenSprites.h"

namespace game {
namespace {

using hud::SetPicture;
using hud::Show;
using Key = PlayerData::DATA_KEY;
using POS = Pame_Lib::POS;
using SWITCH = pame_config::SWITCH;

// init uses this both as the upper scroll limit and as the starting offset, so the list opens at
// its top end.
constexpr float kScrollTopAfterInit = -24.0f;
constexpr float kCursorShrink = 0.5f;

struct Place {
  const char* picture;
  engine::Vector2 at;  // top-left corner in the list
};

// The section labels "plate_spr_0".."plate_spr_5".
constexpr Place kLabels[] = {
    {"plate_diffculty", {-220, 280}},   {"plate_vcontrol", {-220, 60}},  {"plate_sound", {-220, -40}},
    {"plate_fc_setting", {-220, -140}}, {"plate_display", {-160, -200}}, {"plate_position", {-160, -300}},
};
// The building loops index these tables up to the matching constant, so a table of another length
// must not compile.
static_assert(std::size(kLabels) == pame_config::LABEL_MAX);

// The difficulty buttons' words, very easy first: "button_<word>_on" / "_off".
constexpr const char* kDifficultyWords[] = {"veryeasy", "easy", "normal", "hard", "veryhard"};
static_assert(std::size(kDifficultyWords) == pame_config::DIFFICULTY_MAX);
constexpr float kDifficultyX = 20;
constexpr float kDifficultyTop = 280;
// Buttons run downward from the top: level 3 has its top edge at 280 - 40 * 3 = 160.
constexpr float kDifficultyPitch = 40;

// The on/off pairs by SWITCH: where each sits, and its picture when its choice is the current
// one and when it is not.
struct SwitchPlace {
  engine::Vector2 at;
  const char* lit;
  const char* unlit;
};
// The order is a rule: index / 2 picks the setting and index % 2 picks on (0) or off (1), so entry
// 3 is the off half of the second pair.
constexpr SwitchPlace kSwitches[] = {
    {{20, 60}, "button_on_on", "button_on_off"},         {{20, 28}, "button_off_on", "button_off_off"},
    {{20, -200}, "button_on_on", "button_on_off"},       {{20, -232}, "button_off_on", "button_off_off"},
    {{20, -300}, "button_right_on", "button_right_off"}, {{20, -332}, "button_left_on", "button_left_off"},
};
static_assert(std::size(kSwitches) == SWITCH::MAX);

constexpr Place kSoundBase{"plate_sound_base", {-20, -40}};
// Index 0 lowers the volume and index 1 raises it; check_sound_volume relies on that order.
constexpr Place kSoundTaps[] = {{"plate_sound_base_down", {-76, -40}}, {"plate_sound_base_up", {135, -40}}};
// Mark i sits this far from the base's centre: a row of ten across it, a little above the middle.
constexpr float kMarkFirstX = -72;
// The tenth mark lands at -72 + 16 * 9 = 72, which makes the row symmetrical about the base.
constexpr float kMarkPitch = 16;
constexpr float kMarkY = 10;

// Whether the pointer is over the list's window: a control scrolled out of it is hidden by the
// clip, not gone, and a touch there (on the scroll hint below the list, say) must miss it.
bool OverListWindow(float touch_y) {
  // touch_y is in pixels from the middle of the screen, while the window height is in UI units.
  // With an active height of 1280 on a 640 pixel screen a pixel is 2 units, so for a 620 unit
  // window a touch at 150 (300 units) is inside and one at 160 (320 units) is outside. Without a
  // UI root a pixel counts as one unit.
  const engine::GameObject* rootObject = engine::GameObject::Find("UI Root (2D)");
  const auto* root = rootObject ? rootObject->GetComponent<engine::UIRoot>() : nullptr;
  const int screenH = engine::Screen::height();
  const float unitsPerPixel =
      root && screenH > 0 ? static_cast<float>(root->activeHeight()) / static_cast<float>(screenH) : 1.0f;
  return std::abs(touch_y * unitsPerPixel) <= pame_config::SCROLL_WINDOW_RECT_HEIGHT / 2;
}

bool Pressed() { return engine::Input::GetMouseButtonDown(0); }
bool Held() { return engine::Input::GetMouseButton(0); }
bool Released() { return engine::Input::GetMouseButtonUp(0); }

void PlaySound(MySound::SOUND_LIST sound) { MySound::Play(sound, MySound::ONCE); }

// The choice each switch stands for: whether its setting is on when that switch is lit.
bool& SettingOf(int which) {
  // The reference lets check_other_setting assign through it and redraw_switches read through it.
  switch (which) {
    case SWITCH::PAD_ON:
    case SWITCH::PAD_OFF:
      return pame_config::flg_v_control;
    case SWITCH::DISPLAY_ON:
    case SWITCH::DISPLAY_OFF:
      return pame_config::flg_button_display;
    default:
      return pame_config::flg_button_position;
  }
}
// The first of each pair switches its setting on, the second off.
bool TurnsOn(int which) { return which % 2 == 0; }

}  // namespace

// ------------------------------------------------------------------------------------ names

std::string pame_config::difficulty_button_name(int level) { return "button_difficulty_spr" + std::to_string(level); }

std::string pame_config::sound_tap_name(int index) { return "sound_tap[" + std::to_string(index) + "]"; }

// These names are both given to the objects and compared with hit results, so the two uses cannot
// drift apart. 3 gives "display_setting1"; an index out of range gives an empty name.
std::string pame_config::switch_name(int which) {
  static constexpr const char* kPairs[] = {"v_control_setting", "display_setting", "position_setting"};
  if (which < 0 || which >= SWITCH::MAX) return {};
  return kPairs[which / 2] + std::to_string(which % 2);
}

// ------------------------------------------------------------------------------------ sprites

engine::GameObject* pame_config::create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                      engine::Vector2 pos) {
  // A missing scroll panel is passed on as a null parent, which leaves the object at the world
  // root.
  engine::GameObject* obj = ScreenSprites::MakeAtCorner(name, spr_name, 0, m_atlas, scroll_panel.Get(), pos);
  // Make has put the object on "GUI"; list items move to their own layer, with layer 0 as the
  // fallback for an unknown name.
  obj->layer = std::max(engine::LayerMask::NameToLayer("SCROLL_GUI"), 0);
  return obj;
}

engine::GameObject* pame_config::pame_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                             int type) {
  // pame holds a separate copy of the atlas, so the sprite is switched to m_atlas, the one the
  // list items use too.
  engine::GameObject* obj = engine::GameObject::Create(name);
  if (engine::UISprite* sprite = pame.create_sprite(obj, name, spr_name, {pos.x, pos.y, 0}, 0, type))
    sprite->setAtlas(m_atlas);
  return obj;
}

// Changes both arguments in place: a list position becomes screen pixels and a size becomes half
// extents. With scale 1, scroll offset -24, touch offset 180 and a 640 pixel wide screen, (20,
// 280) becomes (20 + 320, 280 - 24 - 180) = (340, 76).
void pame_config::Screen_Touch_Ajust(engine::Vector2& pos, engine::Vector2& scale) {
  pos.x = pos.x * SCREEN_SCALE + static_cast<float>(engine::Screen::width()) / 2;
  pos.y = (pos.y + scroll_offset_y - TOUCH_OFFSET_POS) * SCREEN_SCALE;
  scale = scale * SCREEN_SCALE / 2.0f;
}

// ------------------------------------------------------------------------------------ building

void pame_config::init() {
  // A fresh instance also drops any root name set on the old one.
  pame = Pame_Lib();
  // The settings' words are the same for every player: no English material.
  pame.init(ATLAS_PATH);
  SCROLL_LIMIT_TOP = kScrollTopAfterInit;
  scroll_offset_y = kScrollTopAfterInit;
  m_atlas.reset();
  if (auto shared = engine::Resources::Load<engine::UIAtlas>(ATLAS_PATH))
    m_atlas = std::make_shared<engine::UIAtlas>(*shared);

  // Must be found before create_list, which parents every list item to it.
  scroll_panel = engine::GameObject::Find(SCROLL_PANEL_NAME);
  if (!scroll_panel)
    engine::Debug::LogError(std::string("pame_config: no \"") + SCROLL_PANEL_NAME +
                            "\" in this scene; the list is not shown");
  create_layout();
  create_list();
  drag_flg = button_select_flg = false;
  touch_down_name.clear();
  press_name.clear();
  // With true this only applies scroll_offset_y to the panel and its clip; the pointer is not
  // read.
  drag_scroll(true);

  // Has to come before the three checks: called with true they skip input and redraw the controls
  // from the fields loaded here.
  load_config();
  check_difficulty(true);
  check_sound_volume(true);
  check_other_setting(true);
  config_return_title = config_return_check_flg = false;
  config_return_check_delay = 0;
}

void pame_config::create_layout() {
  title_spr = pame_sprite("title_spr", "title", {0, 0}, POS::TL);
  button_back = pame_sprite(BACK_BUTTON_NAME, "button_back", {0, 0}, POS::TR);
  // The collider is what lets the hit test in check_back_button report this button by name.
  Pame_Lib::AddWidgetCollider(button_back.Get());
  const char* cursors[] = {"icon_up", "icon_down"};
  const float cursorY[] = {300, -320};
  for (size_t i = 0; i < cursor_spr.size(); ++i) {
    engine::GameObject* cursor = pame_sprite("cursor_spr_" + std::to_string(i), cursors[i], {20, cursorY[i]}, POS::R);
    // create_sprite has already set the scale to the picture's size, so the shrink multiplies that
    // scale and must follow it.
    cursor->transform().setLocalScale(cursor->transform().localScale() * kCursorShrink);
    cursor_spr[i] = cursor;
  }
}

// Buttons and switches start with their unlit pictures; the redraw functions light the current
// choices once the saved values are loaded.
void pame_config::create_list() {
  for (int i = 0; i < LABEL_MAX; ++i)
    plate_spr[static_cast<size_t>(i)] =
        create_scroll_sprite("plate_spr_" + std::to_string(i), kLabels[i].picture, kLabels[i].at);
  for (int level = 0; level < DIFFICULTY_MAX; ++level) {
    engine::GameObject* button =
        create_scroll_sprite(difficulty_button_name(level), std::string("button_") + kDifficultyWords[level] + "_off",
                             {kDifficultyX, kDifficultyTop - kDifficultyPitch * static_cast<float>(level)});
    Pame_Lib::AddWidgetCollider(button);
    button_difficulty[static_cast<size_t>(level)] = button;
  }
  for (int which = 0; which < SWITCH::MAX; ++which) {
    engine::GameObject* button = create_scroll_sprite(switch_name(which), kSwitches[which].unlit, kSwitches[which].at);
    Pame_Lib::AddWidgetCollider(button);
    // Sorts the flat index into its pair: indexes below DISPLAY_ON go to the first array, those
    // below RIGHT to the second and the rest to the third, with which % 2 as the slot.
    std::array<SpriteRef, 2>& pair = which < SWITCH::DISPLAY_ON ? v_control_setting
                                     : which < SWITCH::RIGHT    ? display_setting
                                                                : position_setting;
    pair[static_cast<size_t>(which % 2)] = button;
  }
  sound_setting = create_scroll_sprite("sound_setting", kSoundBase.picture, kSoundBase.at);
  Pame_Lib::AddWidgetCollider(sound_setting.Get());
  for (size_t i = 0; i < sound_tap.size(); ++i) {
    sound_tap[i] = create_scroll_sprite(sound_tap_name(static_cast<int>(i)), kSoundTaps[i].picture, kSoundTaps[i].at);
    Pame_Lib::AddWidgetCollider(sound_tap[i].Get());
  }
  // The marks are all created at the same spot; redraw_sound spreads them into a row and hides
  // those above the volume.
  for (size_t i = 0; i < sound_level_gauge.size(); ++i)
    sound_level_gauge[i] =
        create_scroll_sprite("sound_level_gauge[" + std::to_string(i) + "]", "icon_sound_mark", kSoundBase.at);
}

void pame_config::load_config() {
  PlayerData* data = PlayerData::GetInstance();
  const ConfigParam config = ConfigParam::FromSlot(data->Get(Key::CONFIG_PARAM));
  sound_volume = config.sound_level;
  flg_v_control = config.virtual_pad;
  flg_button_display = config.button_display;
  flg_button_position = config.button_right;
  const int saved = data->Get(Key::CONFIG_LEVEL);
  // Keeps the value on an existing button, so that one is always lit: a saved 7 shows as 4 and a
  // saved -1 as 0. The saved value itself is not rewritten here.
  difficulty = std::clamp(saved, 0, DIFFICULTY_MAX - 1);
  if (difficulty != saved)
    engine::Debug::LogWarning("pame_config: saved difficulty " + std::to_string(saved) + " is outside 0.." +
                              std::to_string(DIFFICULTY_MAX - 1) + "; showing " + std::to_string(difficulty));
  engine::Debug::Log("difficulty: " + std::to_string(difficulty));
}

// ------------------------------------------------------------------------------------ each frame

void pame_config::update() {
  // After the return is reported no input is handled until the flag is cleared, as init and Reset
  // do.
  if (config_return_title) return;
  // The controls still work during the frames before the return is reported.
  if (config_return_check_flg && --config_return_check_delay <= 0) {
    // The count drops before it is tested: a delay of 3 set in one update raises
    // config_return_title in the third update after it, and that update still runs the checks
    // below.
    config_return_check_flg = false;
    config_return_title = true;
  }
  const engine::Vector2 pointer = engine::Input::mousePosition();
  // y is moved to an origin at the middle of the screen, which OverListWindow expects; x stays
  // measured from the left edge.
  touch_pos = {pointer.x, pointer.y - static_cast<float>(engine::Screen::height() / 2)};

  // The switches go first because on the release frame drag_scroll clears button_select_flg, which
  // they need. check_difficulty must precede check_sound_volume, which reads the press_name it
  // fills. check_back_button goes last, as its hit test overwrites the shared result string.
  check_other_setting(false);
  check_difficulty(false);
  check_sound_volume(false);
  drag_scroll(false);
  check_back_button();
}

// Combines two earlier results: touch_down_name, kept by check_back_button since the press, and
// button_select_flg, which drag_scroll leaves true while the touch still counts as a tap.
void pame_config::check_other_setting(bool reset) {
  bool changed = false;
  // A switch acts on release, for the control the finger went down on, unless it was a drag.
  if (!reset && Released() && button_select_flg) {
    for (int which = 0; which < SWITCH::MAX; ++which) {
      if (touch_down_name != switch_name(which)) continue;
      SettingOf(which) = TurnsOn(which);
      // The pad choice is also passed to GameManager at once; the other two settings change only
      // their fields.
      if (which == SWITCH::PAD_ON || which == SWITCH::PAD_OFF) GameManager::SetControllerType(TurnsOn(which) ? 1 : 0);
      PlaySound(MySound::SE_SELECT);
      changed = true;
    }
  }
  if (reset || changed) redraw_switches();
}

// A switch is lit when its setting equals the value it stands for, so one of each pair is lit:
// with flg_v_control true, switch 0 matches (true == true) and switch 1 does not (true == false).
void pame_config::redraw_switches() {
  const std::array<SpriteRef, 2>* pairs[] = {&v_control_setting, &display_setting, &position_setting};
  for (int which = 0; which < SWITCH::MAX; ++which) {
    const bool lit = SettingOf(which) == TurnsOn(which);
    SetPicture((*pairs[which / 2])[static_cast<size_t>(which % 2)],
               lit ? kSwitches[which].lit : kSwitches[which].unlit);
  }
}

void pame_config::check_difficulty(bool reset) {
  // Cleared on every call so that a press counts for one frame only; otherwise the volume would
  // keep stepping while the finger rests.
  press_name.clear();
  bool changed = false;
  // The hit test stands last so that it runs only for a new press inside the window.
  if (!reset && Pressed() && OverListWindow(touch_pos.y) && Pame_Lib::HitRayAndObject(SCROLL_CAMERA_NAME)) {
    // Copied because the next hit test empties the shared result string.
    press_name = Pame_Lib::m_result_string;
    for (int level = 0; level < DIFFICULTY_MAX; ++level) {
      if (press_name != difficulty_button_name(level)) continue;
      // Tapping the current level still sets it and plays the sound, but skips the redraw.
      changed = difficulty != level;
      difficulty = level;
      GameManager::SetGameLevel(level);
      PlaySound(MySound::SE_SELECT);
    }
  }
  if (reset || changed) redraw_difficulty();
}

void pame_config::redraw_difficulty() {
  for (int level = 0; level < DIFFICULTY_MAX; ++level)
    SetPicture(button_difficulty[static_cast<size_t>(level)],
               std::string("button_") + kDifficultyWords[level] + (level == difficulty ? "_on" : "_off"));
}

// Handles a press that check_difficulty recorded in the same frame. A tap at either end of the
// range leaves the volume as it was, so nothing is redrawn and no sound plays.
void pame_config::check_sound_volume(bool reset) {
  const int before = sound_volume;
  if (!reset && !press_name.empty()) {
    if (press_name == sound_tap_name(0)) sound_volume = std::max(sound_volume - 1, 0);
    if (press_name == sound_tap_name(1)) sound_volume = std::min(sound_volume + 1, SOUND_MARK_MAX);
  }
  if (reset || sound_volume != before) redraw_sound(!reset);
}

void pame_config::redraw_sound(bool audible) {
  const engine::GameObject* base = sound_setting.Get();
  // MakeAtCorner stored the base's centre as its local position, so the mark offsets can be added
  // directly; without a base they count from the origin.
  const engine::Vector3 at = base ? base->transform().localPosition() : engine::Vector3{0, 0, 0};
  for (int i = 0; i < SOUND_MARK_MAX; ++i) {
    const SpriteRef& mark = sound_level_gauge[static_cast<size_t>(i)];
    if (engine::GameObject* g = mark.Get())
      g->transform().setLocalPosition({at.x + kMarkFirstX + kMarkPitch * static_cast<float>(i), at.y + kMarkY, 0});
    // A volume of 3 shows marks 0, 1 and 2; a volume of 0 shows none.
    Show(mark, i < sound_volume);
  }
  // Also runs on the silent redraw from init, which is how the saved level reaches MySound. It
  // must come before the sound below.
  MySound::setVolume(sound_volume);
  // The player hears the new level.
  if (audible) PlaySound(MySound::SE_DECIDE);
}

void pame_config::drag_scroll(bool place_only) {
  if (!place_only) {
    if (!Held()) {
      // On release the list stays where the drag left it.
      drag_flg = button_select_flg = false;
    } else if (!drag_flg) {
      // The first held frame only records where the drag starts; the list moves from the next
      // frame on.
      drag_flg = button_select_flg = true;
      drag_pos_y = touch_pos.y;
    } else {
      const float moved = touch_pos.y - drag_pos_y;
      // moved is the step since the previous frame, not since the press, because drag_pos_y
      // follows the pointer. One step beyond the limit ends the tap, and only a new press can
      // start another.
      if (std::abs(moved) > TAP_MOVE_LIMIT) button_select_flg = false;
      // The top limit is the smaller number. With limits -24 and 200, an offset of 190 and a step
      // of 30 stop at 200.
      scroll_offset_y = std::max(std::min(scroll_offset_y + moved, SCROLL_LIMIT_BOTTOM), SCROLL_LIMIT_TOP);
      // Updated even when the limit held the list back, so that it moves at once when the finger
      // turns round.
      drag_pos_y = touch_pos.y;
    }
  }
  engine::GameObject* list = scroll_panel.Get();
  if (!list) return;
  list->transform().setLocalPosition({0, scroll_offset_y, 0});
  // The clip moves against the panel so that the window stays put on the screen: at offset 50 the
  // clip centre is -50 in the list's space, which is 0 in the parent's.
  if (auto* panel = list->GetComponent<engine::UIPanel>())
    panel->clipRange = {0, -scroll_offset_y, 0, SCROLL_WINDOW_RECT_HEIGHT};
}

void pame_config::check_back_button() {
  // Returning early keeps touch_down_name from the press until the release, when
  // check_other_setting needs it.
  if (!Pressed()) return;
  // The list's switches are drawn by "ScrollCamera" but sit where "Camera" sees them too: this
  // test also tells the release which switch the finger went down on. Outside the list's window
  // the list is out of the test, so a control scrolled under the back button cannot take its touch.
  const bool overList = OverListWindow(touch_pos.y);
  if (!overList) Pame_Lib::sprite_BoxCollider_Active(SCROLL_PANEL_NAME, false);
  Pame_Lib::HitRayAndObject(CAMERA_NAME);
  // The colliders must come back right after the test, or the list's controls would miss later
  // touches.
  if (!overList) Pame_Lib::sprite_BoxCollider_Active(SCROLL_PANEL_NAME, true);
  // Each test empties the result first, so a press that hits nothing leaves an empty name, which
  // matches no control.
  touch_down_name = Pame_Lib::m_result_string;
  // While a return is pending, another press neither saves again nor restarts the countdown.
  if (touch_down_name != BACK_BUTTON_NAME || config_return_check_flg) return;
  PlayerData* data = PlayerData::GetInstance();
  // Gathers the same four fields that load_config unpacks; a new setting has to be added in both
  // places. The difficulty is stored under a key of its own.
  const ConfigParam config{.sound_level = sound_volume,
                           .virtual_pad = flg_v_control,
                           .button_display = flg_button_display,
                           .button_right = flg_button_position};
  data->Set(Key::CONFIG_PARAM, config.ToSlot());
  data->Set(Key::CONFIG_LEVEL, difficulty);
  // Comes after both Set calls so that one save covers both values.
  data->Save();
  config_return_check_flg = true;
  config_return_check_delay = RETURN_DELAY;
}

// ------------------------------------------------------------------------------------ reset

void pame_config::Reset() {
  // init does not touch the scale, window height, bottom limit or touch offset, so a changed value
  // lasts through a later init until this function restores it.
  SCREEN_SCALE = 1.0f;
  SCROLL_WINDOW_RECT_HEIGHT = 620.0f;
  // init replaces this limit with kScrollTopAfterInit.
  SCROLL_LIMIT_TOP = -10.0f;
  SCROLL_LIMIT_BOTTOM = 200.0f;
  TOUCH_OFFSET_POS = 180.0f;
  scroll_offset_y = 0.0f;
  drag_flg = button_select_flg = false;
  drag_pos_y = 0.0f;
  touch_pos = {0, 0};
  difficulty = sound_volume = 0;
  flg_v_control = flg_button_display = flg_button_position = false;
  config_return_title = config_return_check_flg = false;
  config_return_check_delay = 0;
  m_atlas.reset();
  pame = Pame_Lib();
  title_spr = button_back = sound_setting = scroll_panel = nullptr;
  // One chained assignment works because these arrays share one type, two references each; the
  // arrays below differ in length and are cleared separately.
  cursor_spr = sound_tap = v_control_setting = display_setting = position_setting = {};
  plate_spr = {};
  button_difficulty = {};
  sound_level_gauge = {};
  touch_down_name.clear();
  press_name.clear();
}

}  // namespace game
