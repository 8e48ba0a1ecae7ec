/*
 * Shows the player's saved records on a scrolling page, one level at a time, by swapping the
 * pictures of sprites created once. init loads the atlas, builds the fixed header and the page,
 * and draws the user number and the first level's values. Each frame update reads the pointer,
 * lets drag_scroll move the page and then looks for a tap on the back or page buttons. turn_page
 * changes val_level, redraws through set_level and set_score, and starts a sideways slide that
 * drag_scroll carries to its end. Leaving is merely signalled, through config_return_title.
 */
#include "game/screens/pame_status.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UIPanel.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/screens/AdUtilityScript.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/ScreenSprites.h"
#include "game/screens/pame_equipment.h"

namespace game {
namespace {

using hud::SetPicture;
using Key = PlayerData::DATA_KEY;
using POS = Pame_Lib::POS;
using SCORE = pame_status::SCORE;

// Distance between the left edges of neighbouring digits.
constexpr float kDigitPitch = 24;
// The largest values the fields can show: six places for the user number, two each for loop and
// stage, four for the times row.
constexpr int kUserNumberMax = 999999;
constexpr int kTwoDigitsMax = 99;
constexpr int kTimesMax = 9999;
// The minutes slot is capped at this by the stage result; a damaged one is held to it too, so
// the hours fit their four places.
constexpr int kMinutesMax = 599999;
// An event counts for a level only when its word has this bit as well as the level's own bit, 1 <<
// level.
constexpr int kEventOpenBit = 32;

// The page's rows: the label, its top-left corner, and where its value starts.
struct Row {
  const char* plate;
  engine::Vector2 at;
};
constexpr Row kLevelRow{"level_plate", {-156, 206}};
constexpr Row kStageRow{"plate_stage", {-154, 146}};
constexpr Row kHighScoreRow{"plate_hiscore", {-208, 106}};
constexpr Row kEventRow{"plate_events", {-176, 66}};
constexpr Row kHoursRow{"plate_hours", {-165, 26}};
constexpr Row kTimesRow{"plate_times", {-146, -14}};
constexpr Row kEnemysRow{"plate_enemys", {-189, -54}};
constexpr Row kWeaponsRow{"plate_weapons", {-189, -94}};
// Left edge of the value column; place i of a digit row starts at -20 + 24 * i.
constexpr float kValueX = -20;

// The stage row: loop mark, two digits, stage mark, two digits.
constexpr float kStageX[] = {-20, 40, 64, 110, 180, 204};
// The hours row: four digits, the hour mark, two digits, the minute mark.
constexpr const char* kHourMark = "num_hour";
constexpr const char* kMinuteMark = "num_min";

constexpr float kWeaponNameX = -109;
constexpr float kWeaponLevelX = 90;
// Top edge of the first weapon row; row 2 starts at -130 - 2 * 36 = -202.
constexpr float kWeaponTop = -130;
constexpr float kWeaponPitch = 36;

// True just in the frame the press begins, while Held stays true until release. drag_scroll needs
// the difference to tell a new press from a finger that is still down.
bool Pressed() { return engine::Input::GetMouseButtonDown(0); }
bool Held() { return engine::Input::GetMouseButton(0); }

// A saved value held to what its field shows, from 0 up.
int Field(int value, int max) { return std::clamp(value, 0, max); }

}  // namespace

// ------------------------------------------------------------------------------------ sprites

engine::GameObject* pame_status::create_sprite(const std::string& name, const std::string& spr_name,
                                               engine::Vector2 pos) {
  // Parented to the fixed panel rather than to scroll_panel, which is the one place_page moves.
  return ScreenSprites::MakeAtCorner(name, spr_name, 0, m_atlas, engine::GameObject::Find(PANEL_NAME), pos);
}

engine::GameObject* pame_status::create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                      engine::Vector2 pos) {
  engine::GameObject* obj = ScreenSprites::MakeAtCorner(name, spr_name, 0, m_atlas, scroll_panel.Get(), pos);
  // A negative layer number, as for a name that is not a layer, becomes layer 0 so that the object
  // gets a usable index.
  obj->layer = std::max(engine::LayerMask::NameToLayer("SCROLL_GUI"), 0);
  return obj;
}

// Places a sprite relative to the screen corner that type names, unlike the two functions above,
// which use panel coordinates. The object is returned even when Pame_Lib gives no sprite for it.
engine::GameObject* pame_status::pame_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                             int type) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  if (engine::UISprite* sprite = pame.create_sprite(obj, name, spr_name, {pos.x, pos.y, 0}, 0, type))
    sprite->setAtlas(m_atlas);
  return obj;
}

// Used both to name the buttons and to recognise a hit in update, so the two cannot drift apart.
std::string pame_status::page_button_name(int index) { return "page_button_spr" + std::to_string(index); }

// ------------------------------------------------------------------------------------ building

void pame_status::init() {
  pame = Pame_Lib();
  pame.init(ATLAS_PATH);
  scroll_offset_y = 0;
  SCROLL_LIMIT_TOP = 0;
  SCROLL_LIMIT_BOTTOM = 580;
  SCREEN_SCALE = AdUtilityScript::GetScreenScale();
  // The records' words are the same for every player: no English material.
  m_atlas.reset();
  // The sprites get a copy, so changes to it do not reach the shared resource. m_atlas was emptied
  // just before, so a failed load leaves it empty rather than holding an earlier atlas.
  if (auto shared = engine::Resources::Load<engine::UIAtlas>(ATLAS_PATH))
    m_atlas = std::make_shared<engine::UIAtlas>(*shared);
  std::ostringstream top;
  top << static_cast<float>(engine::Screen::height()) * 0.5f;
  engine::Debug::Log("offset_top=" + top.str());

  // Has to be found before create_layout, which hangs the page's sprites under it.
  scroll_panel = engine::GameObject::Find(SCROLL_PANEL_NAME);
  if (!scroll_panel)
    engine::Debug::LogError(std::string("pame_status: no \"") + SCROLL_PANEL_NAME +
                            "\" in this scene; the page is not shown");
  val_level = 0;
  // set_username and set_level draw into the sprites made here, so they must come after it.
  create_layout();
  set_username();

  scroll_offset_x = 0;
  drag_flg = flick_flg = page_update_flg = false;
  // Puts the page at its start position with its clip window; the vertical offset must already be
  // 0.
  drag_scroll(1);
  // Draws the level in val_level, which was set to 0 above.
  set_level(0);
  config_return_title = false;
}

void pame_status::create_layout() {
  title_spr = pame_sprite("title_spr", "title", {0, 0}, POS::TL);
  back_button_spr = pame_sprite("back_button_spr", "back_button", {0, 0}, POS::TR);
  Pame_Lib::AddWidgetCollider(back_button_spr.Get());

  username_spr = create_sprite("username_plane", "username_plane", {-150, 320});
  // The zeros are placeholders until set_username draws the number.
  for (int i = 0; i < USER_DIGIT_MAX; ++i)
    username_num_spr[static_cast<size_t>(i)] =
        create_sprite("exp_spr_" + std::to_string(i), "username_0", {70 + kDigitPitch * static_cast<float>(i), 320});
  // The EXP plates carry the back button's name, but no collider: a tap never finds them.
  plate_spr[0] = create_sprite("back_button_spr", "plate_exp", {-124, 293});
  for (int i = 0; i < DIGIT_MAX; ++i)
    exp_spr[static_cast<size_t>(i)] =
        create_sprite("exp_spr_" + std::to_string(i), "num_0", {-20 + kDigitPitch * static_cast<float>(i), 293});
  plate_spr[1] = create_sprite("back_button_spr", "plate_total_exp", {-220, 266});
  for (int i = 0; i < DIGIT_MAX; ++i)
    total_exp_spr[static_cast<size_t>(i)] =
        create_sprite("total_exp_spr_" + std::to_string(i), "num_0", {-20 + kDigitPitch * static_cast<float>(i), 266});

  create_page();
  create_weapon_rows();

  // Index 0 turns back and index 1 forward; update relies on this order. The colliders added below
  // are what make the buttons tappable.
  page_button_spr[0] = pame_sprite(page_button_name(0), "button_prev", {0, 80}, POS::BL);
  page_button_spr[1] = pame_sprite(page_button_name(1), "button_next", {0, 80}, POS::BR);
  for (const SpriteRef& button : page_button_spr) Pame_Lib::AddWidgetCollider(button.Get());
}

// Builds the part that scrolls. plate_spr slots 0 and 1 belong to the header, so the rows here use
// 2 to 9. Digits start as zeros; set_level draws the real values.
void pame_status::create_page() {
  // A row of digits from the value column on, one place each kDigitPitch.
  const auto digits = [](std::span<SpriteRef> sprites, const std::string& name, float y) {
    for (size_t i = 0; i < sprites.size(); ++i)
      sprites[i] =
          create_scroll_sprite(name + std::to_string(i), "num_0", {kValueX + kDigitPitch * static_cast<float>(i), y});
  };
  plate_spr[2] = create_scroll_sprite("plate_spr2", kLevelRow.plate, kLevelRow.at);
  level_spr = create_scroll_sprite("level_spr", "level_0", {kValueX, kLevelRow.at.y});

  plate_spr[3] = create_scroll_sprite("plate_spr3", kStageRow.plate, kStageRow.at);
  // Slots 0 and 3 are marks, 1 and 2 the loop, 4 and 5 the stage. set_score addresses the digits
  // by these positions.
  const char* stagePictures[] = {"num_loop", "num_0", "num_0", "num_stage", "num_0", "num_0"};
  for (size_t i = 0; i < stage_spr.size(); ++i)
    stage_spr[i] = create_scroll_sprite("stage_spr0", stagePictures[i], {kStageX[i], kStageRow.at.y});

  plate_spr[4] = create_scroll_sprite("plate_spr4", kHighScoreRow.plate, kHighScoreRow.at);
  digits(high_score_spr, "high_score_spr", kHighScoreRow.at.y);

  plate_spr[5] = create_scroll_sprite("plate_spr5", kEventRow.plate, kEventRow.at);
  // Three digits, then the percent sign in the fourth place, whose left edge is -20 + 3 * 24 = 52.
  digits(std::span(event_ratio_spr).first(3), "event_ratio_spr", kEventRow.at.y);
  event_ratio_spr[3] =
      create_scroll_sprite("event_ratio_spr3", "num_percent", {kValueX + kDigitPitch * 3, kEventRow.at.y});

  plate_spr[6] = create_scroll_sprite("plate_spr6", kHoursRow.plate, kHoursRow.at);
  // All places are first made as digits, then two become marks: 0 to 3 are the hours, 4 the hour
  // mark, 5 and 6 the minutes, 7 the minute mark.
  digits(hours_spr, "hours_spr", kHoursRow.at.y);
  SetPicture(hours_spr[4], kHourMark);
  SetPicture(hours_spr[7], kMinuteMark);
  for (size_t i : {size_t{4}, size_t{7}})
    if (engine::GameObject* mark = hours_spr[i].Get()) {
      // The marks are not digit-sized: the top-left corner stays where the digit's was.
      const engine::Vector2 size = ScreenSprites::PictureSize(m_atlas.get(), i == 4 ? kHourMark : kMinuteMark);
      mark->transform().setLocalScale({size.x, size.y, 0});
      mark->transform().setLocalPosition(
          {kValueX + kDigitPitch * static_cast<float>(i) + size.x / 2, kHoursRow.at.y - size.y / 2, 0});
    }

  plate_spr[7] = create_scroll_sprite("plate_spr7", kTimesRow.plate, kTimesRow.at);
  digits(times_spr, "times_spr", kTimesRow.at.y);

  plate_spr[8] = create_scroll_sprite("plate_spr8", kEnemysRow.plate, kEnemysRow.at);
  // Restricted to the first DIGIT_MAX places, the same range set_score draws.
  digits(std::span(enemys_spr).first(DIGIT_MAX), "enemys_spr", kEnemysRow.at.y);

  plate_spr[9] = create_scroll_sprite("plate_spr9", kWeaponsRow.plate, kWeaponsRow.at);
}

// Runs once from init. Weapon levels are stored per weapon, not per page, so turning the page
// leaves these rows alone.
void pame_status::create_weapon_rows() {
  PlayerData* data = PlayerData::GetInstance();
  const int open = data->Get(Key::OPEN_WEAPON_KIND);
  for (int row = 0; row < WEAPON_MAX; ++row) {
    const auto k = static_cast<size_t>(row);
    const float y = kWeaponTop - kWeaponPitch * static_cast<float>(row);
    // The list turns a display row into a weapon id. Save data is indexed by the id, the name
    // pictures by the row; mixing them up would show another weapon's state.
    const int id = pame_equipment::WEAPON_LIST[k];
    weapons_spr[k] = {};
    // Row 0 counts as open whatever the bits say. With open = 10 (binary 1010), id 3 is open and
    // id 2 locked. A locked row gets no level sprite, so its second slot stays empty.
    if (row != 0 && ((open >> id) & 1) == 0) {
      weapons_spr[k][0] =
          create_scroll_sprite("weapons_spr" + std::to_string(row), "weapon_name_locked", {kWeaponNameX, y});
      continue;
    }
    // Held to the valid levels, so a damaged save cannot ask for a level picture outside the set.
    const int level = Field(data->Get(Key::SUB_LEVEL_0 + id), pame_equipment::WEAPON_LEVEL_MAX - 1);
    weapons_spr[k][0] = create_scroll_sprite("enemys_spr[0]", "weapon_name_" + std::to_string(row), {kWeaponNameX, y});
    weapons_spr[k][1] =
        create_scroll_sprite("enemys_spr[1]", "weapon_level_" + std::to_string(level), {kWeaponLevelX, y});
  }
}

// ------------------------------------------------------------------------------------ numbers

int pame_status::parse_user_number(const std::optional<std::string>& text) {
  // A missing or empty entry counts as 0.
  if (!text || text->empty()) return 0;
  long long value = 0;
  for (char c : *text) {
    // One character other than a digit, a sign or space included, makes the whole text count as 0.
    if (c < '0' || c > '9') return 0;
    // Capped at one above the maximum after every digit, so a text of any length cannot overflow.
    // "12345678" reaches 123456, then stays at 1000000, and the final limit returns 999999.
    value = std::min<long long>(value * 10 + (c - '0'), kUserNumberMax + 1LL);
  }
  return static_cast<int>(std::min<long long>(value, kUserNumberMax));
}

void pame_status::set_username() {
  const std::optional<std::string> stored = PlayerData::GetInstance()->GetUser(PlayerData::USER_DATA_KEY::USER_NAME);
  const int number = parse_user_number(stored);
  // Tells a real zero from unreadable text, as both parse to 0: "000" passes quietly, "12a" is
  // logged.
  if (stored && !stored->empty() && number == 0 && stored->find_first_not_of('0') != std::string::npos)
    engine::Debug::LogWarning("pame_status: the stored user number is not a decimal number; showing 000000");
  Pame_Lib::draw_digits("username_", number, USER_DIGIT_MAX, username_num_spr);
}

// The argument is not read; the page drawn is the one in val_level, so callers set that first.
// Values go into the val_ members before set_score is called, because some of its cases read them
// from there.
void pame_status::set_level(int /*level*/) {
  PlayerData* data = PlayerData::GetInstance();
  // Added to the first key of each per-level block, so it must stay below LEVEL_MAX or it would
  // read another record's slot. EXP and total EXP have no such offset and are the same on every
  // page.
  const int l = Field(val_level, LEVEL_MAX - 1);
  val_exp = data->Get(Key::EXP);
  val_total_exp = data->Get(Key::TOTAL_EXP);
  val_high_score = data->Get(Key::STATUS_0_HISCORE + l);
  // Play time is stored in minutes: 1505 becomes 25 hours and 5 minutes.
  const int minutes = Field(data->Get(Key::STATUS_0_HOURS + l), kMinutesMax);
  val_time_min = minutes % 60;
  val_time_hour = minutes / 60;
  val_times = data->Get(Key::STATUS_0_TIMES + l);
  val_enemys = data->Get(Key::STATUS_0_ENEMIES + l);
  val_stage_loop = data->Get(Key::STATUS_0_LOOP + l);
  val_stage_num = data->Get(Key::STATUS_0_STAGE + l);
  set_score(SCORE::EXP, val_exp);
  set_score(SCORE::TOTAL_EXP, val_total_exp);
  set_score(SCORE::LEVEL, l);

  val_event = 0;
  for (int event = 0; event < EVENT_MAX; ++event) {
    const int word = data->Get(Key::EVENT_0 + event);
    // For level 1 the word 34 (32 + 2) counts, while 33 (32 + 1) belongs to level 0 alone.
    if ((word & kEventOpenBit) != 0 && (word & (1 << l)) != 0) ++val_event;
  }
  engine::Debug::Log("val_event " + std::to_string(val_event));

  // The 0 is a filler: STAGE and HOURS show two numbers each, so set_score takes them from the
  // val_ members.
  set_score(SCORE::STAGE, 0);
  set_score(SCORE::HIGH_SCORE, val_high_score);
  set_score(SCORE::EVENT, val_event);
  set_score(SCORE::HOURS, 0);
  set_score(SCORE::TIMES, val_times);
  set_score(SCORE::ENEMYS, val_enemys);
}

void pame_status::set_score(int type, int score) {
  // Every value is held to its field, so no place asks for a digit picture the atlas lacks.
  score = std::min(score, PlayerData::MAX_VALUE);
  switch (type) {
    case SCORE::EXP:
      Pame_Lib::draw_digits("num_", score, DIGIT_MAX, exp_spr);
      break;
    case SCORE::TOTAL_EXP:
      Pame_Lib::draw_digits("num_", score, DIGIT_MAX, total_exp_spr);
      break;
    case SCORE::LEVEL: {
      const std::string picture = "level_" + std::to_string(Field(score, LEVEL_MAX - 1));
      SetPicture(level_spr, picture);
      const engine::Vector2 size = ScreenSprites::PictureSize(m_atlas.get(), picture);
      // The level pictures can differ in size, so the sprite is rescaled and its centre moved to
      // keep the top-left corner in place.
      if (engine::GameObject* obj = level_spr.Get()) {
        obj->transform().setLocalScale({size.x, size.y, 0});
        obj->transform().setLocalPosition({kValueX + size.x / 2, kLevelRow.at.y - size.y / 2, 0});
      }
      break;
    }
    case SCORE::STAGE:
      // The subspans skip the loop and stage marks, which must keep their own pictures.
      Pame_Lib::draw_digits("num_", Field(val_stage_loop, kTwoDigitsMax), 2, std::span(stage_spr).subspan(1, 2));
      Pame_Lib::draw_digits("num_", Field(val_stage_num, kTwoDigitsMax), 2, std::span(stage_spr).subspan(4, 2));
      break;
    case SCORE::HIGH_SCORE:
      Pame_Lib::draw_digits("num_", score, DIGIT_MAX, high_score_spr);
      break;
    case SCORE::EVENT:
      // The percentage is rounded down, so a third of the events shows 33, and 100 appears only
      // when all are counted.
      Pame_Lib::draw_digits("num_", Field(score, EVENT_MAX) * 100 / EVENT_MAX, 3, std::span(event_ratio_spr).first(3));
      break;
    case SCORE::HOURS:
      // Fits four places because set_level has already limited the minutes: 599999 is 9999 hours
      // and 59 minutes.
      Pame_Lib::draw_digits("num_", val_time_hour, 4, std::span(hours_spr).first(4));
      Pame_Lib::draw_digits("num_", Field(val_time_min, 59), 2, std::span(hours_spr).subspan(5, 2));
      break;
    case SCORE::TIMES:
      Pame_Lib::draw_digits("num_", Field(score, kTimesMax), 4, times_spr);
      break;
    case SCORE::ENEMYS:
      Pame_Lib::draw_digits("num_", score, DIGIT_MAX, std::span(enemys_spr).first(DIGIT_MAX));
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------------------------------ each frame

void pame_status::update() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  // Measured from the middle of the screen. drag_scroll uses just the differences between frames,
  // so the origin does not affect scrolling.
  touch_pos = {pointer.x, pointer.y - static_cast<float>(engine::Screen::height() / 2), 0};
  // Runs before the tap test because it clears page_update_flg on a new press; the same frame's
  // hit can then turn the page.
  drag_scroll(0);
  // While the finger is held the test runs each frame; page_update_flg keeps it to one page a press.
  if (!Held() && !Pressed()) return;
  if (!Pame_Lib::HitRayAndObject(CAMERA_NAME)) return;
  const std::string& hit = Pame_Lib::m_result_string;
  if (hit == "back_button_spr") {
    // Only raises the flag; the page itself does not change the screen.
    config_return_title = true;
    return;
  }
  if (page_update_flg) return;
  if (hit == page_button_name(0)) turn_page(-1);
  if (hit == page_button_name(1)) turn_page(+1);
}

void pame_status::turn_page(int step) {
  page_update_flg = true;
  MySound::Play(MySound::SE_SELECT, MySound::ONCE);
  // Adding LEVEL_MAX keeps the sum from going negative: one step back from level 0 gives the last
  // level, one step on from the last gives 0.
  val_level = (val_level + step + LEVEL_MAX) % LEVEL_MAX;
  // The sprites are reused, so the new level's values are drawn before the page is moved aside to
  // slide in.
  set_level(val_level);
  const engine::GameObject* root = engine::GameObject::Find("UI Root (2D)");
  scroll_offset_x = (step < 0 ? PREV_PAGE_START : NEXT_PAGE_START) * ScreenSprites::ScreenWidth(root);
  // Makes drag_scroll ignore the finger until the slide has ended.
  page_change_flg = true;
}

// A missing scroll panel makes this do nothing, so the rest of the frame still works. Without
// clip, the clip window from the last vertical move is kept, which holds for a slide as it changes
// x alone.
void pame_status::place_page(float x, bool clip) {
  engine::GameObject* page = scroll_panel.Get();
  if (!page) return;
  page->transform().setLocalPosition({x, scroll_offset_y, 0});
  if (!clip) return;
  // The clip window is in the panel's own coordinates, so it moves against the page to stay still
  // on screen: with the page 120 up, its centre is at -120.
  if (auto* panel = page->GetComponent<engine::UIPanel>())
    panel->clipRange = {0, -scroll_offset_y, 0, SCROLL_WINDOW_RECT_HEIGHT};
}

// With update 1 it resets the page's position and ends a slide; with any other value it does one
// frame of sliding or dragging.
void pame_status::drag_scroll(int update) {
  if (update == 1) {
    place_page(0, true);
    page_change_flg = false;
    return;
  }
  // Also runs while nothing is touched: the sideways offset shrinks by a constant factor each
  // frame, and the slide counts as over once it is less than one unit.
  if (!Held() || page_change_flg) {
    drag_flg = flick_flg = false;
    scroll_offset_x *= PAGE_SLIDE_KEEP;
    if (std::abs(scroll_offset_x) < 1.0f) page_change_flg = false;
    place_page(scroll_offset_x, false);
    return;
  }
  // The first frame of a drag just records where the finger is; measuring from an older position
  // would make the page jump.
  if (!drag_flg) {
    drag_flg = true;
    drag_pos_y = drag_start_pos = touch_pos.y;
  } else {
    // The page follows the finger: at 570, a move of 30 up stops at the limit of 580. The finger's
    // position is recorded even then, so moving back down scrolls at once.
    scroll_offset_y = std::clamp(scroll_offset_y + touch_pos.y - drag_pos_y, SCROLL_LIMIT_TOP, SCROLL_LIMIT_BOTTOM);
    drag_pos_y = touch_pos.y;
  }
  place_page(scroll_offset_x, true);
  // Each press may turn one page.
  if (Pressed() && !flick_flg) {
    // A press made during a slide does not get here, because the branch above returns first; it
    // therefore cannot turn another page. flick_flg is cleared on release.
    flick_flg = true;
    page_update_flg = false;
  }
}

// ------------------------------------------------------------------------------------ reset

void pame_status::Reset() {
  // Returns the static state to its starting values. Sprite references are dropped, but the scene
  // objects are not destroyed here.
  SCROLL_LIMIT_TOP = 0.0f;
  SCROLL_LIMIT_BOTTOM = 580.0f;
  SCREEN_SCALE = 1.0f;
  pame = Pame_Lib();
  m_atlas.reset();
  val_level = val_exp = val_total_exp = val_stage_loop = val_stage_num = 0;
  val_high_score = val_event = val_time_hour = val_time_min = val_times = val_enemys = 0;
  config_return_title = page_update_flg = page_change_flg = drag_flg = flick_flg = false;
  drag_pos_y = drag_start_pos = scroll_offset_y = scroll_offset_x = 0.0f;
  touch_pos = {0, 0, 0};
  title_spr = back_button_spr = username_spr = level_spr = scroll_panel = nullptr;
  username_num_spr = {};
  plate_spr = {};
  exp_spr = total_exp_spr = high_score_spr = {};
  stage_spr = {};
  event_ratio_spr = times_spr = {};
  hours_spr = enemys_spr = {};
  weapons_spr = {};
  page_button_spr = {};
}

}  // namespace game
