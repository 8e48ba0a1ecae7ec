/*
 * Runs the equipment menu, where the player picks a weapon for play or spends EXP to raise its
 * level. init loads the save, works out which rows are open, builds the sprites and parks
 * everything off screen; update then slides the menu in, handles input and slides it out, as
 * menu_seq goes from 0 to 2. While a dialog is open, dialog_sequence takes the input in place of
 * the list. Rows and weapon ids are different numbers, joined by change_weapon_index: sprites go
 * by row, levels and open bits by id.
 */
#include "game/screens/pame_equipment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/ui/UIPanel.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/screens/EquipUiNames.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/PAMEUtilScalableUIRoot.h"

namespace game {
namespace {

using hud::SetPicture;
using hud::Show;
using Key = PlayerData::DATA_KEY;

// Levels are saved from 0 but held in weapon_level from 1, so the highest saved value is one below
// WEAPON_LEVEL_MAX.
constexpr int kSavedLevelMax = pame_equipment::WEAPON_LEVEL_MAX - 1;
constexpr int kAlwaysOpenWeapon = 5;  // row 0's weapon
constexpr int kLastOpenRow = 8;
// The share of the offset kept each frame of the slide-in: 400 becomes 300, then 225, so the menu
// slows as it arrives.
constexpr float kSlideIn = 0.75f;
// Repeated multiplication only creeps towards zero, so below this the offset is set to 0 and input
// begins.
constexpr float kSlideInDone = 0.1f;
constexpr float kSlideOutStep = 60.0f;
constexpr float kTapMoveLimit = 20.0f;
constexpr float kClipDrift = 0.025f;
constexpr int kTapDelay = 10;
constexpr float kScreenLight = 0.2f;
constexpr float kScrollTop = 20.0f;
constexpr float kScrollBottom = 700.0f;

bool PointerReleased() { return engine::Input::GetMouseButtonUp(0); }
bool PointerHeld() { return engine::Input::GetMouseButton(0); }

void PlaySound(MySound::SOUND_LIST sound) { MySound::Play(sound, MySound::ONCE); }

}  // namespace

// ------------------------------------------------------------------------------------ data

void pame_equipment::SetLightGrey(float grey) {
  engine::GameObject* lightObject = engine::GameObject::Find(LIGHT_NAME);
  engine::Light* light = lightObject ? lightObject->GetComponent<engine::Light>() : nullptr;
  if (light) light->color = engine::Color(grey, grey, grey, 1.0f);
}

// Turns a list row into a weapon id, with 0 for a row outside the list. It also stores the id in
// weapon_no, so even the getters and weapon_open that call it change that field.
int pame_equipment::change_weapon_index(int no) {
  weapon_no = no >= 0 && no < WEAPON_MAX ? WEAPON_LIST[static_cast<size_t>(no)] : 0;
  return weapon_no;
}

// The price doubles with each level: level 1 costs LEVELUP_EXP_RATE, level 2 twice that and level
// 3 four times. The level is the one held in memory, counted from 1.
int pame_equipment::levelup_price(int level) {
  // Levels come from the save file: a bad one must not shift by a negative or huge amount.
  return LEVELUP_EXP_RATE << (std::clamp(level, 1, WEAPON_LEVEL_MAX) - 1);
}

// Takes a row, but the bit it tests belongs to that row's weapon id.
bool pame_equipment::weapon_open(int row) { return ((weapon_open_flg >> change_weapon_index(row)) & 1) != 0; }

// Adds up the saved hours and takes the last row whose OPEN_TIME they reach; that row and all rows
// before it count as open. The results go to the title message, the save data and weapon_open_flg.
void pame_equipment::check_weapon_open() {
  PlayerData* data = PlayerData::GetInstance();
  if (!data) return;
  int sum = 0;
  for (int key = Key::STATUS_0_HOURS; key <= Key::STATUS_4_HOURS; ++key) sum += data->Get(key);
  int count = 0;
  if (sum >= OPEN_TIME[kLastOpenRow]) {
    count = kLastOpenRow;
  } else {
    for (int row = 0; row <= kLastOpenRow; ++row)
      if (OPEN_TIME[static_cast<size_t>(row)] <= sum) count = row;
  }
  engine::Debug::Log("Count " + std::to_string(sum) + ":" + std::to_string(count));

  // Row 0 is open from the start and has no news.
  int news = 0;
  for (int row = 1; row <= count; ++row) news |= 1 << row;
  // These bits are row numbers, unlike the open mask below, which uses weapon ids: with count at 2
  // the news is binary 110, or 6.
  PlayerData::set_title_message(news);

  int open = 0;
  for (int row = 0; row <= count; ++row) open |= 1 << change_weapon_index(row);
  data->Set(Key::OPEN_WEAPON_KIND, open);
  // The always open weapon's bit is added to the field after the mask has been handed to the save
  // data, so it holds whatever the row table says.
  weapon_open_flg = open | (1 << kAlwaysOpenWeapon);
}

void pame_equipment::load_data() {
  PlayerData* data = PlayerData::GetInstance();
  if (!data) return;
  // A damaged save may hold a negative EXP or levels outside 0..5: they would index the level
  // pictures and shift the prices out of range.
  total_exp = std::clamp(data->Get(Key::EXP), 0, PlayerData::MAX_VALUE);
  keep_total_exp = data->Get(Key::TOTAL_EXP);
  for (int id = 0; id < WEAPON_MAX; ++id)
    weapon_level[static_cast<size_t>(id)] = std::clamp(data->Get(Key::SUB_LEVEL_0 + id), 0, kSavedLevelMax) + 1;
  // A snapshot of the levels as loaded. get_weapon_levelup compares against it, so an upgrade is
  // reported until the next load.
  record_weapon_level = weapon_level;
  // From here on get_weapon_level answers from memory and no longer reads the save.
  initialised = true;
}

// Reverses the shift made in load_data: level 3 in memory is stored as 2. The levels must have
// been loaded first, because the 0 that Reset leaves would be stored as -1.
void pame_equipment::Save() {
  PlayerData* data = PlayerData::GetInstance();
  if (!data) return;
  data->Set(Key::EXP, total_exp);
  data->Set(Key::TOTAL_EXP, keep_total_exp);
  for (int id = 0; id < WEAPON_MAX; ++id) {
    const int saved = weapon_level[static_cast<size_t>(id)] - 1;
    data->Set(Key::SUB_LEVEL_0 + id, saved);
    engine::Debug::Log("SAVE WEAPON LEVEL [" + std::to_string(id) + "] " + std::to_string(saved));
  }
  data->Save();
}

// ------------------------------------------------------------------------------------ results

bool pame_equipment::is_active() { return equip_menu; }
void pame_equipment::set_active(bool flg) { equip_menu = flg; }
bool pame_equipment::get_return_title() { return return_title_flg; }
int pame_equipment::get_weapon() { return change_weapon_index(select_weapon); }
int pame_equipment::get_weapon_listnumber() { return select_weapon; }

bool pame_equipment::get_weapon_levelup() {
  const auto id = static_cast<size_t>(get_weapon());
  return weapon_level[id] > record_weapon_level[id];
}

// Takes a weapon id, not a row, and returns the level counted from 0 as in the save, one less than
// weapon_level holds. An id out of range gives 0.
int pame_equipment::get_weapon_level(int type) {
  if (type < 0 || type >= WEAPON_MAX) return 0;
  if (initialised) return std::clamp(weapon_level[static_cast<size_t>(type)] - 1, 0, kSavedLevelMax);
  // Before the screen has run (a stage started straight from the command line) the saved level.
  PlayerData* data = PlayerData::GetInstance();
  return data ? std::clamp(data->Get(Key::SUB_LEVEL_0 + type), 0, kSavedLevelMax) : 0;
}

// ------------------------------------------------------------------------------------ frame

void pame_equipment::init() {
  // The tree may be switched off, so the search includes inactive objects, and it is switched on
  // before find_panels looks for the panels inside it.
  engine::GameObject* rootObject = engine::GameObject::FindIncludingInactive(EquipUiNames::kRoot);
  auto* scaler = rootObject ? rootObject->GetComponent<PAMEUtilScalableUIRoot>() : nullptr;
  if (scaler)
    scaler->gameObject().SetActive(true);
  else
    engine::Debug::LogError(std::string("pame_equipment: no UI tree \"") + EquipUiNames::kRoot + "\" in this scene");

  pame = Pame_Lib();
  // The stage's HUD tree names its anchors and panels alike: keep to our own.
  pame.set_root(EquipUiNames::kEquipCameraPath);
  pame.init(ATLAS_PATH);
  find_panels();

  offset_screen_x = OFFSET_SCREEN_OUT;
  SCROLL_LIMIT_TOP = kScrollTop;
  SCROLL_LIMIT_BOTTOM = kScrollBottom;
  // Only the drift's offset starts again at zero; scroll_offset_y is left alone, so the list
  // reopens where it was scrolled to.
  scroll_offset_work = 0;
  return_title_flg = false;
  menu_seq = 0;

  load_data();
  check_weapon_open();
  weapon_levelup_plate.fill(false);
  load_atlas();

  select_weapon = 0;
  equip_menu = false;
  create_layout();
  hide_dialog();
  if (GameManager::GetStageNumber() > 1) Show(button_back_spr, false);

  active_dialog = DIALOG::NO_ACTIVE;
  dialog_seq = 0;
  equip_menu = ready_flg = exit_flg = button_select_flg = return_flg = false;
  tap_delay = 0;
  // The choosing tap ends its frame before the drag sees the release: without this the first
  // touch of the next visit would count as the old drag and never be a tap.
  drag_flg = false;

  // Needs the EXP, levels and open mask loaded above as well as the sprites from create_layout,
  // which it redraws.
  update_score();
  drag_scroll(1);
  // drag_scroll(1) has just put the list at x 0, so the move off screen has to follow it. The
  // list's y is restored by place_panels on the first frame of the slide-in.
  for (const auto& panel : {Panel_Object, Scroll_Object})
    if (engine::GameObject* g = panel.Get()) g->transform().setLocalPosition({OFFSET_SCREEN_OUT, 0, 0});
  pame.scroll_root_parts(OFFSET_SCREEN_OUT);
  SetLightGrey(kScreenLight);
}

void pame_equipment::find_panels() {
  Panel_Object = engine::GameObject::Find(EquipUiNames::kEquipPanelPath);
  Scroll_Object = engine::GameObject::Find(EquipUiNames::kScrollPanelPath);
}

void pame_equipment::place_panels(float offset) {
  if (engine::GameObject* g = Panel_Object.Get()) g->transform().setLocalPosition({offset, 0, 0});
  if (engine::GameObject* g = Scroll_Object.Get()) g->transform().setLocalPosition({offset, scroll_offset_y, 0});
  pame.scroll_root_parts(offset);
}

void pame_equipment::update() {
  switch (menu_seq) {
    case 0:
      offset_screen_x *= kSlideIn;
      if (offset_screen_x < kSlideInDone) {
        offset_screen_x = 0;
        menu_seq = 1;
        ready_flg = false;
      }
      find_panels();
      return_title_flg = false;
      place_panels(offset_screen_x);
      break;
    case 1: {
      const engine::Vector2 pointer = engine::Input::mousePosition();
      // Here y is kept in raw screen pixels, which the height test in check_equip_menu relies on.
      touch_pos = {pointer.x, pointer.y, 0};
      if (active_dialog != DIALOG::NO_ACTIVE) {
        dialog_sequence();
      } else {
        // The menu is checked before the drag, so a release is judged by the button_select_flg
        // that the held frames left behind.
        check_equip_menu();
        if (ready_flg) {
          menu_seq = 2;
          return;
        }
        drag_scroll(0);
      }
      // Yes in the return dialog sets return_flg one frame before the dialog closes. The save and
      // the change of step wait for that closing, and happen in the same frame as it.
      if (active_dialog == DIALOG::NO_ACTIVE && return_flg) {
        Save();
        return_title_flg = true;
        menu_seq = 2;
      }
      break;
    }
    case 2:
      // Only the placement of the slide-in: a confirmed return to the title must stay reported.
      place_panels(offset_screen_x);
      offset_screen_x += kSlideOutStep;
      pame.scroll_root_parts(offset_screen_x);
      // The comparison is strict, so an offset exactly at the limit takes one more frame. init
      // left equip_menu false, and here it turns true once the menu has slid out.
      if (offset_screen_x > OFFSET_SCREEN_OUT) equip_menu = true;
      break;
    default:
      break;
  }
}

void pame_equipment::check_equip_menu() {
  // Ignores taps for a while after a dialog closes: with the delay at 10, ten calls return here
  // and the eleventh reads the pointer again. The list can still be dragged meanwhile.
  if (tap_delay > 0) {
    tap_delay = std::max(tap_delay - 1, 0);
    return;
  }
  // A release is a tap only if drag_scroll saw the touch begin and it stayed within kTapMoveLimit.
  // exit_flg blocks taps once a weapon is chosen or the return dialog has been raised, until No
  // clears it.
  if (!PointerReleased() || !button_select_flg || exit_flg) return;

  const engine::Vector2 point{touch_pos.x, touch_pos.y};
  // The hit test runs first because it supplies the name compared at the end. The stage test
  // matches init, which hides the back button after stage 1.
  if (Pame_Lib::HitRayAndObject_UpTrigger(EQUIP_CAMERA, point) && GameManager::GetStageNumber() <= 1 &&
      Pame_Lib::m_result_string == "button_back_spr") {
    dialog_wakeup(DIALOG::CONF_RETURN_TITLE);
    return;
  }
  // The top sixth of the screen holds no list rows.
  if (touch_pos.y > static_cast<float>(engine::Screen::height() / 6 * 5)) return;

  Pame_Lib::HitRayAndObject_UpTrigger(SCROLL_CAMERA, point);
  const std::string& hit = Pame_Lib::m_result_string;
  for (int row = 0; row < WEAPON_MAX; ++row) {
    if (!weapon_open(row)) continue;
    const std::string number = std::to_string(row);
    if (hit == "plane_weapon_" + number) {
      select_weapon = row;
      engine::Debug::Log("PRESS SELECT_WEAPON " + number);
      // update sees ready_flg straight after this call and starts the slide-out in the same frame.
      ready_flg = exit_flg = true;
      return;
    }
    // The lit flag is looked up by weapon id while the sprite's name carries the row. Icons that
    // are not lit fall through, so a level that can't be paid for opens no dialog.
    if (weapon_levelup_plate[static_cast<size_t>(change_weapon_index(row))] && hit == "icon_lvup_on_" + number) {
      select_weapon = row;
      engine::Debug::Log("PRESS LEVELUP_WEAPON " + number);
      dialog_wakeup(DIALOG::LEVEL_UP);
      PlaySound(MySound::SE_SELECT);
      return;
    }
  }
}

void pame_equipment::drag_scroll(int update) {
  engine::UIPanel* panel = Scroll_Object ? Scroll_Object->GetComponent<engine::UIPanel>() : nullptr;
  if (update == 1) {
    if (Scroll_Object) Scroll_Object->transform().setLocalPosition({0, scroll_offset_y, 0});
    if (panel) panel->clipRange = {0, -scroll_offset_y, 0, SCROLL_WINDOW_RECT_HEIGHT};
    // Placing the list also cancels a pending tap, so a new touch must begin before anything can
    // be selected.
    button_select_flg = false;
    return;
  }
  if (!PointerHeld()) {
    drag_flg = false;
    return;
  }
  // The first held frame records where the touch began and assumes a tap; later frames withdraw
  // that if the finger strays more than 20 pixels up or down. Returning to the start doesn't make
  // it a tap again.
  if (!drag_flg) {
    drag_flg = true;
    drag_pos_y = touch_pos.y;
    drag_start_pos = touch_pos;
    button_select_flg = true;
  } else {
    // Measured from where the touch began: a slow drag is a scroll too.
    if (std::abs(drag_start_pos.y - touch_pos.y) > kTapMoveLimit) button_select_flg = false;
    const float moved = touch_pos.y - drag_pos_y;
    scroll_offset_y = std::clamp(scroll_offset_y + moved, SCROLL_LIMIT_TOP, SCROLL_LIMIT_BOTTOM);
    scroll_offset_work = std::clamp(scroll_offset_work + moved, 0.0f, SCROLL_LIMIT_BOTTOM - SCROLL_LIMIT_TOP);
    // Movement is taken from the previous frame, whereas the tap test uses drag_start_pos, so the
    // two positions must stay separate.
    drag_pos_y = touch_pos.y;
  }
  if (Scroll_Object) Scroll_Object->transform().setLocalPosition({0, scroll_offset_y, 0});
  // The clip centre undoes the panel's own movement, then drifts by a small share of the drag: 200
  // pixels of scroll_offset_work shift the window by 5.
  if (panel) panel->clipRange = {0, -kClipDrift * scroll_offset_work - scroll_offset_y, 0, SCROLL_WINDOW_RECT_HEIGHT};
}

// ------------------------------------------------------------------------------------ digits

void pame_equipment::set_score(int kind, int type, int score) {
  const char* prefix = type == FONT_TYPE::WHITE    ? "num_w_"
                       : type == FONT_TYPE::GRAY   ? "num_g_"
                       : type == FONT_TYPE::YELLOW ? "num_y_"
                                                   : "";
  if (kind == NUM_KIND::EXP) {
    Pame_Lib::draw_digits(prefix, score, DIGIT_MAX, exp_score_spr);
    return;
  }
  // Kinds from WEAPON_00 upwards stand for rows; one outside the list draws nothing.
  const int row = kind - NUM_KIND::WEAPON_00;
  if (row < 0 || row >= WEAPON_MAX) return;
  Pame_Lib::draw_digits(prefix, score, DIGIT_MAX, weapon_exp_score[static_cast<size_t>(row)]);
}

// Redraws the EXP total and each open row, and decides which level-up icons can be tapped. It must
// run after any change to the EXP or levels, or check_equip_menu would act on old flags.
void pame_equipment::update_score() {
  set_score(NUM_KIND::EXP, FONT_TYPE::WHITE, total_exp);
  for (int row = 0; row < WEAPON_MAX; ++row) {
    // check_weapon_open opens rows in an unbroken run from row 0, so the first closed row ends the
    // work.
    if (!weapon_open(row)) break;
    const auto id = static_cast<size_t>(change_weapon_index(row));
    const int level = std::clamp(weapon_level[id], 1, WEAPON_LEVEL_MAX);
    const int price = levelup_price(level);
    // A weapon at the top level is never lit, however much EXP there is, and its price is drawn as
    // a grey 0.
    const bool lit = level < WEAPON_LEVEL_MAX && total_exp >= price;
    weapon_levelup_plate[id] = lit;
    const auto k = static_cast<size_t>(row);
    SetPicture(level_spr[k], "level_" + std::to_string(level));
    SetPicture(lvup_weapon_spr[k], lit ? "icon_lvup_on" : "icon_lvup_off");
    set_score(NUM_KIND::WEAPON_00 + row, lit ? FONT_TYPE::WHITE : FONT_TYPE::GRAY,
              level < WEAPON_LEVEL_MAX ? price : 0);
  }
}

// ------------------------------------------------------------------------------------ dialogs

void pame_equipment::hide_dialog() {
  for (const SpriteRef* part : {&dialog_spr, &button_yesno_spr[0], &button_yesno_spr[1], &button_yesno_spr[2],
                                &dlg_weapon_name_spr, &dialog_bg_spr, &dialog_guide_spr[0], &dialog_guide_spr[1]})
    Show(*part, false);
}

void pame_equipment::dialog_wakeup(int kind) {
  active_dialog = kind;
  // Switches off the list's colliders while the dialog is up; the last step of dialog_sequence
  // switches them on again.
  Pame_Lib::sprite_BoxCollider_Active(EquipUiNames::kScrollPanel, false);
  for (const SpriteRef* part : {&dialog_bg_spr, &dialog_guide_spr[0], &dialog_guide_spr[1], &dialog_spr})
    Show(*part, true);
  const std::string weaponName = "weapon_name_" + std::to_string(get_weapon());
  switch (kind) {
    case DIALOG::LEVEL_UP:
      Show(button_yesno_spr[0], true);
      Show(button_yesno_spr[1], true);
      Show(button_yesno_spr[2], false);
      Show(dlg_weapon_name_spr, true);
      SetPicture(dlg_weapon_name_spr, weaponName);
      SetPicture(dialog_spr, "frame_levelup_ok");
      select_dialog_type = DIALOG::LEVEL_UP;
      break;
    // select_dialog_type stays at LEVEL_UP here, and the weapon's name keeps the picture set by
    // the question that came before.
    case DIALOG::CONF_LEVELUP:
      Show(button_yesno_spr[0], false);
      Show(button_yesno_spr[1], false);
      Show(button_yesno_spr[2], true);
      Show(dlg_weapon_name_spr, true);
      SetPicture(dialog_spr, "frame_levelup");
      break;
    case DIALOG::CONF_RETURN_TITLE:
      Show(button_yesno_spr[0], true);
      Show(button_yesno_spr[1], true);
      Show(button_yesno_spr[2], false);
      SetPicture(dialog_spr, "frame_return_title");
      select_dialog_type = DIALOG::CONF_RETURN_TITLE;
      // Blocks menu taps from now on. No lifts this in dialog_check_yesno, while Yes leaves it set
      // as the menu goes on to close.
      exit_flg = true;
      return_flg = false;
      break;
    default:
      break;
  }
  // Each dialog starts at step 0, so a caller that wants another step must set it after this call.
  dialog_seq = 0;
}

// Returns 0 for yes, 1 for no and -1 while neither button is hit, which keeps dialog_sequence
// waiting.
int pame_equipment::dialog_check_yesno() {
  if (!Pame_Lib::HitRayAndObject(EQUIP_CAMERA)) return -1;
  const std::string& hit = Pame_Lib::m_result_string;
  if (hit == "button_yesno_spr_yes") {
    engine::Debug::Log("CHECK_YES");
    PlaySound(MySound::SE_SELECT);
    return 0;
  }
  if (hit == "button_yesno_spr_no") {
    engine::Debug::Log("CHECK_NO");
    PlaySound(MySound::SE_CANCEL);
    exit_flg = false;
    return 1;
  }
  return -1;
}

int pame_equipment::dialog_check_ok() {
  if (!Pame_Lib::HitRayAndObject(EQUIP_CAMERA) || Pame_Lib::m_result_string != "button_yesno_spr_ok") return -1;
  engine::Debug::Log("CHECK_YES");
  PlaySound(MySound::SE_SELECT);
  return 0;
}

// Moves the open dialog along by at most one step per frame. Step 0 waits for yes or no, step 1
// waits for OK on a level-up, and step 2 closes. Accepting a level-up passes through all three; a
// refusal or the return question goes from 0 to 2.
void pame_equipment::dialog_sequence() {
  constexpr int kYes = 0, kNo = 1;
  int answer = -1;
  if (active_dialog == DIALOG::CONF_RETURN_TITLE || select_dialog_type == DIALOG::LEVEL_UP)
    answer = dialog_check_yesno();
  switch (dialog_seq) {
    case 0:
      if (answer != kYes && answer != kNo) return;
      if (select_dialog_type == DIALOG::LEVEL_UP) {
        if (answer == kYes) {
          dialog_wakeup(DIALOG::CONF_LEVELUP);
          // Has to follow dialog_wakeup, which sets the step back to 0.
          dialog_seq = 1;
        } else {
          dialog_seq = 2;
        }
      } else if (select_dialog_type == DIALOG::CONF_RETURN_TITLE) {
        // Only notes the answer; update acts on it once step 2 has closed the dialog.
        if (answer == kYes) return_flg = true;
        dialog_seq = 2;
      }
      break;
    case 1: {
      if (dialog_check_ok() != 0) return;
      const auto id = static_cast<size_t>(get_weapon());
      const int level = std::clamp(weapon_level[id], 1, WEAPON_LEVEL_MAX);
      // The price is taken from the level before it rises: going from 2 to 3 costs
      // LEVELUP_EXP_RATE * 2. Nothing is spent until OK is tapped, so Yes alone changes neither
      // EXP nor level.
      total_exp = std::max(total_exp - levelup_price(level), 0);
      weapon_level[id] = std::min(level + 1, WEAPON_LEVEL_MAX);
      // Saved at once, so the purchase doesn't depend on how the menu is left. The redraw then
      // greys out icons the remaining EXP no longer covers.
      Save();
      update_score();
      dialog_seq = 2;
      break;
    }
    case 2:
      hide_dialog();
      active_dialog = DIALOG::NO_ACTIVE;
      dialog_seq = 0;
      tap_delay = kTapDelay;
      Pame_Lib::sprite_BoxCollider_Active(EquipUiNames::kScrollPanel, true);
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------------------------------ reset

void pame_equipment::Reset() {
  pame = Pame_Lib();
  m_atlas.reset();
  Panel_Object = Scroll_Object = nullptr;
  equip_menu = ready_flg = return_flg = return_title_flg = button_select_flg = exit_flg = false;
  select_weapon = weapon_no = total_exp = keep_total_exp = 0;
  weapon_level.fill(0);
  record_weapon_level.fill(0);
  weapon_levelup_plate.fill(false);
  weapon_open_flg = 0;
  active_dialog = select_dialog_type = DIALOG::NO_ACTIVE;
  dialog_seq = menu_seq = tap_delay = 0;
  offset_screen_x = OFFSET_SCREEN_OUT;
  touch_pos = drag_start_pos = {0, 0, 0};
  drag_flg = false;
  drag_pos_y = 0;
  // These limits last until init sets its own, 20 to 700.
  SCROLL_LIMIT_TOP = -10;
  SCROLL_LIMIT_BOTTOM = 1100;
  scroll_offset_y = 20;
  scroll_offset_work = 0;
  // Sends get_weapon_level back to the save, as the levels cleared above are not real ones.
  initialised = false;
  title_spr = button_back_spr = exp_plate_spr = dialog_bg_spr = dialog_spr = dlg_weapon_name_spr = nullptr;
  cursor_spr = {};
  exp_score_spr = {};
  plane_weapon_spr = {};
  lvup_weapon_spr = {};
  level_spr = {};
  weapon_exp_score = {};
  button_yesno_spr = {};
  dialog_guide_spr = {};
}

}  // namespace game
