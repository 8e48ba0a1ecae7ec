/*
 * Keeps progress and settings in memory as int and text slots and moves them between memory, one
 * binary save file and the preference store. GetInstance loads the file on first use; Get and Set
 * then work on memory alone, so a change is lost unless Save() follows. The file is positional:
 * Save() writes the ints and then the texts in slot order and Load() reads them back the same way,
 * so reordering the slot enums would change the meaning of existing files.
 */
#include "game/core/PlayerData.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/platform/BinaryStream.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/UserMessage.h"
#include "game/core/FileUtils.h"
#include "game/online/GameCenterManagerAndroid.h"

namespace game {

namespace {

// Preference-store keys, in slot order.
constexpr const char* kDataKeyNames[PlayerData::DATA_KEY::MAX] = {
    "FIRST_FLAG",
    "RANK",
    "HI_SCORE",
    "EXP",
    "TOTAL_EXP",
    "STATUS_0_HISCORE",
    "STATUS_1_HISCORE",
    "STATUS_2_HISCORE",
    "STATUS_3_HISCORE",
    "STATUS_4_HISCORE",
    "STATUS_0_HOURS",
    "STATUS_1_HOURS",
    "STATUS_2_HOURS",
    "STATUS_3_HOURS",
    "STATUS_4_HOURS",
    "STATUS_0_TIMES",
    "STATUS_1_TIMES",
    "STATUS_2_TIMES",
    "STATUS_3_TIMES",
    "STATUS_4_TIMES",
    "STATUS_0_ENEMIES",
    "STATUS_1_ENEMIES",
    "STATUS_2_ENEMIES",
    "STATUS_3_ENEMIES",
    "STATUS_4_ENEMIES",
    "STATUS_0_EVENT",
    "STATUS_1_EVENT",
    "STATUS_2_EVENT",
    "STATUS_3_EVENT",
    "STATUS_4_EVENT",
    "STATUS_0_LOOP",
    "STATUS_1_LOOP",
    "STATUS_2_LOOP",
    "STATUS_3_LOOP",
    "STATUS_4_LOOP",
    "STATUS_0_STAGE",
    "STATUS_1_STAGE",
    "STATUS_2_STAGE",
    "STATUS_3_STAGE",
    "STATUS_4_STAGE",
    "EVENT_0",
    "EVENT_1",
    "EVENT_2",
    "EVENT_3",
    "EVENT_4",
    "EVENT_5",
    "EVENT_6",
    "EVENT_7",
    "EVENT_8",
    "EVENT_9",
    "SUB_LEVEL_0",
    "SUB_LEVEL_1",
    "SUB_LEVEL_2",
    "SUB_LEVEL_3",
    "SUB_LEVEL_4",
    "SUB_LEVEL_5",
    "SUB_LEVEL_6",
    "SUB_LEVEL_7",
    "SUB_LEVEL_8",
    "CONFIG_PARAM",
    "CONFIG_LEVEL",
    "OPEN_EVENT_DATA",
    "OPEN_EVENT_DATA_FINISHED",
    "OPEN_WEAPON_KIND",
    "EVENT_02_FLAG",
    "EVENT_08_FLAG",
};
// Entry n names slot n, as in the table above, so a new slot needs its name at the same position.
// A list that is too short still compiles and leaves null pointers at its end.
constexpr const char* kUserKeyNames[PlayerData::USER_DATA_KEY::MAX] = {
    "REGISTER", "USER_ID", "USER_NAME", "FB_DATA", "TIME_DATA",
};

// Written in place of a text slot that holds nothing, and read back as nothing.
constexpr const char* kNullText = "null";

// The counters HI_SCORE .. STATUS_4_ENEMIES share the counter cap in the preference store.
constexpr int kFirstCappedSlot = PlayerData::DATA_KEY::HI_SCORE;
// The range is slots 2 to 24 inclusive, so the cap relies on these counters staying consecutive in
// the enum.
constexpr int kLastCappedSlot = PlayerData::DATA_KEY::STATUS_4_ENEMIES;

// "/a/b/" -> "/a"; "/a" -> "/"; no slash -> empty.
std::string ParentFolder(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // Trailing slashes must be gone by now, or "/a/b/" would give "/a/b" instead of its parent.
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return {};
  return cut == 0 ? std::string("/") : path.substr(0, cut);
}

bool IsIntKey(int key) { return key >= 0 && key < PlayerData::DATA_KEY::MAX; }
bool IsUserKey(int key) { return key >= 0 && key < PlayerData::USER_DATA_KEY::MAX; }

}  // namespace

PlayerData* PlayerData::GetInstance() {
  if (!sInstance) {
    sInstance = std::make_unique<PlayerData>();
    sInstance->Load();
  }
  return sInstance.get();
}

// Slots not named here are 0. CONFIG_DEFAULT_PARAM is (1 << 6) | 5 = 69: the button display bit
// plus 5 in the low bits.
PlayerData::Slots PlayerData::FirstRunSlots() {
  Slots slots{};
  slots[DATA_KEY::FIRST_FLAG] = 1;
  slots[DATA_KEY::CONFIG_PARAM] = CONFIG_DEFAULT_PARAM;
  slots[DATA_KEY::CONFIG_LEVEL] = 1;
  return slots;
}

// Creates only what is missing, so values already in memory survive. New int slots are 0, not the
// first-run values.
void PlayerData::EnsureArrays() {
  if (!playerData) playerData = std::make_unique<Slots>(Slots{});
  if (!playerUserData) playerUserData = std::make_unique<UserSlots>();
}

int PlayerData::Get(int key) {
  if (!playerData || !playerUserData) Load();
  if (!IsIntKey(key)) {
    engine::Debug::LogError("PlayerData: no int slot " + std::to_string(key));
    return 0;
  }
  return (*playerData)[key];
}

void PlayerData::Set(int key, int num) {
  // Loading comes before the write: a later Load() could replace the new value, and a Save()
  // without it would put zeros in the other slots.
  if (!playerData) Load();
  if (!IsIntKey(key)) {
    engine::Debug::LogError("PlayerData: no int slot " + std::to_string(key));
    return;
  }
  (*playerData)[key] = num;
}

std::optional<std::string> PlayerData::GetUser(int key) {
  if (!playerData || !playerUserData) Load();
  if (!IsUserKey(key)) {
    engine::Debug::LogError("PlayerData: no text slot " + std::to_string(key));
    return std::nullopt;
  }
  const std::optional<std::string>& text = (*playerUserData)[key];
  // Load() already turns the marker into an unset slot, but SetUser can store the same text in
  // memory. Checking here too gives one answer before and after a save.
  if (text && *text == kNullText) return std::nullopt;
  return text;
}

void PlayerData::SetUser(int key, std::optional<std::string> data) {
  if (!playerData || !playerUserData) Load();
  if (!IsUserKey(key)) {
    engine::Debug::LogError("PlayerData: no text slot " + std::to_string(key));
    return;
  }
  (*playerUserData)[key] = std::move(data);
}

std::string PlayerData::GetPath() {
  // The save file lives beside the files folder, in the data folder itself; a data folder that
  // cannot hold a files folder (read-only, or "files" taken by a plain file) still holds the save.
  std::string folder = ParentFolder(FileUtils::GetSaveInternalPath());
  // An internal path that is empty or has no slash yields no parent, so the data folder is asked
  // for directly.
  if (folder.empty()) folder = FileUtils::GetDataFolder();
  engine::Debug::Log("GetSaveInternalPath: " + folder);
  if (folder.empty()) return {};
  // Callers append the file name straight to this result, so it must end in a slash.
  return folder.back() == '/' ? folder : folder + "/";
}

void PlayerData::Save() {
  EnsureArrays();
  const std::string folder = GetPath();
  if (folder.empty()) {
    engine::Debug::LogError("save_error: no data folder for " + std::string(SAVE_FILE_NAME));
    TellCannotSave(engine::Platform::DataFolderLocation(), engine::Platform::DataFolderError());
    return;
  }
  // The whole content is built in memory first, so an exception while encoding leaves the existing
  // file untouched.
  try {
    engine::BinaryWriter writer;
    for (int value : *playerData) writer.WriteInt32(value);
    // An unset slot still writes a string, since the reader expects a fixed number of texts. An
    // empty text stays distinct from an unset one.
    for (const auto& text : *playerUserData) writer.WriteString(text ? *text : kNullText);
    std::string error;
    if (!engine::Platform::WriteFileAtomic(folder + SAVE_FILE_NAME, writer.bytes(), error)) {
      engine::Debug::LogError("save_error: " + error);
      TellCannotSave(folder, error);
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("save_error: ") + e.what());
  }
}

void PlayerData::Load() {
  EnsureArrays();
  const std::string folder = GetPath();
  if (folder.empty()) {
    engine::Debug::LogError("load_error: no data folder for " + std::string(SAVE_FILE_NAME));
    TellCannotSave(engine::Platform::DataFolderLocation(), engine::Platform::DataFolderError());
    return;
  }
  const std::string file = folder + SAVE_FILE_NAME;
  // Only a warning: loading goes on, because a folder that refuses writes may still hold a
  // readable save.
  if (std::string why; !engine::Platform::CanWriteIn(folder, why)) TellCannotSave(folder, why);
  engine::Platform::RemoveStaleTempFiles(file);
  // Without a file the slots stay as they are in memory, zeros on a new instance, until Init()
  // sets the first-run values.
  if (!engine::Platform::FileExists(file)) return;

  std::string bytes;
  switch (engine::ReadFileUpTo(file, MAX_FILE_BYTES, bytes)) {
    case engine::FileReadResult::CannotOpen:
      engine::Debug::LogError("load_error: cannot open " + file);
      return;
    case engine::FileReadResult::TooLarge:
      engine::Debug::LogError("load_error: " + file + " is larger than any save (" + std::to_string(MAX_FILE_BYTES) +
                              " bytes) and is not read; every slot takes its first-run value");
      *playerData = FirstRunSlots();
      *playerUserData = UserSlots{};
      return;
    case engine::FileReadResult::Read:
      break;
  }

  // Whatever the file does not hold starts as on a first run, never as 0: a 0 settings word
  // would hide the buttons and mute the game for good at the next save.
  Slots slots = FirstRunSlots();
  UserSlots texts{};
  int intsRead = 0;
  int textsRead = 0;
  try {
    engine::BinaryReader reader(std::move(bytes), MAX_TEXT_BYTES);
    // The counter moves on only after a successful read, so it is also the number of whole slots
    // taken. A file cut off after 10 bytes gives two ints, and slots 2 to 65 keep their first-run
    // values.
    for (; intsRead < DATA_KEY::MAX; ++intsRead) slots[intsRead] = reader.ReadInt32();
    for (; textsRead < USER_DATA_KEY::MAX; ++textsRead) {
      std::string read = reader.ReadString();
      if (read != kNullText) texts[textsRead] = std::move(read);
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError("load_error: " + file + " is damaged (" + e.what() + "): it holds " +
                            std::to_string(intsRead) + " of " + std::to_string(DATA_KEY::MAX) + " int slots and " +
                            std::to_string(textsRead) + " of " + std::to_string(USER_DATA_KEY::MAX) +
                            " texts; the rest take their first-run values");
  }
  *playerData = slots;
  *playerUserData = std::move(texts);
}

void PlayerData::TellCannotSave(const std::string& folder, const std::string& reason) {
  // Load() and Save() share this flag, so whichever fails first supplies the folder and reason
  // shown.
  if (sToldCannotSave) return;
  sToldCannotSave = true;
  std::string where = folder.empty() ? std::string("any data folder") : folder;
  if (where.size() > 1 && where.back() == '/') where.pop_back();
  engine::UserMessage::Show("cannot save in " + where + " (" + reason + "); playing on without saving");
}

void PlayerData::Init() {
  const std::string folder = GetPath();
  if (folder.empty()) {
    // Clearing the preferences and writing defaults here would only lose data.
    engine::Debug::LogError("PlayerData: no data folder, first-run set-up skipped");
    return;
  }
  // The file's existence alone marks the first run as done. A damaged save therefore counts too
  // and is not replaced by defaults here.
  if (engine::Platform::FileExists(folder + SAVE_FILE_NAME)) return;

  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  EnsureArrays();
  *playerData = FirstRunSlots();
  // The file exists before the leaderboard call; the second Save() below picks up any slot changed
  // during that call.
  Save();
  if (GameCenterManagerAndroid* leaderboard = GameCenterManagerAndroid::GetInstance()) leaderboard->SetUser();
  Save();
  engine::Debug::Log("PlayerData: first run, save data created");
}

void PlayerData::set_title_message(int param) {
  PlayerData* data = GetInstance();
  // OR keeps the news already waiting: a slot holding 1 (OPEN_WEAPON_1) given 512 (OPEN_STAGE_0)
  // becomes 513.
  data->Set(DATA_KEY::OPEN_EVENT_DATA, data->Get(DATA_KEY::OPEN_EVENT_DATA) | param);
  data->Save();
}

// Works on its own copy, so capping 12000000 to 9999999 changes neither the caller's array nor the
// slots in memory. The texts come from memory, and the save file is not written.
void PlayerData::Save(Slots data) {
  for (int key = 0; key < DATA_KEY::MAX; ++key) {
    if (key >= kFirstCappedSlot && key <= kLastCappedSlot) data[key] = std::min(data[key], MAX_VALUE);
    engine::PlayerPrefs::SetInt(kDataKeyNames[key], data[key]);
  }
  EnsureArrays();
  for (int key = 0; key < USER_DATA_KEY::MAX; ++key) {
    const auto& text = (*playerUserData)[key];
    engine::PlayerPrefs::SetString(kUserKeyNames[key], text ? *text : kNullText);
  }
  engine::PlayerPrefs::Save();
}

void PlayerData::Reset() {
  // Changes not yet saved are lost, and pointers from an earlier GetInstance() dangle.
  sInstance.reset();
  sToldCannotSave = false;
}

}  // namespace game
