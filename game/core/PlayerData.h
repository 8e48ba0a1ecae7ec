#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/BinaryStream.h"

namespace game {

// The save data: 66 int slots and 5 text slots in one file, "PlayerData.dat", in the data
// folder. A lazily made singleton; slots change in memory and reach the file at the next Save().
class PlayerData {
 public:
  static constexpr const char* SAVE_FILE_NAME = "PlayerData.dat";
  static constexpr int MAX_VALUE = 9999999;
  // Longest text slot accepted from the file; anything longer is a broken file.
  static constexpr std::size_t MAX_TEXT_BYTES = 64 * 1024;

  // Int slots, used as plain ints (difficulty n adds n to the STATUS_0_... slot).
  struct DATA_KEY {
    enum : int {
      FIRST_FLAG,
      RANK,
      HI_SCORE,
      EXP,
      TOTAL_EXP,
      STATUS_0_HISCORE,
      STATUS_1_HISCORE,
      STATUS_2_HISCORE,
      STATUS_3_HISCORE,
      STATUS_4_HISCORE,
      STATUS_0_HOURS,
      STATUS_1_HOURS,
      STATUS_2_HOURS,
      STATUS_3_HOURS,
      STATUS_4_HOURS,
      STATUS_0_TIMES,
      STATUS_1_TIMES,
      STATUS_2_TIMES,
      STATUS_3_TIMES,
      STATUS_4_TIMES,
      STATUS_0_ENEMIES,
      STATUS_1_ENEMIES,
      STATUS_2_ENEMIES,
      STATUS_3_ENEMIES,
      STATUS_4_ENEMIES,
      STATUS_0_EVENT,
      STATUS_1_EVENT,
      STATUS_2_EVENT,
      STATUS_3_EVENT,
      STATUS_4_EVENT,
      STATUS_0_LOOP,
      STATUS_1_LOOP,
      STATUS_2_LOOP,
      STATUS_3_LOOP,
      STATUS_4_LOOP,
      STATUS_0_STAGE,
      STATUS_1_STAGE,
      STATUS_2_STAGE,
      STATUS_3_STAGE,
      STATUS_4_STAGE,
      EVENT_0,
      EVENT_1,
      EVENT_2,
      EVENT_3,
      EVENT_4,
      EVENT_5,
      EVENT_6,
      EVENT_7,
      EVENT_8,
      EVENT_9,
      SUB_LEVEL_0,
      SUB_LEVEL_1,
      SUB_LEVEL_2,
      SUB_LEVEL_3,
      SUB_LEVEL_4,
      SUB_LEVEL_5,
      SUB_LEVEL_6,
      SUB_LEVEL_7,
      SUB_LEVEL_8,
      CONFIG_PARAM,
      CONFIG_LEVEL,
      OPEN_EVENT_DATA,
      OPEN_EVENT_DATA_FINISHED,
      OPEN_WEAPON_KIND,
      EVENT_02_FLAG,
      EVENT_08_FLAG,
      MAX
    };
  };
  // Text slots.
  struct USER_DATA_KEY {
    enum : int { REGISTER, USER_ID, USER_NAME, FB_DATA, TIME_DATA, MAX };
  };

  // Settings bits of CONFIG_PARAM.
  static constexpr int CONFIG_SOUND_LEVEL = 15;
  static constexpr int CONFIG_VIRTUAL_PAD = 5;
  static constexpr int CONFIG_BUTTON_DISP = 6;
  static constexpr int CONFIG_PAD_POSITION = 7;
  static constexpr int CONFIG_VIRTUAL_PAD_MASK = 1 << CONFIG_VIRTUAL_PAD;
  static constexpr int CONFIG_BUTTON_DISP_MASK = 1 << CONFIG_BUTTON_DISP;
  static constexpr int CONFIG_PAD_POSITION_MASK = 1 << CONFIG_PAD_POSITION;
  static constexpr int CONFIG_DEFAULT_PARAM = CONFIG_BUTTON_DISP_MASK | 5;

  static constexpr int WEAPON_0 = 1 << 10, WEAPON_1 = 1 << 11, WEAPON_2 = 1 << 12, WEAPON_3 = 1 << 13,
                       WEAPON_4 = 1 << 14, WEAPON_5 = 1 << 15, WEAPON_6 = 1 << 16, WEAPON_7 = 1 << 17,
                       WEAPON_8 = 1 << 18, WEAPON_9 = 1 << 19;
  // News bits of OPEN_EVENT_DATA and OPEN_EVENT_DATA_FINISHED.
  static constexpr int OPEN_WEAPON_1 = 1 << 0, OPEN_WEAPON_2 = 1 << 1, OPEN_WEAPON_3 = 1 << 2, OPEN_WEAPON_4 = 1 << 3,
                       OPEN_WEAPON_5 = 1 << 4, OPEN_WEAPON_6 = 1 << 5, OPEN_WEAPON_7 = 1 << 6, OPEN_WEAPON_8 = 1 << 7,
                       OPEN_WEAPON_9 = 1 << 8;
  static constexpr int OPEN_STAGE_0 = 1 << 9, OPEN_STAGE_1 = 1 << 10, OPEN_STAGE_2 = 1 << 11;
  static constexpr int OPEN_EVENT_2 = 1 << 12, OPEN_EVENT_3 = 1 << 13, OPEN_EVENT_4 = 1 << 14, OPEN_EVENT_5 = 1 << 15,
                       OPEN_EVENT_6 = 1 << 16, OPEN_EVENT_7 = 1 << 17, OPEN_EVENT_8 = 1 << 18, OPEN_EVENT_9 = 1 << 19;

  using Slots = std::array<int, DATA_KEY::MAX>;
  using UserSlots = std::array<std::optional<std::string>, USER_DATA_KEY::MAX>;

  // The largest file a save can be: every int slot, then every text at its longest with its
  // longest length prefix. Anything bigger is a broken file and is not read.
  static constexpr std::size_t MAX_FILE_BYTES =
      DATA_KEY::MAX * sizeof(int32_t) + USER_DATA_KEY::MAX * (engine::kMaxStringPrefixBytes + MAX_TEXT_BYTES);

  // The int slots of a first run; every text slot starts unset.
  static Slots FirstRunSlots();

  // The singleton, made and loaded from the file on first call. Never null.
  static PlayerData* GetInstance();

  // Slot values in memory; a key outside the slots logs and reads 0 (or unset).
  int Get(int key);
  void Set(int key, int num);
  // Unset when the slot holds no text or the text "null".
  std::optional<std::string> GetUser(int key);
  void SetUser(int key, std::optional<std::string> data);

  // Writes the whole file atomically; errors are logged as "save_error: " and swallowed. The
  // first failure of a run also tells the player, on standard error, that the game cannot save.
  void Save();
  // Reads the file when it exists, after removing the leftovers of a save cut short. A damaged
  // file is logged once as "load_error: ": the slots read before the damage keep their values,
  // the rest take their first-run values; a file above MAX_FILE_BYTES is not read at all. When
  // the save folder cannot be written, the player is told once per run on standard error.
  void Load();
  // First-run set-up: when there is no save file, writes the defaults and registers the
  // leaderboard user. Skipped when there is no data folder.
  void Init();
  // Folder of the save file ending in "/", the data folder, even when its files folder cannot be
  // made; empty when there is no data folder.
  std::string GetPath();
  // Adds news bits to OPEN_EVENT_DATA and saves.
  static void set_title_message(int param);
  // Copies the slots into the preference store (counters capped) and writes it.
  void Save(Slots data);

  // Drops the singleton (tests).
  static void Reset();

 private:
  void EnsureArrays();
  // Tells the player once per run that nothing will be saved in folder.
  static void TellCannotSave(const std::string& folder, const std::string& reason);

  std::unique_ptr<Slots> playerData;
  std::unique_ptr<UserSlots> playerUserData;

  inline static std::unique_ptr<PlayerData> sInstance;
  inline static bool sToldCannotSave = false;
};

}  // namespace game
