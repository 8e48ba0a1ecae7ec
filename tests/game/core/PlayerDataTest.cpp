/*
 * Checks how PlayerData holds 66 int slots and 5 texts in memory and carries them to and from its
 * save file. Most tests either set values, save and compare the raw bytes, or write bytes by hand
 * and look at what is loaded. PlayerData::Reset stands for an app restart: the next GetInstance
 * starts from the file again, so a test that skips it would only see memory. The rest covers
 * damaged files, leftover temporary files, data folders that cannot be used, and the copy kept in
 * PlayerPrefs. Failures are seen through the captured log and through the messages shown to the
 * player.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/UserMessage.h"
#include "game/core/PlayerData.h"
#include "tests/game/core/HubTestSupport.h"

namespace {

using game::PlayerData;
using Key = PlayerData::DATA_KEY;
using UserKey = PlayerData::USER_DATA_KEY;

class PlayerDataTest : public hubtest::HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    // The sink holds a pointer to this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    engine::UserMessage::SetSink([this](const std::string& line) { told.push_back(line); });
  }
  void TearDown() override {
    engine::UserMessage::SetSink(nullptr);
    HubFixture::TearDown();
  }

  // Fetched again at each use, since after a Reset the next call is the one that loads the file.
  static PlayerData* Data() { return PlayerData::GetInstance(); }

  // The save layout: the int slots as little-endian 32-bit words, then the texts.
  static constexpr std::size_t kSlotBytes = sizeof(int32_t);
  // 66 slots of 4 bytes, so the texts start at byte 264.
  static constexpr std::size_t kIntPartBytes = Key::MAX * kSlotBytes;
  // An unset text: its 7-bit length, then "null".
  static inline const std::string kNullText{"\x04null", 5};

  // The bytes of one int slot in a file.
  static std::string SlotIn(const std::string& file, int key) {
    // Key 3 covers bytes 12 to 15. substr throws if the file ends before the slot starts and
    // returns fewer bytes if it ends inside it, so callers need a file that reaches the slot.
    return file.substr(static_cast<std::size_t>(key) * kSlotBytes, kSlotBytes);
  }

  // The int part of a file, slot i holding ints[i].
  static std::string IntBytes(const std::vector<int>& ints) {
    std::string bytes;
    // The cast to unsigned keeps the bit pattern, so a negative value comes out in two's
    // complement.
    for (int v : ints) bytes += Le32(static_cast<uint32_t>(v));
    return bytes;
  }

  // The values run from 100 to 165. They are all different and none equals a first-run value (0, 1
  // or 69), so a shifted slot or a default cannot pass for a loaded one.
  static std::vector<int> NumberedInts() {
    std::vector<int> ints(Key::MAX);
    for (int i = 0; i < Key::MAX; ++i) ints[i] = 100 + i;
    return ints;
  }

  // A first run's int slot, worked out by hand: first flag 1, settings word 69 (buttons shown,
  // volume 5), difficulty 1, the rest 0.
  static int FirstRunValue(int key) {
    if (key == Key::FIRST_FLAG) return 1;
    if (key == Key::CONFIG_PARAM) return 69;
    if (key == Key::CONFIG_LEVEL) return 1;
    return 0;
  }

  // Makes the data folder unusable: a plain file, or a path under one.
  void DataFolderAt(const std::string& folder) {
    // Reset comes after the folder change, so that the next Data() looks for its folder in the new
    // place.
    engine::Platform::SetDataFolder(folder);
    PlayerData::Reset();
  }

  std::vector<std::string> told;  // what the player was told on standard error
};

TEST_F(PlayerDataTest, FirstRunWritesTheDefaultFileAndClearsThePreferences) {
  engine::PlayerPrefs::SetInt("OLD_KEY", 3);
  engine::PlayerPrefs::Save();
  // A missing save file is what makes Init treat this as a first run.
  ASSERT_FALSE(engine::Platform::FileExists(SaveFile()));

  Data()->Init();

  std::vector<int> ints(Key::MAX, 0);
  ints[Key::FIRST_FLAG] = 1;
  ints[Key::CONFIG_PARAM] = 69;
  ints[Key::CONFIG_LEVEL] = 1;
  std::string expected = IntBytes(ints);
  for (int i = 0; i < UserKey::MAX; ++i) expected += kNullText;
  const std::string written = ReadBytes(SaveFile());
  // 66 * 4 + 5 * 5 = 289 bytes.
  EXPECT_EQ(written.size(), kIntPartBytes + UserKey::MAX * kNullText.size());
  EXPECT_EQ(written, expected);
  EXPECT_TRUE(log.Contains("first run"));

  engine::PlayerPrefs::Reset();  // read the store back from disk
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("OLD_KEY"));
}

TEST_F(PlayerDataTest, FirstRunSetUpLeavesAnExistingFileAndThePreferencesAlone) {
  // The text part is "true" behind its length and then four empty texts, 5 + 4 = 9 bytes. The
  // explicit size is needed because the literal contains zero bytes, where the string would
  // otherwise end.
  const std::string existing = IntBytes(NumberedInts()) + std::string("\x04true\x00\x00\x00\x00", 9);
  WriteBytes(SaveFile(), existing);
  engine::PlayerPrefs::SetInt("KEEP", 7);
  // Saved to disk so that the Reset below reads back what Init left there, not a value still in
  // memory.
  engine::PlayerPrefs::Save();

  Data()->Init();

  EXPECT_EQ(ReadBytes(SaveFile()), existing);
  engine::PlayerPrefs::Reset();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("KEEP"), 7);
}

TEST_F(PlayerDataTest, SaveWritesTheLayoutAndLoadReadsItBack) {
  // The values cover the edges of the format: a negative number, both int limits, an empty text,
  // the text "null" and a text too long for a one-byte length. TIME_DATA is left unset.
  Data()->Set(Key::EXP, 1234);
  Data()->Set(Key::TOTAL_EXP, -5);
  Data()->Set(Key::CONFIG_PARAM, INT_MAX);
  Data()->Set(Key::EVENT_08_FLAG, INT_MIN);
  Data()->SetUser(UserKey::REGISTER, "true");
  Data()->SetUser(UserKey::USER_ID, "");
  Data()->SetUser(UserKey::USER_NAME, "null");
  Data()->SetUser(UserKey::FB_DATA, std::string(300, 'x'));
  Data()->Save();

  const std::string bytes = ReadBytes(SaveFile());
  ASSERT_GE(bytes.size(), kIntPartBytes);
  EXPECT_EQ(SlotIn(bytes, Key::EXP), std::string("\xD2\x04\x00\x00", 4)) << "1234 little-endian";
  EXPECT_EQ(SlotIn(bytes, Key::TOTAL_EXP), std::string("\xFB\xFF\xFF\xFF", 4)) << "-5 in two's complement";
  EXPECT_EQ(SlotIn(bytes, Key::EVENT_08_FLAG), std::string("\x00\x00\x00\x80", 4));
  // Lengths are written seven bits at a time, lowest first, with the top bit set while more
  // follow. 300 is 2 * 128 + 44, so the bytes are 44 + 128 = 0xAC and then 2. USER_NAME, set to
  // "null", and TIME_DATA, never set, give the same bytes, which is why both load as unset.
  const std::string texts = std::string("\x04true", 5) + std::string("\x00", 1) + kNullText +
                            std::string("\xAC\x02", 2) + std::string(300, 'x') + kNullText;
  EXPECT_EQ(bytes.substr(kIntPartBytes), texts) << "300 bytes take a two-byte 7-bit length";

  // Without this the checks below would read the values still in memory.
  PlayerData::Reset();
  EXPECT_EQ(Data()->Get(Key::EXP), 1234);
  EXPECT_EQ(Data()->Get(Key::TOTAL_EXP), -5);
  EXPECT_EQ(Data()->Get(Key::CONFIG_PARAM), INT_MAX);
  EXPECT_EQ(Data()->Get(Key::EVENT_08_FLAG), INT_MIN);
  EXPECT_EQ(Data()->GetUser(UserKey::REGISTER), "true");
  ASSERT_TRUE(Data()->GetUser(UserKey::USER_ID).has_value()) << "an empty text is not unset";
  EXPECT_EQ(*Data()->GetUser(UserKey::USER_ID), "");
  EXPECT_FALSE(Data()->GetUser(UserKey::USER_NAME).has_value()) << "the text \"null\" reads as unset";
  EXPECT_EQ(Data()->GetUser(UserKey::FB_DATA), std::string(300, 'x'));
  EXPECT_FALSE(Data()->GetUser(UserKey::TIME_DATA).has_value());
  EXPECT_FALSE(log.Contains("load_error"));
}

TEST_F(PlayerDataTest, UnicodeTextKeepsItsBytes) {
  const std::string text = "\xE6\x97\xA5\xE6\x9C\xAC{}";  // two kanji and braces, 8 bytes
  Data()->SetUser(UserKey::FB_DATA, text);
  Data()->Save();
  // The length prefix counts bytes, not characters: 3 + 3 + 2 = 8.
  EXPECT_NE(ReadBytes(SaveFile()).find(std::string("\x08", 1) + text), std::string::npos);
  PlayerData::Reset();
  EXPECT_EQ(Data()->GetUser(UserKey::FB_DATA), text);
}

TEST_F(PlayerDataTest, ABrokenFileLoadsWhatItCanAndTheRestStartsAsOnAFirstRun) {
  const std::string ints = IntBytes(NumberedInts());
  // The literals are split after a hex escape because a, b and c are hex digits too, and "\x03abc"
  // would be read as one long escape. The text part holds "abc" and four empty texts: 1 + 3 + 4 =
  // 8 bytes.
  const std::string texts = std::string(
      "\x03"
      "abc\x00\x00\x00\x00",
      8);
  // 66 slots of 4 bytes, then 5 texts of at most 64 KiB behind a length of at most 5 bytes.
  constexpr std::size_t kLargestSave = 66 * 4 + 5 * (5 + 65536);
  // Filled up to exactly 66 * 4 + 5 * 65541 = 327969 bytes. The filler follows complete texts and
  // is ignored; one byte more and the file is refused as a whole.
  const std::string padded = ints + texts + std::string(kLargestSave - ints.size() - texts.size(), 'p');
  struct Case {
    const char* name;
    std::string bytes;
    int intsRead;         // slots 0..intsRead-1 take the file's values
    int textsRead;        // text slots read before the break
    const char* logPart;  // expected in the load_error line; null = no error
  };
  // The first case has 42 bytes: ten whole slots and half of another, which is dropped. The length
  // A0 8D 06 means 32 + 13 * 128 + 6 * 16384 = 100000, above the cap of 65536. Six FF bytes each
  // announce another one, more than the five a length may take.
  const std::vector<Case> cases = {
      {"cut inside the ints", ints.substr(0, 10 * kSlotBytes + 2), 10, 0, "holds 10 of 66 int slots and 0 of 5 texts"},
      {"cut just before the settings word", ints.substr(0, Key::CONFIG_PARAM * kSlotBytes), Key::CONFIG_PARAM, 0,
       "holds 59 of 66 int slots"},
      {"empty file", "", 0, 0, "end of the stream"},
      {"cut inside a text",
       ints + std::string("\x03"
                          "abc\x05"
                          "ab",
                          7),
       Key::MAX, 1, "holds 66 of 66 int slots and 1 of 5 texts"},
      {"text length above the cap",
       ints +
           std::string("\x03"
                       "abc\xA0\x8D\x06",
                       7) +
           "zz",
       Key::MAX, 1, "limit"},
      {"length prefix that never ends", ints + std::string(6, '\xFF'), Key::MAX, 0, "load_error"},
      {"extra bytes after the texts", ints + texts + "junk", Key::MAX, UserKey::MAX, nullptr},
      {"as large as a save can be", padded, Key::MAX, UserKey::MAX, nullptr},
      {"one byte larger than any save", padded + "p", 0, 0, "larger than any save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // -7 and "prior" are neither file values nor defaults, so a slot that Load failed to overwrite
    // would show up.
    for (int i = 0; i < Key::MAX; ++i) Data()->Set(i, -7);
    for (int i = 0; i < UserKey::MAX; ++i) Data()->SetUser(i, "prior");
    WriteBytes(SaveFile(), c.bytes);

    Data()->Load();

    // In the first case slot 9 gives 109, slot 10 falls back to 0 and slot 59, the settings word,
    // to 69.
    for (int i = 0; i < Key::MAX; ++i)
      EXPECT_EQ(Data()->Get(i), i < c.intsRead ? 100 + i : FirstRunValue(i)) << "slot " << i;
    // Texts past the break must be unset, not empty; an empty text counts as one that was read.
    for (int i = 0; i < UserKey::MAX; ++i) {
      if (i >= c.textsRead)
        EXPECT_FALSE(Data()->GetUser(i).has_value()) << "text " << i;
      else if (i == 0)
        EXPECT_EQ(Data()->GetUser(i), "abc");
      else
        EXPECT_EQ(Data()->GetUser(i), "");
    }
    if (c.logPart) {
      EXPECT_EQ(log.Count("load_error: "), 1);
      EXPECT_TRUE(log.Contains(c.logPart));
    } else {
      EXPECT_FALSE(log.Contains("load_error"));
    }
  }
}

TEST_F(PlayerDataTest, ACutSaveKeepsTheButtonsTheSoundAndTheDifficultyThroughTheNextSave) {
  WriteBytes(SaveFile(), IntBytes(NumberedInts()).substr(0, 10 * kSlotBytes));
  PlayerData::Reset();

  // Save writes the whole file again, so the values filled in for the lost slots become the stored
  // ones. Plain zeros would wipe the player's settings for good.
  Data()->Save();

  const std::string saved = ReadBytes(SaveFile());
  EXPECT_EQ(SlotIn(saved, Key::RANK), Le32(101));
  EXPECT_EQ(SlotIn(saved, Key::CONFIG_PARAM), Le32(69));
  EXPECT_EQ(SlotIn(saved, Key::CONFIG_LEVEL), Le32(1));
  EXPECT_EQ(SlotIn(saved, Key::OPEN_WEAPON_KIND), Le32(0));
}

TEST_F(PlayerDataTest, ADamagedFileStartsFromTheSameSlotsAsTheFirstRun) {
  Data()->Init();
  const std::string firstRun = ReadBytes(SaveFile());

  WriteBytes(SaveFile(), "");
  PlayerData::Reset();
  // The defaults used after a failed load must match what Init writes, byte for byte.
  Data()->Save();

  EXPECT_EQ(ReadBytes(SaveFile()), firstRun);
}

TEST_F(PlayerDataTest, StartRemovesTheLeftoversOfASaveCutShortAndNothingElse) {
  const std::string folder = Data()->GetPath();
  // A leftover is named with a dot, the save file's name, ".tmp" and six letters or digits. The
  // names in kept each break one part of that pattern.
  const std::vector<std::string> stale = {".PlayerData.dat.tmpAb12Cd", ".PlayerData.dat.tmpzzzzzz"};
  const std::vector<std::string> kept = {
      "PlayerData.dat.tmpAb12Cd",    // no leading dot
      ".PlayerData.dat.tmpAb12C",    // five letters
      ".PlayerData.dat.tmpAb12Cde",  // seven letters
      ".PlayerData.dat.tmpAb-2Cd",   // not a letter or digit
      ".PlayerPrefs.dat.tmpAb12Cd",  // another file's
      ".PlayerData.dat.bakAb12Cd",   // not a temporary file
  };
  WriteBytes(SaveFile(), IntBytes(NumberedInts()));
  for (const auto& name : stale) WriteBytes(folder + name, "half a save");
  for (const auto& name : kept) WriteBytes(folder + name, "not ours");
  // This name fits the pattern, but it is a folder and must stay. The next file fits too but lies
  // one level down, where the clean-up must not look.
  std::filesystem::create_directory(folder + ".PlayerData.dat.tmpFOLDER");
  WriteBytes(folder + "files/.PlayerData.dat.tmpAb12Cd", "another folder");
  PlayerData::Reset();

  // Getting the instance after the Reset is what runs the clean-up and loads the save.
  EXPECT_EQ(Data()->Get(Key::RANK), 101);

  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder + name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(folder + ".PlayerData.dat.tmpFOLDER"));
  EXPECT_TRUE(std::filesystem::exists(folder + "files/.PlayerData.dat.tmpAb12Cd"));
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(PlayerDataTest, ASaveIsReadWhereItIsWhenTheDataFolderCannotHoldAFilesFolder) {
  // Symbolic links are resolved first, because the path returned by GetPath is compared as text.
  const std::string data = std::filesystem::weakly_canonical(DataFolder()).string();
  WriteBytes(data + "/" + PlayerData::SAVE_FILE_NAME, IntBytes(NumberedInts()));
  std::filesystem::remove_all(data + "/files");
  WriteBytes(data + "/files", "a plain file where the files folder goes");
  PlayerData::Reset();

  EXPECT_EQ(Data()->GetPath(), data + "/");
  EXPECT_EQ(Data()->Get(Key::CONFIG_PARAM), 100 + Key::CONFIG_PARAM);
  Data()->Set(Key::EXP, 5);
  Data()->Save();
  EXPECT_EQ(SlotIn(ReadBytes(data + "/" + PlayerData::SAVE_FILE_NAME), Key::EXP), Le32(5));
  EXPECT_TRUE(told.empty()) << "the folder takes saves";
}

TEST_F(PlayerDataTest, AnUnusableDataFolderIsToldOnceAndTheGameGoesOn) {
  const std::string blocker = DataFolder() + "/blocker";
  WriteBytes(blocker, "x");
  struct Case {
    std::string folder;
    std::string reason;
  };
  // The first folder is itself a plain file; the second would lie below one, so creating it fails
  // with the system's own error text.
  const Case cases[] = {
      {blocker, blocker + " is not a folder"},
      {blocker + "/data", "cannot create " + blocker + "/data: Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    told.clear();
    DataFolderAt(c.folder);

    // Two saves and a load all meet the same bad folder, yet the player is told once.
    Data()->Set(Key::EXP, 3);
    Data()->Save();
    Data()->Load();
    Data()->Save();

    EXPECT_EQ(told, std::vector<std::string>{"cannot save in " + c.folder + " (" + c.reason +
                                             "); playing on without saving"});
    // With no folder to read from, Load leaves the slots as they are, so the value lives on in
    // memory.
    EXPECT_EQ(Data()->Get(Key::EXP), 3);
  }
}

TEST_F(PlayerDataTest, AReadOnlyDataFolderIsReadAndToldOnce) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; the plain-file cases show the message";
  const std::string data = std::filesystem::weakly_canonical(DataFolder()).string();
  WriteBytes(data + "/" + PlayerData::SAVE_FILE_NAME, IntBytes(NumberedInts()));
  std::filesystem::remove_all(data + "/files");
  ::chmod(data.c_str(), 0500);
  // Mode 0500 allows listing and reading but no new entries, so the save can be loaded but not
  // replaced.
  PlayerData::Reset();

  EXPECT_EQ(Data()->Get(Key::RANK), 101);
  Data()->Save();
  ::chmod(data.c_str(), 0700);

  // Write permission was given back before this point, because a failing ASSERT leaves the test at
  // once and the folder could then not be emptied.
  ASSERT_EQ(told.size(), 1u);
  // Only the start of the message is checked; the reason in the brackets is left open.
  EXPECT_EQ(told[0].find("cannot save in " + data + " ("), 0u) << told[0];
}

TEST_F(PlayerDataTest, SlotsReachTheFileOnlyAtSave) {
  Data()->Set(Key::EXP, 10);
  Data()->Save();
  const std::string before = ReadBytes(SaveFile());

  Data()->Set(Key::EXP, 99);
  PlayerData::Reset();  // the app ends without a save

  EXPECT_EQ(ReadBytes(SaveFile()), before);
  EXPECT_EQ(Data()->Get(Key::EXP), 10);
}

TEST_F(PlayerDataTest, TitleMessageAddsNewsBitsAndSaves) {
  Data()->Set(Key::OPEN_EVENT_DATA, 1);
  PlayerData::set_title_message(PlayerData::OPEN_EVENT_2);
  // Bit 1 stays and 4096 joins it, giving 4097. The file is read without a call to Save here, so
  // set_title_message must have saved by itself.
  EXPECT_EQ(Data()->Get(Key::OPEN_EVENT_DATA), 4097);
  EXPECT_EQ(SlotIn(ReadBytes(SaveFile()), Key::OPEN_EVENT_DATA), Le32(4097));
}

TEST_F(PlayerDataTest, TheFileIsReplacedAtomicallyAndOwnerOnly) {
  Data()->Save();
  Data()->Set(Key::EXP, 5);
  // The second save has to replace an existing file, not just create one.
  Data()->Save();

  struct stat info {};
  ASSERT_EQ(::stat(SaveFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // The save file has no leading dot, so only temporary names match this search.
  for (const auto& entry : std::filesystem::directory_iterator(Data()->GetPath()))
    EXPECT_EQ(entry.path().filename().string().find(std::string(".") + PlayerData::SAVE_FILE_NAME), std::string::npos)
        << "temporary file left: " << entry.path();
}

TEST_F(PlayerDataTest, TheSaveFileSitsInTheDataFolderBesideTheFilesFolder) {
  const std::string data = std::filesystem::weakly_canonical(DataFolder()).string();
  log.Clear();
  EXPECT_EQ(Data()->GetPath(), data + "/");
  EXPECT_TRUE(log.Contains("GetSaveInternalPath: " + data));
  EXPECT_TRUE(std::filesystem::is_directory(data + "/files"));
}

TEST_F(PlayerDataTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
  // A file cannot take the place of a folder, not even for root, so this failure does not depend
  // on permissions.
  std::filesystem::create_directory(SaveFile());  // a folder where the file should go
  Data()->Set(Key::EXP, 42);
  Data()->Save();
  EXPECT_TRUE(log.Contains("save_error: "));
  EXPECT_EQ(Data()->Get(Key::EXP), 42);
}

TEST_F(PlayerDataTest, WithoutADataFolderTheFirstRunSetUpIsSkipped) {
  const std::string blocker = DataFolder() + "/blocker";
  WriteBytes(blocker, "x");
  engine::Platform::SetDataFolder(blocker + "/data");
  engine::PlayerPrefs::SetInt("KEEP", 7);
  PlayerData::Reset();

  Data()->Init();
  EXPECT_TRUE(log.Contains("first-run set-up skipped"));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("KEEP")) << "the preferences are not cleared";
  // The flag stays 0, so a later start with a usable folder can still do the first-run set-up.
  EXPECT_EQ(Data()->Get(Key::FIRST_FLAG), 0);
  EXPECT_EQ(Data()->GetPath(), "");

  Data()->Save();
  EXPECT_TRUE(log.Contains("save_error: "));
  EXPECT_FALSE(std::filesystem::exists(blocker + "/" + PlayerData::SAVE_FILE_NAME));
}

TEST_F(PlayerDataTest, KeysOutsideTheSlotsAreRefused) {
  Data()->Set(Key::MAX, 5);
  Data()->SetUser(-1, "x");
  EXPECT_EQ(Data()->Get(-1), 0);
  EXPECT_EQ(Data()->Get(Key::MAX), 0);
  EXPECT_FALSE(Data()->GetUser(UserKey::MAX).has_value());
  // Five calls above use a bad key, and each one has to be logged.
  EXPECT_GE(log.Count("PlayerData: no "), 5);
}

TEST_F(PlayerDataTest, PreferenceCopyCapsTheCountersOnly) {
  // This Save overload copies the slots it is given to PlayerPrefs. EXP and STATUS_4_ENEMIES are
  // counters and stop at 9999999; RANK and STATUS_0_EVENT pass through unchanged at 12000000.
  PlayerData::Slots slots{};
  slots[Key::RANK] = 12000000;
  slots[Key::EXP] = 12000000;
  slots[Key::STATUS_4_ENEMIES] = 10000000;
  slots[Key::STATUS_0_EVENT] = 12000000;
  slots[Key::CONFIG_PARAM] = 69;
  // Texts are not part of the slots argument, so this one has to come from the instance.
  Data()->SetUser(UserKey::REGISTER, "true");

  Data()->Save(slots);

  engine::PlayerPrefs::Reset();  // read back what reached the disk
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RANK"), 12000000);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EXP"), 9999999);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("STATUS_4_ENEMIES"), 9999999);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("STATUS_0_EVENT"), 12000000);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CONFIG_PARAM"), 69);
  EXPECT_EQ(engine::PlayerPrefs::GetString("REGISTER"), "true");
}

}  // namespace
