/*
 * Tests PlayerPrefs through prefs.json in the data folder. The values live in static memory: the
 * first access after Reset reads the file, setters change memory only, and Save writes it out. The
 * data folder therefore has to be set before that first access, and Reset has to be called
 * whenever the folder or the file changes underneath. Some tests go through Save and Reload to
 * prove that values reached the file, others write raw text to it to try damaged or oddly typed
 * contents.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/BinaryStream.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp.path().empty());
    Platform::SetDataFolder(temp.path());
    PlayerPrefs::Reset();
  }
  void TearDown() override {
    // Drops the values held in memory so that they do not reach the next test.
    PlayerPrefs::Reset();
    Platform::SetDataFolder("");
  }
  std::string PrefsPath() const { return temp.path() + "/prefs.json"; }
  // The stream is a temporary that closes at the end of the statement, so the text is complete on
  // disk before the next read.
  void WritePrefsFile(const std::string& text) const { std::ofstream(PrefsPath(), std::ios::binary) << text; }
  // Drops memory so the next read comes from the file.
  static void Reload() { PlayerPrefs::Reset(); }

  testsupport::TempFolder temp;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
  PlayerPrefs::SetInt("HighScore", 123456);
  PlayerPrefs::SetInt("Negative", -7);
  PlayerPrefs::SetString("Name", "\xE3\x81\x82 player \"quoted\"");
  PlayerPrefs::Save();
  Reload();

  EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 123456);
  EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -7);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "\xE3\x81\x82 player \"quoted\"");
  struct stat info {};
  ASSERT_EQ(stat(PrefsPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnReset) {
  PlayerPrefs::SetInt("Saved", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("Unsaved", 2);
  Reload();
  EXPECT_TRUE(PlayerPrefs::HasKey("Saved"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
}

TEST_F(PlayerPrefsTest, SaveWithoutChangesKeepsTheFile) {
  // The file is written after Reset and nothing has read it when Save is called. A Save that wrote
  // out the still empty memory would wipe both values.
  WritePrefsFile(R"({"Stage": 4, "Name": "kept"})");
  PlayerPrefs::Save();
  Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("Stage"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "kept");
}

TEST_F(PlayerPrefsTest, FallbacksForMissingKeysAndOtherTypes) {
  // Huge is a valid JSON integer but exceeds the int maximum of 2147483647, so it gives the
  // fallback. Min is the lowest int and must be accepted.
  WritePrefsFile(R"({"Text": "12", "Number": 12, "Real": 1.5, "Flag": true, "List": [1],
                     "Huge": 99999999999, "Min": -2147483648, "Null": null})");
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("Missing", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("Text", -1), -1) << "a string is not an int";
  EXPECT_EQ(PlayerPrefs::GetString("Number", "s"), "s") << "an int is not a string";
  EXPECT_EQ(PlayerPrefs::GetInt("Real", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("Flag", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("List", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("Huge", -1), -1) << "out of int range";
  EXPECT_EQ(PlayerPrefs::GetInt("Min", 0), -2147483648);
  EXPECT_EQ(PlayerPrefs::GetInt("Null", -1), -1);
  // HasKey answers for presence alone, although neither getter would return this value.
  EXPECT_TRUE(PlayerPrefs::HasKey("Real"));
}

TEST_F(PlayerPrefsTest, SettingReplacesTheType) {
  PlayerPrefs::SetString("Key", "text");
  PlayerPrefs::SetInt("Key", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Key"), 3);
  // A key holds one value, so the int displaces the text instead of standing beside it.
  EXPECT_EQ(PlayerPrefs::GetString("Key", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllPersist) {
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::SetInt("B", 2);
  PlayerPrefs::DeleteKey("A");
  PlayerPrefs::DeleteKey("NeverSet");
  PlayerPrefs::Save();
  Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);

  // An emptied set still counts as a change: Save has to write it, or B would return with the
  // reload.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PlayerPrefsTest, CorruptFileStartsEmptyWithALine) {
  // Covers text that is cut off, is not JSON, is valid JSON but no object, is empty, or holds a
  // byte that is not UTF-8. The length 7 counts the bytes of the last text, with \xFF as one.
  const std::string corrupt[] = {
      "{\"A\": 1", "not json at all", "[1, 2, 3]", "\"a string\"", "", std::string("{\"A\":\xFF}", 7)};
  for (const std::string& text : corrupt) {
    WritePrefsFile(text);
    Reload();
    // Created before HasKey, because that first access is what reads the file and writes the line.
    LogRecorder log;
    EXPECT_FALSE(PlayerPrefs::HasKey("A")) << text;
    EXPECT_EQ(log.Count("prefs: "), 1) << text;
    // Still usable, and a save replaces the bad file.
    PlayerPrefs::SetInt("A", 9);
    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 9) << text;
  }
}

TEST_F(PlayerPrefsTest, InvalidUtf8StringStillSaves) {
  // The literal is split because a "b" directly after \xFE would be read as another hex digit.
  PlayerPrefs::SetString("Bad", std::string("a\xFF\xFE"
                                            "b"));
  PlayerPrefs::SetInt("Good", 1);
  PlayerPrefs::Save();
  Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("Good"), 1) << "one bad string must not lose the rest";
  // Only the key has to survive; what the broken bytes turn into is left open.
  EXPECT_TRUE(PlayerPrefs::HasKey("Bad"));
}

TEST_F(PlayerPrefsTest, ResetFollowsANewDataFolder) {
  // The same key gets a different value in each folder, so the value read at the end tells which
  // file it came from.
  PlayerPrefs::SetInt("Where", 1);
  PlayerPrefs::Save();

  testsupport::TempFolder other;
  Platform::SetDataFolder(other.path());
  PlayerPrefs::Reset();
  EXPECT_FALSE(PlayerPrefs::HasKey("Where"));
  PlayerPrefs::SetInt("Where", 2);
  PlayerPrefs::Save();

  Platform::SetDataFolder(temp.path());
  PlayerPrefs::Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("Where"), 1);
}

TEST_F(PlayerPrefsTest, NoDataFolderWorksInMemoryAndSaveLogs) {
  // A plain file stands where the parent of the data folder should be, so the folder cannot be
  // made.
  const std::string blocker = temp.path() + "/file";
  std::ofstream(blocker) << "x";
  Platform::SetDataFolder(blocker + "/data");
  PlayerPrefs::Reset();
  LogRecorder log;
  PlayerPrefs::SetInt("A", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 3);
  PlayerPrefs::Save();
  EXPECT_TRUE(log.Contains("prefs: not saved"));
}

}  // namespace
}  // namespace engine
