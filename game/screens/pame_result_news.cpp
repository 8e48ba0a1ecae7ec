// The result screen's end-of-count checks: the news to announce and the share text.
#include <string>

#include "engine/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/screens/pame_equipment.h"
#include "game/screens/pame_result.h"

namespace game {
namespace {

using Key = PlayerData::DATA_KEY;

// News bits 0..19 are weapons, extra stages and events; the ones above are not news.
constexpr int kNewsBits = 20;
constexpr int kWeaponNewsMask = (1 << pame_equipment::WEAPON_MAX) - 1;

// The share words of the equipment list rows (row 0 is always open).
constexpr const char* kWeaponWords[pame_equipment::WEAPON_MAX] = {"THUNDER", "NEEDLE", "RING",  "ROLLING", "BOOMERANG",
                                                                  "FREEZE",  "WAVE",   "SPRED", "BUNNER"};

struct ColonyMilestone {
  int exp;
  const char* message;
};
// Lifetime EXP that opens the extra stages, in the order they are tested.
constexpr ColonyMilestone kColonyMilestones[] = {
    {2500, "AMUSEMENT COLONY"}, {5000, "OCEAN COLONY"}, {10000, "MAGMA COLONY"}};

// A stage-and-loop reach, comparable across loops.
constexpr int kStagesPerLoop = 50;

constexpr const char* kLogPrefix = "TWITTERFACEBOOK MESSAGE ----- ";

}  // namespace

void pame_result::check_weapon_open_message() {
  pame_equipment::check_weapon_open();
  PlayerData* data = PlayerData::GetInstance();
  int shown = data->Get(Key::OPEN_EVENT_DATA_FINISHED);
  const int fresh = data->Get(Key::OPEN_EVENT_DATA) & ~shown;
  open_weapon_flg = fresh & kWeaponNewsMask;
  open_weapon = 0;
  engine::Debug::Log("-------------------------------------------- ");
  engine::Debug::Log("check_weapon_open_message " + std::to_string(open_weapon_flg));
  // Every pending news bit is shown from now on, though only the weapons get a dialog here.
  for (int bit = 0; bit < kNewsBits; ++bit) {
    if (!(fresh & (1 << bit))) continue;
    open_weapon = bit;
    shown |= 1 << bit;
  }
  data->Set(Key::OPEN_EVENT_DATA, 0);
  data->Set(Key::OPEN_EVENT_DATA_FINISHED, shown);
  data->Save();
}

void pame_result::check_twiiterfacebook_message() {
  twiiterfacebook_level = 5;
  twiiterfacebook_message = "hoge";
  if (!game_clear_flg) {
    if (val_total > GameManager::GetRecordHighScore()) {
      twiiterfacebook_level = 2;
      engine::Debug::Log(std::string(kLogPrefix) + "RECORD HIGHSCORE");
    }
    return;
  }

  const int recorded = GameManager::GetRecordTotalExp();
  const int total = PlayerData::GetInstance()->Get(Key::TOTAL_EXP);
  for (const ColonyMilestone& milestone : kColonyMilestones) {
    if (recorded <= milestone.exp && total >= milestone.exp) {
      twiiterfacebook_level = 0;
      twiiterfacebook_message = milestone.message;
      return;
    }
  }

  if (open_weapon >= 1 && open_weapon < pame_equipment::WEAPON_MAX) {
    twiiterfacebook_level = 1;
    twiiterfacebook_message = kWeaponWords[open_weapon];
    engine::Debug::Log(std::string(kLogPrefix) + "OPEN WARPON " + twiiterfacebook_message);
    return;
  }

  const int recordReach = GameManager::GetRecordStageNumber() + GameManager::GetRecordLoopCount() * kStagesPerLoop;
  const int reach = GameManager::GetStageNumber() + GameManager::GetLoopCount() * kStagesPerLoop;
  if (GameManager::GetLoopCount() >= GameManager::GetRecordLoopCount() && recordReach < reach) {
    twiiterfacebook_level = 3;
    engine::Debug::Log(std::string(kLogPrefix) + "RECORD NEW STAGE");
    return;
  }

  const int row = pame_equipment::get_weapon_listnumber();
  if (pame_equipment::get_weapon_levelup() && row >= 0 && row < pame_equipment::WEAPON_MAX) {
    twiiterfacebook_level = 4;
    twiiterfacebook_message = kWeaponWords[row];
    engine::Debug::Log(std::string(kLogPrefix) + "RECORD LEVELUP WEAPON " + twiiterfacebook_message);
  }
}

}  // namespace game
