/*
 * Runs the event selection screen: a scrolling list of events with one trophy per difficulty
 * level, a description window and a way back to the title. init reads the event words from the
 * save, adds the open bits that the player's records have earned, builds the sprites and paints
 * them from those words. update then handles one frame of input for whichever window is up, or
 * else for the list, and reports through select_event_flg and events_return_title, with the choice
 * left in event_no and level_no. After a mission, set_clear_bit uses those same two numbers to add
 * the clear to the save. All state is static and lives until init or Reset changes it.
 */
#include "game/screens/pame_events.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/screens/HudSpriteOps.h"

namespace game {
namespace {

using hud::SetPicture;
using hud::Show;
using hud::SpriteOf;
using Key = PlayerData::DATA_KEY;

// A record of a second loop, or of stage 8, on a difficulty.
constexpr int kLoopRecord = 2;
constexpr int kStageRecord = 8;
// The top and bottom eighths of the screen hold no rows.
constexpr int kTapBandParts = 8;

bool PointerReleased() { return engine::Input::GetMouseButtonUp(0); }
bool PointerHeld() { return engine::Input::GetMouseButton(0); }
void PlaySound(MySound::SOUND_LIST sound) { MySound::Play(sound, MySound::ONCE); }

// Either record is enough: loop 1 with stage 8 passes, and so does loop 2 with stage 1. Adding the
// difficulty to the first key relies on the keys of the difficulties following one another in
// DATA_KEY.
bool ReachedOn(PlayerData& data, int difficulty) {
  return data.Get(Key::STATUS_0_LOOP + difficulty) >= kLoopRecord ||
         data.Get(Key::STATUS_0_STAGE + difficulty) >= kStageRecord;
}

bool ValidEvent(int event) { return EventTable::IsEvent(event); }

}  // namespace

// ------------------------------------------------------------------------------------ event words

std::string pame_events::plate_name(int event) { return "plate_event_name" + std::to_string(event); }
// The number joins event and level, so event 3 at level 2 is "button_trophy_32".
// check_touch_button builds the same name to find out which trophy was hit.
std::string pame_events::trophy_name(int event, int level) {
  return "button_trophy_" + std::to_string(10 * event + level);
}

// The condition that opens each event, read from the save except for the weapon flags, which the
// caller passes in. Events 2, 3 and 6 ask for a record on difficulty 1, 2 and 3, and event 9
// accepts one on any difficulty. An unknown event never opens.
bool pame_events::event_rule_holds(int event, int weaponFlags) {
  PlayerData& data = *PlayerData::GetInstance();
  switch (event) {
    case 0:
      return true;
    case 1:
      return data.Get(Key::EVENT_02_FLAG) != 0;
    case 2:
      return ReachedOn(data, 1);
    case 3:
      return ReachedOn(data, 2);
    case 4:
      return (weaponFlags & WEAPON_KIND_BOOMERANG) != 0;
    case 5:
      return (weaponFlags & WEAPON_KIND_WAVE) != 0;
    case 6:
      return ReachedOn(data, 3);
    case 7:
      return data.Get(Key::EVENT_08_FLAG) != 0;
    case 8:
      // A comparison and not a mask test: a single missing kind keeps the event closed.
      return weaponFlags == WEAPON_KIND_COMPLETE;
    case 9:
      for (int difficulty = 0; difficulty < LEVEL_NUM; ++difficulty)
        if (ReachedOn(data, difficulty)) return true;
      return false;
    default:
      return false;
  }
}

// Loads every word from the save and adds the open bit in memory where the rule holds. The words
// are not written back here. An open bit already in the save is kept without asking the rule
// again.
void pame_events::check_event_open() {
  PlayerData& data = *PlayerData::GetInstance();
  const int weaponFlags = data.Get(Key::OPEN_WEAPON_KIND);
  engine::Debug::Log("EVENT --- weapon_flg " + std::to_string(weaponFlags));
  for (int event = 0; event < EVENT_NUM; ++event) {
    int& word = event_list[static_cast<size_t>(event)];
    word = data.Get(EventTable::SaveSlot(event));
    if ((word & EVENT_LIST_OPEN_BIT) == 0 && event_rule_holds(event, weaponFlags)) word |= EVENT_LIST_OPEN_BIT;
  }
  event_list_made = true;
  // The title announces each bit once, so every open event's bit goes every time; all of them
  // in one save.
  int news = 0;
  // Starts at 1 because event 0 is open by rule from the beginning and is no news.
  for (int event = 1; event < EVENT_NUM; ++event)
    if (is_open(event)) news |= EventTable::Row(event).newsBit;
  if (news != 0) PlayerData::set_title_message(news);
}

// The range check comes first because it guards the array index; an unknown event counts as
// closed.
bool pame_events::is_open(int event) {
  return ValidEvent(event) && (event_list[static_cast<size_t>(event)] & EVENT_LIST_OPEN_BIT) != 0;
}

int pame_events::get_data(int id) {
  if (!ValidEvent(id)) {
    engine::Debug::LogError("pame_events: no event " + std::to_string(id));
    return 0;
  }
  // Bits are only ever added, and a clear may reach the save without this screen (a mission
  // started from the command line, or saved by the event scene itself): a save in the event
  // scene that writes these words back must never drop one.
  const int saved = PlayerData::GetInstance()->Get(EventTable::SaveSlot(id));
  return event_list_made ? event_list[static_cast<size_t>(id)] | saved : saved;
}

// Works on the event and level last chosen on the screen, so both must still be set when the
// mission ends. If either is out of range, nothing is changed or saved.
void pame_events::set_clear_bit() {
  if (!ValidEvent(event_no) || !EventTable::IsLevel(level_no)) {
    engine::Debug::LogError("pame_events: no clear to record for event " + std::to_string(event_no) + " at level " +
                            std::to_string(level_no));
    return;
  }
  PlayerData& data = *PlayerData::GetInstance();
  // Merges the saved bits in first, so that writing the word back cannot drop a bit that only the
  // save holds.
  event_list[static_cast<size_t>(event_no)] = get_data(event_no);
  // Only this one word may be filled at this point. get_data still answers correctly for the
  // others, because it combines each with its saved word.
  event_list_made = true;
  int& word = event_list[static_cast<size_t>(event_no)];
  word |= EventTable::ClearBit(level_no);
  data.Set(EventTable::SaveSlot(event_no), word);
  engine::Debug::Log("No." + std::to_string(event_no) + " level: " + std::to_string(level_no) +
                     "event_list: " + std::to_string(word));
  data.Save();
}

// ------------------------------------------------------------------------------------ frame

void pame_events::init() {
  // The order matters: the atlas comes before the sprites, check_event_open before set_param,
  // which paints from the words, and create_layout before close_message_window and set_param,
  // which change its sprites. The scroll offset is set before drag_scroll(1) puts the panel there.
  pame = Pame_Lib();
  pame.init(ATLAS_PATH);
  load_atlas();
  check_event_open();
  create_layout();
  close_message_window();
  set_param();
  scroll_offset_y = SCROLL_LIMIT_TOP;
  drag_flg = false;
  drag_scroll(1);
  events_return_title = descriptive_flg = message_window_flg = event_start_flg = select_event_flg = false;
}

void pame_events::update() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  touch_pos = {pointer.x, pointer.y, 0};
  // Once an event is chosen, input is ignored until init or Reset clears the flag.
  if (select_event_flg) return;
  if (descriptive_flg) {
    if (check_descriptive_button()) close_message_window();
    return;
  }
  if (message_window_flg) {
    const int answer = check_start_window_button();
    if (answer < 0) return;
    close_message_window();
    if (answer == 1) select_event_flg = true;
    return;
  }
  // drag_scroll goes first, so a move beyond the limit in this frame has already cancelled the tap
  // when check_touch_button looks at it.
  drag_scroll(0);
  check_touch_button();
  // A touch that has just chosen a trophy or opened a description must not also press the back
  // button in the same frame.
  if (select_event_flg || descriptive_flg) return;
  if (Pame_Lib::HitRayAndObject(CAMERA_NAME) && Pame_Lib::m_result_string == "back_button_spr")
    events_return_title = true;
}

// A tap counts when the pointer is released inside the band, with button_select_flg still set from
// the start of the touch. On a screen 1080 pixels high the band runs from 135 to 945.
void pame_events::check_touch_button() {
  const float bandPart = static_cast<float>(engine::Screen::height() / kTapBandParts);
  const bool inBand = touch_pos.y >= bandPart && touch_pos.y <= bandPart * (kTapBandParts - 1);
  if (PointerReleased() && button_select_flg && inBand &&
      Pame_Lib::HitRayAndObject_UpTrigger(SCROLL_CAMERA_NAME, {touch_pos.x, touch_pos.y})) {
    // For this many later drag_scroll calls, a new touch does not start a tap. The count stands
    // still while a window is up, because update returns before drag_scroll.
    delay = TAP_DELAY;
    // A reference to the shared result string, not a copy: another hit test inside the loop would
    // change what is being compared.
    const std::string& hit = Pame_Lib::m_result_string;
    for (int event = 0; event < EVENT_NUM; ++event) {
      const auto e = static_cast<size_t>(event);
      // A row scrolled out of the window still answers the hit test.
      const engine::UISprite* plate = SpriteOf(plate_event_name[e][0]);
      if (!plate || !plate->IsVisibleInPanel()) continue;
      if (hit == plate_name(event)) {
        event_no = event;
        PlaySound(MySound::SE_SELECT);
        // A closed event still takes the tap, with the sound and event_no set, but shows no
        // description.
        if (is_open(event)) wakeup_descriptive_window();
        break;
      }
      if (!is_open(event)) continue;
      for (int level = 0; level < LEVEL_NUM; ++level) {
        const engine::UISprite* trophy = SpriteOf(button_trophy[e][static_cast<size_t>(level)]);
        if (!trophy || !trophy->IsVisibleInPanel() || hit != trophy_name(event, level)) continue;
        event_no = event;
        level_no = level;
        PlaySound(MySound::SE_SELECT);
        select_event_flg = true;
      }
    }
  }
  // Cleared only after the release has been handled: drag_scroll leaves the flag alone on the
  // frame of the release, so that the test above can still see it.
  if (!PointerHeld()) button_select_flg = false;
}

void pame_events::place_scroll_panel() {
  engine::GameObject* scroll = engine::GameObject::Find(SCROLL_PANEL_NAME);
  if (!scroll) return;
  scroll->transform().setLocalPosition({0, scroll_offset_y, 0});
  // The clip centre moves against the panel, so the window stays still while the rows pass through
  // it. At an offset of 120 the panel is at 120 and the clip centre at -120, which add up to 0.
  if (auto* panel = scroll->GetComponent<engine::UIPanel>())
    panel->clipRange = {0, -scroll_offset_y, 0, SCROLL_WINDOW_RECT_HEIGHT};
}

// With update == 1 it only places the panel at the current offset and forgets any tap in progress;
// otherwise it handles one frame of dragging.
void pame_events::drag_scroll(int update) {
  if (update == 1) {
    place_scroll_panel();
    button_select_flg = false;
    delay = 0;
    return;
  }
  if (delay > 0) --delay;
  if (!PointerHeld()) {
    drag_flg = false;
    return;
  }
  const float y = touch_pos.y;
  if (!drag_flg) {
    drag_flg = true;
    // Two marks: drag_pos_y follows the pointer to give each frame's step, while drag_start_pos
    // stays at the first contact to tell a tap from a scroll.
    drag_pos_y = drag_start_pos = y;
    if (delay == 0) button_select_flg = true;
  } else {
    // Measured from where the touch began: a slow drag is a scroll too.
    if (std::abs(y - drag_start_pos) > TAP_MOVE_LIMIT) button_select_flg = false;
    // Moving from 300 to 340 adds 40 to the offset. At a limit the offset stops but drag_pos_y
    // still follows, so dragging back moves the list at once.
    scroll_offset_y = std::clamp(scroll_offset_y + (y - drag_pos_y), SCROLL_LIMIT_TOP, SCROLL_LIMIT_BOTTOM);
    drag_pos_y = y;
  }
  place_scroll_panel();
}

// ------------------------------------------------------------------------------------ windows

void pame_events::switch_list_colliders(bool flg) { Pame_Lib::sprite_BoxCollider_Active(SCROLL_PANEL_NAME, flg); }

// Also called from init to hide the new window sprites. It turns the list's colliders back on,
// undoing what opening a window did.
void pame_events::close_message_window() {
  hud::ShowAll(message_window, false);
  hud::ShowAll(message_window_parts, false);
  descriptive_flg = message_window_flg = false;
  switch_list_colliders(true);
}

void pame_events::wakeup_descriptive_window() {
  descriptive_flg = true;
  // Part 6 is the button that check_descriptive_button waits for. Parts 4 and 5 are the answers of
  // the start window and are left out here.
  for (int part : {0, 1, 2, 3, 6}) Show(message_window[static_cast<size_t>(part)], true);
  hud::ShowAll(message_window_parts, true);
  SetPicture(message_window[3], "descriptive_text_" + std::to_string(event_no));
  if (engine::GameObject* base = message_window[0].Get()) base->transform().setLocalScale({ScreenWidth(), 300, 0});
  // Parts 2 and 1 are placed 300 units apart, the height given to part 0 above; a change to one
  // needs the other.
  place_centre(message_window[2], {0, 178});
  place_centre(message_window[1], {0, -122});
  place_centre(message_window[3], {4, 138});
  place_centre(message_window[6], {0, -70});
  place_centre(message_window_parts[0], {-100, 80});
  place_centre(message_window_parts[1], {100, 80});
  place_centre(message_window_parts[2], {-100, 40});
  place_centre(message_window_parts[3], {100, 40});
  // The ship life points the mission starts with.
  const char* lives = event_no == 3 ? "plane_num_1" : event_no == 8 ? "plane_num_3" : "plane_num_5";
  SetPicture(message_window_parts[3], lives);
  // With the colliders off, the rows behind the window cannot be hit; close_message_window
  // restores them.
  switch_list_colliders(false);
}

bool pame_events::check_descriptive_button() {
  if (!Pame_Lib::HitRayAndObject(CAMERA_NAME) || Pame_Lib::m_result_string != "message_window6") return false;
  engine::Debug::Log("check_descriptive_button ");
  PlaySound(MySound::SE_SELECT);
  return true;
}

// Nothing opens this window: a trophy chooses its event at once.
void pame_events::wakeup_start_window() {
  message_window_flg = true;
  for (int part = 0; part <= 5; ++part) Show(message_window[static_cast<size_t>(part)], true);
  SetPicture(message_window[3], "message_play_start");
  if (engine::GameObject* base = message_window[0].Get()) base->transform().setLocalScale({ScreenWidth(), 150, 0});
  place_centre(message_window[2], {0, 103});
  place_centre(message_window[1], {0, -47});
  place_centre(message_window[3], {4, 73});
  switch_list_colliders(false);
}

int pame_events::check_start_window_button() {
  if (!Pame_Lib::HitRayAndObject(CAMERA_NAME)) return -1;
  const std::string& hit = Pame_Lib::m_result_string;
  if (hit == "message_window4") {
    engine::Debug::Log("check_start_window_button YES");
    event_start_flg = true;
    PlaySound(MySound::SE_SELECT);
    return 1;
  }
  if (hit == "message_window5") {
    event_start_flg = false;
    PlaySound(MySound::SE_CANCEL);
    return 0;
  }
  return -1;
}

// Paints the list from event_list, so the words must be loaded first. It creates nothing and can
// be run again after a word changes.
void pame_events::set_param() {
  for (int event = 0; event < EVENT_NUM; ++event) {
    const auto e = static_cast<size_t>(event);
    const int word = event_list[e];
    const bool open = is_open(event);
    SetPicture(plate_event_name[e][0], open ? "window_eventname_open" : "window_eventname_close");
    Show(plate_event_name[e][1], open);
    for (int level = 0; level < LEVEL_NUM; ++level) {
      // Closed wins over cleared: a clear bit shows only on an open event. For level 2 the picture
      // is "trophy_close_2", "trophy_normal_2" once cleared, or "trophy_empty_2" while open and
      // not cleared.
      const std::string kind = !open                                  ? "trophy_close_"
                               : (word & EventTable::ClearBit(level)) ? "trophy_normal_"
                                                                      : "trophy_empty_";
      SetPicture(button_trophy[e][static_cast<size_t>(level)], kind + std::to_string(level));
    }
  }
}

// ------------------------------------------------------------------------------------ reset

void pame_events::Reset() {
  pame = Pame_Lib();
  m_atlas.reset();
  event_list.fill(0);
  // From here get_data answers from the save alone, until check_event_open or set_clear_bit fills
  // the list again.
  event_list_made = false;
  event_no = level_no = 0;
  select_event_flg = events_return_title = descriptive_flg = message_window_flg = event_start_flg = false;
  button_select_flg = drag_flg = false;
  delay = 0;
  touch_pos = {0, 0, 0};
  drag_pos_y = drag_start_pos = 0;
  scroll_offset_y = SCROLL_LIMIT_TOP;
  title_spr = back_button_spr = nullptr;
  cursor_button_spr = {};
  plate_event_name = {};
  button_trophy = {};
  message_window = {};
  message_window_parts = {};
}

}  // namespace game
