/*
 * Builds the stage result screen from atlas sprites and runs it as a frame-driven state machine
 * whose state lives in static members. init reads the figures, creates the tally, buttons and
 * dialog, and parks the panel off screen. update then calls the step that seq names, and the steps
 * change seq themselves: slide in, count up, a dialog for each weapon bit, buttons, slide out,
 * after which exit_result reports true. All steps share delay: while it is above zero, update just
 * counts it down. init has to run before update, because the steps work on the panel and sprites
 * it stores.
 */
#include "game/screens/pame_result.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Light.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/online/GameCenterManagerAndroid.h"
#include "game/online/PostMessage.h"
#include "game/online/VexoFacebookMan.h"
#include "game/online/VexoTwitterMan.h"
#include "game/screens/HudSpriteOps.h"
#include "game/screens/PAMEUtilScalableUIRoot.h"
#include "game/screens/ScreenSprites.h"
#include "game/screens/pame_equipment.h"

namespace game {
namespace {

using hud::SetPicture;
using hud::Show;
using hud::ShowAll;

// read_values adds up the lives of ships 0 to 2 for the shield bonus.
constexpr int kShips = 3;
// Shield bonus per life point, VERY_EASY .. VERY_HARD.
constexpr int kBonusPerLife[] = {30, 50, 100, 150, 200};

// The stage line: plate, digits and clear plate, moved left when the stage has two digits.
constexpr float kStageLineY = 310;
// The Dx values are added to the plate's left edge. With two digits the line starts 18 units
// further left, and the clear plate moves 27 units away from the plate (214 - 187), exactly the
// step between the two digits (171 - 144).
constexpr float kStagePlateX = -152;
constexpr float kStagePlateTwoDigitsX = -170;
constexpr float kStageTensDx = 144;
constexpr float kStageUnitsDx = 171;
constexpr float kClearPlateDx = 187;
constexpr float kClearPlateTwoDigitsDx = 214;

// One line of the tally. platePos is the plate's top-left corner and digitY the top edge of its
// digits, 28 below the plate's top in all four rows. The digits' x is shared, so it is not stored
// here.
struct TallyRow {
  const char* plate;
  engine::Vector2 platePos;
  const char* digitName;
  float digitY;
};
// Score, EXP, shield bonus, total.
constexpr TallyRow kTallyRows[] = {
    {"plate_score", {-64, 263}, "score_spr", 235},
    {"plate_exp", {-33, 188}, "exp_spr", 160},
    {"plate_shield_bonus", {-123, 113}, "bonus_spr", 85},
    {"plate_total", {-114, 38}, "total_spr", 10},
};
// Left edge of the first digit; place j starts at -98 + 27 * j, so the seventh starts at 64.
constexpr float kDigitX = -98;
constexpr float kDigitStep = 27;
// The digit's value is appended to the prefix, so the stage number 7 asks the atlas for
// "score_stg_7".
constexpr const char* kDigitPrefix = "score_";
constexpr const char* kStageDigitPrefix = "score_stg_";

// Only the y takes effect, since create_buttons centres the button after creating it.
constexpr engine::Vector2 kNextButtonPos{-24, -197};

// The base is centred on y 0 and 200 high, so it reaches from -100 to 100; the two guides at plus
// and minus 100 lie on its edges.
constexpr float kDialogHeight = 200;
constexpr float kDialogGuideY = 100;
constexpr float kDialogPictureY = 60;
// The tally and the buttons use depth 0, so the dialog's base lies in front of them and its parts
// in front of the base.
constexpr int kDialogBaseDepth = 5;
constexpr int kDialogDepth = 6;
// The pictures of DIALOG, by value; CLEAR has none.
constexpr const char* kDialogPictures[] = {"", "twitter_success", "twitter_failed", "facebook_success",
                                           "facebook_failed"};
// Followed by the weapon's row in the equipment list, not by its id.
constexpr const char* kWeaponMessagePrefix = "mess_weapon_";

constexpr float kSlideInRatio = 0.75f;
constexpr float kSlideInDone = 0.1f;
// From 0 the offset passes 1000 on the 17th step, at 1020.
constexpr float kSlideOutStep = 60;
// Frames a count-up takes when the total allows it.
constexpr int kCountUpFrames = 60;
// Frames without input after a dialog's back button, and between two weapon dialogs.
constexpr int kDialogCloseDelay = 60;
constexpr int kNextDialogDelay = 10;
constexpr int kCatalogueDelay = 60;
// Frames before a share's answer is looked at.
constexpr int kShareDelay = 60;
constexpr float kShareButtonOffAlpha = 0.25f;

constexpr float kDimmedLight = 0.2f;

}  // namespace

// ------------------------------------------------------------------------------------ sprites

engine::Vector2 pame_result::PictureSize(const std::string& spr_name) {
  return ScreenSprites::PictureSize(m_atlas.get(), spr_name);
}

float pame_result::ScreenWidth() {
  return ScreenSprites::ScreenWidth(engine::GameObject::FindIncludingInactive(EquipUiNames::kRoot));
}

// Both create functions come through here, so load_atlas must have run before any sprite is made.
engine::GameObject* pame_result::make_sprite(const std::string& name, const std::string& spr_name, int depth,
                                             engine::GameObject* parent) {
  return ScreenSprites::Make(name, spr_name, depth, m_atlas, parent);
}

// The title gets a parent of its own, so place_panel does not move it with the rest; that is why
// init and the slide steps show and hide it separately.
engine::GameObject* pame_result::create_sprite(const std::string& name, const std::string& spr_name,
                                               engine::Vector2 pos, int depth) {
  // By whole paths: the HUD's tree has anchors and panels of the same names.
  engine::GameObject* parent =
      name == "title_spr" ? engine::GameObject::Find(EquipUiNames::kTitlePanelPath) : Panel_Object.Get();
  engine::GameObject* obj = make_sprite(name, spr_name, depth, parent);
  const engine::Vector2 size = PictureSize(spr_name);
  // Positions are sprite centres with y upwards, so the corner is shifted by half the size: a 100
  // x 40 picture at (-64, 263) gets its centre at (-14, 243).
  obj->transform().setLocalPosition({pos.x + size.x / 2, pos.y - size.y / 2, 0});
  return obj;
}

// Unlike in create_sprite, pos.y is the sprite's centre here, and pos.x is ignored because the
// sprite spans the whole width around x 0.
engine::GameObject* pame_result::create_sprite_ajust_screen(const std::string& name, const std::string& spr_name,
                                                            engine::Vector2 pos, int depth) {
  engine::GameObject* obj = make_sprite(name, spr_name, depth, Panel_Object.Get());
  obj->transform().setLocalScale({ScreenWidth(), PictureSize(spr_name).y, 0});
  obj->transform().setLocalPosition({0, pos.y, 0});
  return obj;
}

// Must follow create_sprite, which sets the x this replaces; y and z are kept.
void pame_result::centering_sprite(engine::GameObject* obj) {
  if (!obj) return;
  engine::Vector3 p = obj->transform().localPosition();
  p.x = 0;
  obj->transform().setLocalPosition(p);
}

// Applies offset_screen_x to the panel. Changing the offset alone moves nothing until this is
// called.
void pame_result::place_panel() {
  if (engine::GameObject* panel = Panel_Object.Get())
    panel->transform().setLocalPosition({offset_screen_x, SCREEN_OFFSET_Y, 0});
}

void pame_result::draw_tally(const std::array<SpriteRef, DIGIT_MAX>& digits, int value) {
  // A total can pass seven digits (a full score plus the bonus): the places show at most 9999999.
  Pame_Lib::draw_digits(kDigitPrefix, value, DIGIT_MAX, digits);
}

// ------------------------------------------------------------------------------------ building

int pame_result::bonus_per_life(int level) {
  // An unknown level earns no bonus instead of reading outside the table.
  if (level < 0 || level >= static_cast<int>(std::size(kBonusPerLife))) return 0;
  return kBonusPerLife[level];
}

// clear_hud_panel has to come first: it activates the equipment UI, and the plain Find below is
// not the lookup that includes inactive objects.
void pame_result::init(bool flg) {
  clear_hud_panel();

  pame = Pame_Lib();
  pame.init(ATLAS_PATH);
  pame.set_root(EquipUiNames::kRoot);
  game_clear_flg = flg;
  Panel_Object = engine::GameObject::Find(EquipUiNames::kEquipPanelPath);
  if (!Panel_Object)
    engine::Debug::LogError(std::string("pame_result: no panel \"") + EquipUiNames::kEquipPanelPath +
                            "\"; the result draws at the world root");
  place_panel();
  // Needed before any create call, because sprite positions are worked out from picture sizes in
  // the atlas.
  load_atlas();
  exit_flg = false;

  // create_tally lays out the stage line from val_stage_no, so the values must be read before it
  // runs.
  read_values();
  create_tally();
  create_buttons();
  draw_tally(score_spr, val_score);
  draw_tally(exp_spr, val_exp);
  draw_tally(bonus_spr, val_bonus);
  // The total starts at zero and is raised by step_count_up once the panel has slid in.
  draw_tally(total_spr, 0);
  delay = 0;
  seq = SEQ::SLIDE_IN;

  create_dialog();
  dim_light();

  // With everything built, the panel is parked 1000 units to the side and the title hidden;
  // step_slide_in brings both back.
  offset_screen_x = OFFSET_SCREEN_OUT;
  Show(title_spr, false);
  place_panel();
}

void pame_result::clear_hud_panel() {
  // By the whole path: the equipment tree has a centre panel of the same name.
  if (engine::GameObject* hud = engine::GameObject::Find(HUD_PANEL_PATH)) {
    // The children are collected first, so that destroying them cannot disturb the child list
    // while it is being walked.
    std::vector<SpriteRef> children;
    for (engine::Transform* child : hud->transform().children()) children.emplace_back(&child->gameObject());
    for (const SpriteRef& child : children) engine::Destroy(child.Get());
  }
  // Both lookups include inactive objects, since the tree may be switched off until this call
  // activates its scalable root.
  engine::GameObject* root = engine::GameObject::FindIncludingInactive(EquipUiNames::kRoot);
  auto* scaler = root ? root->GetComponentInChildren<PAMEUtilScalableUIRoot>(true) : nullptr;
  if (scaler)
    scaler->gameObject().SetActive(true);
  else
    engine::Debug::LogError(std::string("pame_result: no \"") + EquipUiNames::kRoot +
                            "\" with its scalable root to show");
}

void pame_result::load_atlas() { m_atlas = ScreenSprites::LoadAtlas(ATLAS_PATH, ATLAS_MATERIAL_EN, "pame_result"); }

// val_total is left at 0 because the count-up fills it. Its target is GameManager::GetTotalScore,
// not a sum of the values read here.
void pame_result::read_values() {
  val_stage_no = GameManager::GetStageNumber();
  val_score = GameManager::GetScore();
  val_exp = GameManager::GetExp();
  val_total = 0;
  int lives = 0;
  for (int ship = 0; ship < kShips; ++ship) lives += GameManager::GetPlayerLife(ship);
  // Lives of 3, 2 and 0 at level 1 give 5 * 50 = 250.
  val_bonus = lives * bonus_per_life(GameManager::GetGameLevel());
}

void pame_result::create_tally() {
  const bool twoDigits = val_stage_no >= 10;
  // Held to two digits so that every digit asked for is 0 to 9: stage 120 shows as 99. The layout
  // choice above uses the value before clamping.
  const int stage = std::clamp(val_stage_no, 0, 99);
  // Stage 7 puts the plate at -152 and its digit at -8. Stage 23 puts the plate at -170, the 2 at
  // -26, the 3 at 1 and the clear plate at 44.
  const float x0 = twoDigits ? kStagePlateTwoDigitsX : kStagePlateX;

  title_spr = create_sprite("title_spr", "title", {0, 0}, 0);
  plate_spr[0] = create_sprite("plate_spr_0", "plate_stage", {x0, kStageLineY}, 0);
  stage_no_spr[0] = create_sprite("stage_no_spr_0", kStageDigitPrefix + std::to_string(twoDigits ? stage / 10 : stage),
                                  {x0 + kStageTensDx, kStageLineY}, 0);
  stage_no_spr[1] = create_sprite("stage_no_spr_1", kStageDigitPrefix + std::to_string(stage % 10),
                                  {x0 + kStageUnitsDx, kStageLineY}, 0);
  // The second digit is created even for a one-digit stage, so the array has no empty slot, and is
  // then hidden.
  if (!twoDigits) Show(stage_no_spr[1], false);
  plate_spr[1] = create_sprite("plate_spr1", "plate_clear",
                               {x0 + (twoDigits ? kClearPlateTwoDigitsDx : kClearPlateDx), kStageLineY}, 0);

  // Must stay in the order of kTallyRows: row r fills rows[r] and plate_spr[r + 2], the first two
  // plates being the stage and clear plates.
  std::array<SpriteRef, DIGIT_MAX>* rows[] = {&score_spr, &exp_spr, &bonus_spr, &total_spr};
  for (size_t r = 0; r < std::size(kTallyRows); ++r) {
    const TallyRow& row = kTallyRows[r];
    plate_spr[r + 2] = create_sprite("plate_spr", row.plate, row.platePos, 0);
    for (int j = 0; j < DIGIT_MAX; ++j)
      (*rows[r])[static_cast<size_t>(j)] =
          create_sprite(row.digitName + std::to_string(j), kDigitPrefix + std::string("0"),
                        {kDigitX + kDigitStep * static_cast<float>(j), row.digitY}, 0);
  }

  engine::Debug::Log("val_stage_no " + std::to_string(val_stage_no));
  // A lost stage still creates the stage line but keeps it hidden; score, EXP, bonus and total are
  // shown either way.
  if (!game_clear_flg) {
    Show(plate_spr[0], false);
    Show(plate_spr[1], false);
    ShowAll(stage_no_spr, false);
  }
}

void pame_result::create_buttons() {
  // The button has the same name for both outcomes, since step_buttons recognises it by name; only
  // the picture depends on the outcome.
  engine::GameObject* next =
      create_sprite(NEXT_BUTTON_NAME, game_clear_flg ? "button_nextstage" : "button_title", kNextButtonPos, 0);
  centering_sprite(next);
  Pame_Lib::AddWidgetCollider(next);
  button_spr[BUTTON_TYPE::CREDIT] = next;
  // The sharing, ranking and catalogue buttons are plain objects: nothing to see or tap yet.
  for (int slot = BUTTON_TYPE::TWITTER; slot < BUTTON_TYPE::CREDIT; ++slot) {
    // Slots 0 to 3 become "button_spr0" to "button_spr3", which cannot clash with the next
    // button's "button_spr4".
    engine::GameObject* plain = engine::GameObject::Create("button_spr" + std::to_string(slot));
    if (engine::GameObject* panel = Panel_Object.Get()) plain->transform().SetParent(&panel->transform(), false);
    button_spr[static_cast<size_t>(slot)] = plain;
  }
}

void pame_result::create_dialog() {
  engine::GameObject* base = create_sprite_ajust_screen("dialog_parts_spr[0]", "dialog_base", {0, 0}, kDialogBaseDepth);
  // Replaces the picture's own height, which the create call has just set, with the band's height;
  // the width stays the screen's.
  base->transform().setLocalScale({ScreenWidth(), kDialogHeight, 0});
  dialog_parts_spr[0] = base;
  dialog_parts_spr[1] =
      create_sprite_ajust_screen("dialog_parts_spr[1]", "dialog_guide", {0, -kDialogGuideY}, kDialogDepth);
  dialog_parts_spr[2] =
      create_sprite_ajust_screen("dialog_parts_spr[2]", "dialog_guide", {0, kDialogGuideY}, kDialogDepth);
  // Every dialog's picture is drawn at this one's size.
  engine::GameObject* picture = create_sprite("dialog_parts_spr[3]", kDialogPictures[DIALOG::TWITTER_SUCCESS],
                                              {0, kDialogPictureY}, kDialogDepth);
  centering_sprite(picture);
  dialog_parts_spr[3] = picture;
  engine::GameObject* back = create_sprite(BACK_BUTTON_NAME, "button_back", {0, 0}, kDialogDepth);
  centering_sprite(back);
  Pame_Lib::AddWidgetCollider(back);
  dialog_parts_spr[4] = back;
  // Leaves the finished dialog hidden and dialog_active_flg false, so the steps do not wait for
  // its back button.
  dialog_wakeup(DIALOG::CLEAR);
}

// Without such an object or without a Light on it, the scene's lighting is left as it is.
void pame_result::dim_light() {
  engine::GameObject* lightObject = engine::GameObject::Find(LIGHT_NAME);
  auto* light = lightObject ? lightObject->GetComponent<engine::Light>() : nullptr;
  if (light) light->color = engine::Color(kDimmedLight, kDimmedLight, kDimmedLight, 1.0f);
}

// ------------------------------------------------------------------------------------ frames

void pame_result::update() {
  // The frame that counts delay down to 0 still returns, so a delay of 10 skips ten whole frames
  // and the step runs on the eleventh.
  if (delay > 0) {
    --delay;
    return;
  }
  switch (seq) {
    case SEQ::BUTTONS:
      step_buttons();
      break;
    case SEQ::SLIDE_IN:
      step_slide_in();
      break;
    case SEQ::COUNT_UP:
      step_count_up();
      break;
    case SEQ::NEXT_WEAPON:
      step_next_weapon();
      break;
    case SEQ::WEAPON_DIALOG:
      step_weapon_dialog();
      break;
    case SEQ::SLIDE_OUT:
      step_slide_out();
      break;
    case SEQ::TWITTER_RESULT:
      step_twitter_result();
      break;
    case SEQ::FACEBOOK_RESULT:
      step_facebook_result();
      break;
    default:
      break;
  }
}

bool pame_result::exit_result() { return exit_flg; }

// The panel is placed before the offset shrinks, so the first frame shows it at the full 1000 and
// the next at 750.
void pame_result::step_slide_in() {
  place_panel();
  offset_screen_x *= kSlideInRatio;
  if (offset_screen_x < kSlideInDone) {
    seq = SEQ::COUNT_UP;
    val_total = 0;
    offset_screen_x = 0;
  }
  Show(title_spr, true);
  pame.scroll_root_parts(offset_screen_x);
}

void pame_result::step_count_up() {
  const int target = GameManager::GetTotalScore();
  // Totals below 60 count by one, since the division would give 0 and the count would stand still.
  // A total of 12345 counts by 205: after 60 additions it shows 12300, and the 61st frame sets the
  // exact value. A total of 0 ends on the first call.
  const int step = target < kCountUpFrames ? 1 : target / kCountUpFrames;
  if (target - val_total <= step) {
    val_total = target;
    seq = SEQ::NEXT_WEAPON;
    // The order matters: the share text compares val_total with the record, so the total must
    // already be final, and it reads open_weapon, which the weapon check sets.
    check_weapon_open_message();
    check_twiiterfacebook_message();
  } else {
    val_total += step;
  }
  draw_tally(total_spr, val_total);
}

// Announces one weapon per call, lowest bit first. With bits 0 and 2 set, the first call shows
// weapon 0, the next weapon 2, and the third finds nothing left and goes on to the buttons.
void pame_result::step_next_weapon() {
  if (open_weapon_flg == 0) {
    seq = SEQ::BUTTONS;
    return;
  }
  engine::Debug::Log("open_weapon_flg " + std::to_string(open_weapon_flg));
  for (int weapon = 0; weapon < pame_equipment::WEAPON_MAX; ++weapon) {
    if (!(open_weapon_flg & (1 << weapon))) continue;
    // Cleared before the dialog opens, so coming back from it does not announce the same weapon
    // again.
    open_weapon_flg &= ~(1 << weapon);
    weapon_dialog_wakeup(weapon);
    MySound::Play(MySound::SE_SELECT, MySound::ONCE);
    seq = SEQ::WEAPON_DIALOG;
    return;
  }
  // Only weapon bits are kept, so this is never reached; without a bit to show, move on.
  open_weapon_flg = 0;
}

// Runs until the back button closes the dialog. Closing sets a delay of 60 frames; the first call
// after it takes the lower branch, which adds 10 more before the next weapon.
void pame_result::step_weapon_dialog() {
  Pame_Lib::HitRayAndObject(CAMERA_NAME);
  if (dialog_active_flg) {
    check_dialog_back(Pame_Lib::m_result_string);
    return;
  }
  dialog_wakeup(DIALOG::CLEAR);
  seq = SEQ::NEXT_WEAPON;
  delay = kNextDialogDelay;
}

void pame_result::step_buttons() {
  Pame_Lib::HitRayAndObject(CAMERA_NAME);
  const std::string found = Pame_Lib::m_result_string;
  // A share's answer dialog is shown while seq is BUTTONS, so it is served first and hides the
  // buttons from the tap.
  if (dialog_active_flg) {
    check_dialog_back(found);
    return;
  }
  // Buttons are matched by object name. A missing button or an empty result, meaning nothing was
  // hit, does not count as a tap.
  const auto tapped = [&found](int slot) {
    const engine::GameObject* button = button_spr[static_cast<size_t>(slot)].Get();
    return button && !found.empty() && button->name == found;
  };
  if (tapped(BUTTON_TYPE::TWITTER)) {
    press_twitter_button();
  } else if (tapped(BUTTON_TYPE::FACEBOOK)) {
    press_facebook_button();
  } else if (tapped(BUTTON_TYPE::TAVRIN_GAMES)) {
    MySound::Play(MySound::SE_SELECT, MySound::ONCE);
    open_catalogue();
    delay = kCatalogueDelay;
  } else if (tapped(BUTTON_TYPE::GAMECENTER)) {
    if (GameCenterManagerAndroid* leaderboard = GameCenterManagerAndroid::GetInstance())
      leaderboard->ShowLeaderBoard(GameManager::GetGameLevel());
  } else if (found == NEXT_BUTTON_NAME) {
    seq = SEQ::SLIDE_OUT;
  }
}

void pame_result::press_twitter_button() {
  if (twitter_button_off) return;
  const std::string text = PostMessage::CreateMessage(twiiterfacebook_level, twiiterfacebook_message);
  // Without a manager nothing is sent, but the wait still follows, and step_twitter_result then
  // takes the failure path.
  if (VexoTwitterMan* twitter = VexoTwitterMan::instance()) twitter->RequestPostMesssage(text);
  wait_for_share(SEQ::TWITTER_RESULT, twitter_button_off);
}

void pame_result::step_twitter_result() {
  engine::Debug::Log("pame_result Twitter Result Waiting.");
  VexoTwitterMan* twitter = VexoTwitterMan::instance();
  // seq stays unchanged while the manager is busy, so this step runs again on the next frame.
  if (twitter && twitter->IsWait()) return;
  end_share(twitter && twitter->IsResult(), DIALOG::TWITTER_SUCCESS, DIALOG::TWITTER_FAILED, twitter_button_off);
}

void pame_result::press_facebook_button() {
  if (facebook_button_off) return;
  const std::string text = PostMessage::CreateMessage(twiiterfacebook_level, twiiterfacebook_message);
  if (VexoFacebookMan* facebook = VexoFacebookMan::instance()) facebook->RequestPostDialog(text);
  wait_for_share(SEQ::FACEBOOK_RESULT, facebook_button_off);
}

void pame_result::step_facebook_result() {
  engine::Debug::Log("pame_result Facebook Result Waiting.");
  VexoFacebookMan* facebook = VexoFacebookMan::instance();
  if (facebook && facebook->IsWait()) return;
  end_share(facebook && facebook->IsResult(), DIALOG::FACEBOOK_SUCCESS, DIALOG::FACEBOOK_FAILED, facebook_button_off);
}

// The opacity follows the flags as they stand before this share's own flag is set.
void pame_result::wait_for_share(int result_step, bool& button_off) {
  share_buttons_alpha();
  delay = kShareDelay;
  seq = result_step;
  button_off = true;
}

// A failed share frees its button for another try.
void pame_result::end_share(bool succeeded, int success_dialog, int failed_dialog, bool& button_off) {
  if (succeeded) {
    // button_off stays true after a success, so the button remains dimmed and takes no second
    // share.
    dialog_wakeup(success_dialog);
  } else {
    button_off = false;
    dialog_wakeup(failed_dialog);
  }
  share_buttons_alpha();
  // The dialog is still open at this point; step_buttons handles its back button before it looks
  // at other taps.
  seq = SEQ::BUTTONS;
}

void pame_result::share_buttons_alpha() {
  hud::SetAlpha(button_spr[BUTTON_TYPE::TWITTER], twitter_button_off ? kShareButtonOffAlpha : 1.0f);
  hud::SetAlpha(button_spr[BUTTON_TYPE::FACEBOOK], facebook_button_off ? kShareButtonOffAlpha : 1.0f);
}

// The panel follows one frame behind the offset. Once the offset has passed OFFSET_SCREEN_OUT,
// exit_flg is raised and the sprites are hidden; the title is also destroyed.
void pame_result::step_slide_out() {
  place_panel();
  offset_screen_x += kSlideOutStep;
  pame.scroll_root_parts(offset_screen_x);
  if (offset_screen_x <= OFFSET_SCREEN_OUT) return;
  exit_flg = true;
  Show(title_spr, false);
  ShowAll(plate_spr, false);
  ShowAll(button_spr, false);
  ShowAll(stage_no_spr, false);
  for (const auto* digits : {&score_spr, &exp_spr, &bonus_spr, &total_spr}) ShowAll(*digits, false);
  if (engine::GameObject* title = title_spr.Get()) engine::Destroy(title);
}

void pame_result::open_catalogue() {
  const std::string url = engine::Settings::Get("catalogue_url");
  if (url.empty()) {
    engine::Debug::Log("pame_result: no catalogue address is set");
    return;
  }
  engine::Platform::OpenURL(url);
}

// ------------------------------------------------------------------------------------ dialogs

void pame_result::dialog_wakeup(int mode) {
  // CLEAR and values outside the table close the dialog. This path leaves the button colliders
  // alone; check_dialog_back is what enables them again.
  if (mode > DIALOG::CLEAR && mode < static_cast<int>(std::size(kDialogPictures))) {
    show_dialog(kDialogPictures[mode]);
    return;
  }
  ShowAll(dialog_parts_spr, false);
  dialog_active_flg = false;
}

void pame_result::weapon_dialog_wakeup(int weapon) { show_dialog(kWeaponMessagePrefix + std::to_string(weapon)); }

// Only the picture part changes from one dialog to the next. The main buttons lose their colliders
// while it is open, so a tap cannot reach them.
void pame_result::show_dialog(const std::string& picture) {
  ShowAll(dialog_parts_spr, true);
  SetPicture(dialog_parts_spr[3], picture);
  dialog_active_flg = true;
  button_colliders(false);
}

// Closes the dialog and gives the buttons their colliders back, undoing show_dialog. Any other
// hit, or none, leaves it open.
bool pame_result::check_dialog_back(const std::string& found) {
  if (found != BACK_BUTTON_NAME) return false;
  MySound::Play(MySound::SE_SELECT, MySound::ONCE);
  ShowAll(dialog_parts_spr, false);
  dialog_active_flg = false;
  button_colliders(true);
  delay = kDialogCloseDelay;
  return true;
}

// Slots without an object or a collider are skipped. The dialog's back button is not in
// button_spr, so it stays tappable.
void pame_result::button_colliders(bool flg) {
  for (const SpriteRef& button : button_spr)
    if (engine::GameObject* obj = button.Get())
      if (auto* collider = obj->GetComponent<engine::Collider>()) collider->setEnabled(flg);
}

// ------------------------------------------------------------------------------------ reset

void pame_result::Reset() {
  // Drops the references without destroying the scene objects behind them.
  Panel_Object = {};
  game_clear_flg = false;
  m_atlas.reset();
  pame = Pame_Lib();
  offset_screen_x = 0;
  seq = SEQ::SLIDE_IN;
  exit_flg = false;
  delay = 0;
  val_stage_no = val_score = val_exp = val_bonus = val_total = 0;
  title_spr = {};
  plate_spr = {};
  stage_no_spr = {};
  score_spr = exp_spr = bonus_spr = total_spr = {};
  button_spr = {};
  dialog_parts_spr = {};
  dialog_active_flg = false;
  open_weapon_flg = 0;
  open_weapon = 0;
  // The same defaults that check_twiiterfacebook_message starts from.
  twiiterfacebook_level = 5;
  twiiterfacebook_message = "hoge";
  twitter_button_off = false;
  facebook_button_off = false;
}

}  // namespace game
