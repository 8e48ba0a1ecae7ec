/*
 * Builds the title picture, the nine menu buttons and one message window, then runs them frame by
 * frame. init makes the sprites first, records what has newly opened, and turns the records not
 * yet announced into a set of bits and a count. While that count is above zero, update only steps
 * the window sequence, one window for each bit; afterwards it blinks the start button and
 * hit-tests the menu. A tap on a button leaves its index in select_button and raises exit_flg,
 * which stay set until reset_result, init or Reset.
 */
#include "game/screens/pame_title.h"

#include <bit>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UISprite.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/pame_equipment.h"
#include "game/screens/pame_events.h"

namespace game {
namespace {

using hud::SetAlpha;
using hud::SetPicture;
using hud::Show;
using hud::ShowAll;
using Key = PlayerData::DATA_KEY;

// For a centred button only the y of the corner matters, since centering_sprite replaces x with 0.
struct ButtonPlace {
  const char* picture;
  engine::Vector2 at;  // top-left corner
  bool centred;
};
// Indexed by pame_title::MENU.
constexpr ButtonPlace kButtons[] = {
    {"button_taptostart", {-150, 130}, true},     {"button_status", {-220, 60}, false},
    {"button_config", {10, 60}, false},           {"button_event", {-220, -20}, false},
    {"button_tutorial", {10, -20}, false},        {"button_ranking", {-220, -100}, false},
    {"button_tavrin_site", {10, -100}, false},    {"button_credit", {-220, -180}, false},
    {"button_privacy_policy", {10, -180}, false},
};
// This checks the count, not the order: select_button is an index into this table, so a row moved
// here must move in MENU too.
static_assert(std::size(kButtons) == pame_title::MENU::MAX);

constexpr engine::Vector2 kTitleAt{0, 380};
constexpr engine::Vector2 kCorpAt{0, -280};

// The window's depths lie above the 0 that every menu sprite is made with, and its parts lie one
// above its base.
constexpr int kWindowBaseDepth = 3;
constexpr int kWindowPartDepth = 4;
constexpr float kWindowHeight = 180;
// Half the window height either side of the centre. Each value is the top edge of its guide, so
// the upper guide hangs down inside the window and the lower one starts at the window's bottom
// edge.
constexpr float kGuideBottomY = -90;
constexpr float kGuideTopY = 90;
constexpr engine::Vector2 kMessageAt{-220, 60};
constexpr float kBackButtonY = -10;

// Above 2,500 experience extra stage 9 opens, from 5,001 stage 10, above 10,000 stage 11.
constexpr int kStage9Exp = 2500;
constexpr int kStage10Exp = 5001;
constexpr int kStage11Exp = 10000;
// The picture of the weapon with id 0, which has no "id - 1".
constexpr int kFirstWeaponPicture = 4;

// One set bit for each kind of news: a count of 3 would give binary 111.
constexpr int kNewsMask = (1 << pame_title::NEWS_BIT_COUNT) - 1;

}  // namespace

// ------------------------------------------------------------------------------------ sprites

engine::GameObject* pame_title::create_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                              int depth) {
  // Turns the top-left corner into the centre the transform wants, using the local scale as the
  // size: a 200 by 60 sprite at (-220, 60) is centred on (-120, 30). If the library gives no
  // sprite, the bare object is returned without atlas or position, so callers still have something
  // to hold.
  engine::GameObject* obj = engine::GameObject::Create(name);
  engine::UISprite* sprite = pame.create_sprite(obj, name, spr_name, {0, 0, 0}, depth, Pame_Lib::POS::CC);
  if (!sprite) return obj;
  sprite->setAtlas(m_atlas);
  const engine::Vector3 size = obj->transform().localScale();
  obj->transform().setLocalPosition({pos.x + size.x / 2, pos.y - size.y / 2, 0});
  return obj;
}

engine::GameObject* pame_title::create_sprite_screen_ajust(const std::string& name, const std::string& spr_name,
                                                           engine::Vector2 pos, int depth) {
  // As create_sprite, but fitted to the screen width: pos.x is ignored and the sprite is centred
  // on x 0.
  engine::GameObject* obj = engine::GameObject::Create(name);
  engine::UISprite* sprite =
      pame.create_sprite_screen_ajust(obj, name, spr_name, {0, 0, 0}, depth, Pame_Lib::AJUST::WIDTH);
  if (!sprite) return obj;
  sprite->setAtlas(m_atlas);
  const engine::Vector3 size = obj->transform().localScale();
  obj->transform().setLocalPosition({0, pos.y - size.y / 2, 0});
  return obj;
}

// Changes x alone, so the half-height shift made by create_sprite is kept.
void pame_title::centering_sprite(engine::GameObject* obj) {
  if (!obj) return;
  engine::Vector3 p = obj->transform().localPosition();
  p.x = 0;
  obj->transform().setLocalPosition(p);
}

// The name is also the key of the hit test: menu_check compares it with the name of the tapped
// object.
std::string pame_title::button_name(int index) { return "button[" + std::to_string(index) + "]"; }

std::string pame_title::window_part_name(int index) { return "message_window[" + std::to_string(index) + "]"; }

// ------------------------------------------------------------------------------------ building

void pame_title::init() {
  pame = Pame_Lib();
  pame.init(ATLAS_PATH);
  SCREEN_SCALE = 1.0f;
  TOUCH_OFFSET_POS = 0.0f;
  // The title's pictures carry no words that differ by language: no English material.
  m_atlas.reset();
  // The screen holds its own copy of the loaded atlas. If loading fails the pointer stays null
  // from the reset above.
  if (auto shared = engine::Resources::Load<engine::UIAtlas>(ATLAS_PATH))
    m_atlas = std::make_shared<engine::UIAtlas>(*shared);

  create_menu();
  exit_flg = false;
  select_button = 0;
  create_message_window();
  wakeup_window_flg = false;
  message_no = 0;
  brink_timer = 0;
  delay = 0;

  // Recording comes before collecting, so that news found on this visit can be shown on this
  // visit.
  produce_news();
  collect_news();
}

void pame_title::create_menu() {
  engine::GameObject* title = create_sprite("title_spr", "title_android", kTitleAt, 0);
  centering_sprite(title);
  // Tappable so that a tap on it finds the picture, and so selects nothing.
  Pame_Lib::AddWidgetCollider(title);
  title_spr = title;
  engine::GameObject* corp = create_sprite("corp_spr", "plate_corp", kCorpAt, 0);
  centering_sprite(corp);
  corp_spr = corp;
  for (int i = 0; i < MENU::MAX; ++i) {
    const ButtonPlace& place = kButtons[i];
    engine::GameObject* obj = create_sprite(button_name(i), place.picture, place.at, 0);
    if (place.centred) centering_sprite(obj);
    Pame_Lib::AddWidgetCollider(obj);
    button[static_cast<size_t>(i)] = obj;
  }
}

void pame_title::create_message_window() {
  engine::GameObject* base =
      create_sprite_screen_ajust(window_part_name(WINDOW_PART::BASE), "message_window", {0, 0}, kWindowBaseDepth);
  // Overrides the fitted size and place: the base spans the screen width and is centred on the
  // origin.
  base->transform().setLocalScale({static_cast<float>(engine::Screen::width()), kWindowHeight, 0});
  base->transform().setLocalPosition({0, 0, 0});
  message_window[WINDOW_PART::BASE] = base;
  message_window[WINDOW_PART::GUIDE_BOTTOM] = create_sprite_screen_ajust(
      window_part_name(WINDOW_PART::GUIDE_BOTTOM), "message_guide", {0, kGuideBottomY}, kWindowPartDepth);
  message_window[WINDOW_PART::GUIDE_TOP] = create_sprite_screen_ajust(
      window_part_name(WINDOW_PART::GUIDE_TOP), "message_guide", {0, kGuideTopY}, kWindowPartDepth);
  // The first picture only fills the slot; message_window_wakeup sets the right one before each
  // showing.
  message_window[WINDOW_PART::MESSAGE] =
      create_sprite(window_part_name(WINDOW_PART::MESSAGE), "message_0", kMessageAt, kWindowPartDepth);
  engine::GameObject* back =
      create_sprite(window_part_name(WINDOW_PART::BACK), "button_back", {0, kBackButtonY}, kWindowPartDepth);
  centering_sprite(back);
  Pame_Lib::AddWidgetCollider(back);
  message_window[WINDOW_PART::BACK] = back;
  show_window(false);
}

// ------------------------------------------------------------------------------------ news

void pame_title::produce_news() {
  pame_equipment::check_weapon_open();
  pame_events::check_event_open();
  PlayerData* data = PlayerData::GetInstance();
  if (!data) return;
  const int total = data->Get(Key::TOTAL_EXP);
  // The tests build on each other: 2500 records nothing, 2501 the first stage, 5001 the first two,
  // 10001 all three. They pass again on later visits, and collect_news drops what was already
  // announced.
  if (total <= kStage9Exp) return;
  PlayerData::set_title_message(PlayerData::OPEN_STAGE_0);
  if (total < kStage10Exp) return;
  PlayerData::set_title_message(PlayerData::OPEN_STAGE_1);
  if (total <= kStage11Exp) return;
  PlayerData::set_title_message(PlayerData::OPEN_STAGE_2);
}

void pame_title::collect_news() {
  // Cleared before the data is looked up, so that without player data the count is 0 and update
  // goes straight to the menu.
  message_seq = MESSAGE_SEQ::OPEN;
  wakeup_window_flg = false;
  open_event_flg = 0;
  open_event_cnt = 0;
  PlayerData* data = PlayerData::GetInstance();
  if (!data) return;
  const int pending = data->Get(Key::OPEN_EVENT_DATA);
  const int finished = data->Get(Key::OPEN_EVENT_DATA_FINISHED);
  // With pending 0110 and finished 0010, only 0100 is fresh: one window, and finished becomes
  // 0110.
  const int fresh = pending & ~finished;
  open_event_flg = fresh;
  // Bits above the news range are dropped without a window.
  open_event_cnt = std::popcount(static_cast<unsigned>(fresh & kNewsMask));
  // With nothing pending the file would be written unchanged: a visit of the title leaves it be.
  if (pending == 0) return;
  // News is marked finished and saved before its window appears, so an item is announced once even
  // if the screen is left early.
  data->Set(Key::OPEN_EVENT_DATA_FINISHED, finished | (fresh & kNewsMask));
  data->Set(Key::OPEN_EVENT_DATA, 0);
  data->Save();
}

// Low bits stand for weapons and go through the equipment screen's index: weapon 3 shows picture
// 2. Higher bits are already picture numbers.
int pame_title::message_picture(int bit) {
  if (bit > pame_equipment::WEAPON_MAX - 1) return bit;
  const int weapon = pame_equipment::change_weapon_index(bit);
  return weapon == 0 ? kFirstWeaponPicture : weapon - 1;
}

// ------------------------------------------------------------------------------------ each frame

void pame_title::update() {
  if (open_event_cnt > 0) {
    message_window_seq();
    return;
  }
  blink();
  // Taps are ignored while the delay runs, though the blink goes on.
  if (delay > 0) {
    --delay;
    return;
  }
  if (wakeup_window_flg)
    message_window_check();
  else
    menu_check();
}

// Alpha climbs from 0 to 1 over BLINK_HALF frames and falls back over the next. With a half of 30,
// frames 15 and 45 both give 0.5, and the timer returns to 0 after frame 60.
void pame_title::blink() {
  const float t = static_cast<float>(brink_timer);
  const float half = static_cast<float>(BLINK_HALF);
  SetAlpha(button[MENU::START], brink_timer <= BLINK_HALF ? t / half : 1.0f - (t - half) / half);
  if (++brink_timer > 2 * BLINK_HALF) brink_timer = 0;
}

// The ray is cast only on the frame the button goes down, and the result string is read only after
// a hit. Empty means nothing was tapped.
std::string pame_title::pressed_name() {
  if (!engine::Input::GetMouseButtonDown(0) || !Pame_Lib::HitRayAndObject(CAMERA_NAME)) return {};
  return Pame_Lib::m_result_string;
}

void pame_title::menu_check() {
  const std::string name = pressed_name();
  if (name.empty()) return;
  engine::Debug::Log("result_str " + name);
  for (int i = 0; i < MENU::MAX; ++i) {
    if (name != button_name(i)) continue;
    select_button = i;
    exit_flg = true;
    return;
  }
}

void pame_title::message_window_seq() {
  switch (message_seq) {
    case MESSAGE_SEQ::OPEN: {
      Pame_Lib::sprite_BoxCollider_Active(PANEL_NAME, false);
      const int pending = open_event_flg & kNewsMask;
      if (pending == 0) {
        // Nothing left to show after all: the menu comes back.
        open_event_cnt = 0;
        Pame_Lib::sprite_BoxCollider_Active(PANEL_NAME, true);
        return;
      }
      // The lowest bit goes first: 10100 shows bit 2 and leaves 10000. The zero check above must
      // stay ahead of this, as a count of 32 would make the shift undefined.
      const int bit = std::countr_zero(static_cast<unsigned>(pending));
      open_event_flg &= ~(1 << bit);
      message_window_wakeup(message_picture(bit));
      message_seq = MESSAGE_SEQ::SHOWN;
      wakeup_window_flg = true;
      break;
    }
    case MESSAGE_SEQ::SHOWN:
      if (wakeup_window_flg) message_window_check();
      // Tested after the check, so the frame that closes the window also moves on to CLOSING.
      if (!wakeup_window_flg) message_seq = MESSAGE_SEQ::CLOSING;
      break;
    case MESSAGE_SEQ::CLOSING:
      // A delay of 5 holds here for four frames and passes on the fifth, then the next news opens
      // or the menu returns.
      if (--delay > 0) break;
      if (--open_event_cnt == 0) Pame_Lib::sprite_BoxCollider_Active(PANEL_NAME, true);
      message_seq = MESSAGE_SEQ::OPEN;
      break;
    default:
      message_seq = MESSAGE_SEQ::OPEN;
      break;
  }
}

void pame_title::message_window_wakeup(int no) {
  message_no = no;
  show_window(true);
  SetPicture(message_window[WINDOW_PART::MESSAGE], "message_" + std::to_string(no));
  MySound::Play(MySound::SE_SELECT, MySound::ONCE);
}

// Only the back button closes the window; taps elsewhere are ignored. The delay set here is
// counted down by CLOSING during news.
void pame_title::message_window_check() {
  if (pressed_name() != window_part_name(WINDOW_PART::BACK)) return;
  show_window(false);
  Pame_Lib::sprite_BoxCollider_Active(PANEL_NAME, true);
  wakeup_window_flg = false;
  delay = WINDOW_CLOSE_DELAY;
}

void pame_title::show_window(bool flg) { ShowAll(message_window, flg); }

// Index 0 is a real button, so select_button means a choice only while exit_flg is set.
void pame_title::reset_result() {
  exit_flg = false;
  select_button = 0;
}

// Changes both arguments in place. With the values init sets and a width of 640, x -220 becomes
// 100, y is unchanged and the scale is halved.
void pame_title::Screen_Touch_Ajust(engine::Vector2& pos, engine::Vector2& scale) {
  pos.x = pos.x * SCREEN_SCALE + static_cast<float>(engine::Screen::width()) / 2;
  pos.y = (pos.y - TOUCH_OFFSET_POS) * SCREEN_SCALE;
  scale = scale * SCREEN_SCALE / 2.0f;
}

// The scale and offset return to their starting 1.3 and 30, not to the 1 and 0 that init sets.
// Saved player data is not touched.
void pame_title::Reset() {
  SCREEN_SCALE = 1.3f;
  TOUCH_OFFSET_POS = 30.0f;
  m_atlas.reset();
  pame = Pame_Lib();
  title_spr.Reset();
  corp_spr.Reset();
  for (SpriteRef& ref : button) ref.Reset();
  for (SpriteRef& ref : message_window) ref.Reset();
  exit_flg = false;
  select_button = 0;
  brink_timer = 0;
  delay = 0;
  open_event_flg = 0;
  open_event_cnt = 0;
  message_seq = MESSAGE_SEQ::OPEN;
  wakeup_window_flg = false;
  message_no = 0;
}

}  // namespace game
