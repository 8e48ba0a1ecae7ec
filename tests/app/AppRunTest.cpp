// Runs the real executable headless and offscreen, as CI and a player would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/BinaryStream.h"
#include "game/core/PlayerData.h"
#include "tests/app/AppRun.h"

namespace {
using apptest::AppRun;
using apptest::Captured;
using apptest::RunOrvane;
using apptest::RunResult;

using game::PlayerData;
using Key = PlayerData::DATA_KEY;

// Reads a save as Key::MAX 32-bit ints followed by the user texts, and expects nothing after them,
// so a slot added to the file but not to the keys shows up here. The texts are appended, so
// callers pass an empty vector.
std::vector<int32_t> ReadSlots(const std::string& path, std::vector<std::string>& texts) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::BinaryReader reader(bytes);
  std::vector<int32_t> slots;
  for (int i = 0; i < Key::MAX; ++i) slots.push_back(reader.ReadInt32());
  for (int i = 0; i < PlayerData::USER_DATA_KEY::MAX; ++i) texts.push_back(reader.ReadString());
  EXPECT_EQ(reader.remaining(), 0u);
  return slots;
}
}  // namespace

TEST_F(AppRun, HeadlessFirstRunWritesTheDefaultSaveAndReachesTheTitle) {
  RunResult r = RunOrvane("--headless --frames 120 --data-dir " + dir + " --log");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("scene: title"), std::string::npos) << r.out;

  std::vector<std::string> texts;
  std::vector<int32_t> slots = ReadSlots(saveFile, texts);
  for (int i = 0; i < Key::MAX; ++i) {
    // A fresh save holds 0 in every slot but these three.
    const int expected = i == Key::FIRST_FLAG ? 1 : i == Key::CONFIG_PARAM ? 69 : i == Key::CONFIG_LEVEL ? 1 : 0;
    EXPECT_EQ(slots[static_cast<size_t>(i)], expected) << "slot " << i;
  }
  EXPECT_EQ(texts, std::vector<std::string>(PlayerData::USER_DATA_KEY::MAX, "null"));
  // perms::all masks the nine read, write and execute bits, which must come to exactly 0600: the
  // owner reads and writes, and nobody else has access.
  EXPECT_EQ(std::filesystem::status(saveFile).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // The second run finds the file and does not set it up again (the title writes what it read
  // back, having no news to mark shown).
  RunResult again = RunOrvane("--headless --frames 120 --data-dir " + dir + " --log");
  ASSERT_EQ(again.exitCode, 0) << again.out;
  EXPECT_NE(again.out.find("scene: title"), std::string::npos);
  EXPECT_EQ(again.out.find("first run"), std::string::npos) << again.out;
  std::vector<std::string> textsAgain;
  // The slots are compared with those of the first run, so the second one has to leave the values
  // as they were.
  EXPECT_EQ(ReadSlots(saveFile, textsAgain), slots);
  EXPECT_EQ(textsAgain, texts);
}

TEST_F(AppRun, AnUnusableDataFolderIsToldOnceOnStandardErrorAndTheGamePlaysOn) {
  const std::string blocker = dir + "/plain-file";
  std::ofstream(blocker) << "x";
  // Two ways for the folder to be unusable: the path itself is a regular file, or its parent is
  // one.
  for (const std::string& folder : {blocker, blocker + "/data"}) {
    SCOPED_TRACE(folder);
    // There is no --log here: the message has to appear without it.
    RunResult r = RunOrvane("--headless --frames 120 --data-dir " + folder);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string told = "orvane: cannot save in " + folder + " (";
    const size_t at = r.out.find(told);
    ASSERT_NE(at, std::string::npos) << r.out;
    // The search resumes one character past the first hit and leaves out the folder, so a second
    // message about any path would be found.
    EXPECT_EQ(r.out.find("orvane: cannot save", at + 1), std::string::npos) << "once per run: " << r.out;
  }
}

TEST_F(AppRun, ASaveBesideAFilesFolderThatCannotBeMadeIsReadAndKept) {
  engine::BinaryWriter writer;
  // The save is written by hand in the order ReadSlots reads it. The high score of 777 is the
  // marker: a fresh set-up would leave 0 there.
  for (int i = 0; i < Key::MAX; ++i) writer.WriteInt32(i == Key::CONFIG_PARAM ? 69 : i == Key::HI_SCORE ? 777 : 1);
  for (int i = 0; i < PlayerData::USER_DATA_KEY::MAX; ++i) writer.WriteString("null");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the game starts.
  std::ofstream(saveFile, std::ios::binary) << writer.bytes();
  std::ofstream(dir + "/files") << "a plain file where the files folder goes";

  RunResult r = RunOrvane("--headless --frames 120 --data-dir " + dir + " --log");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("scene: title"), std::string::npos) << r.out;
  // None of these messages may appear: the missing files folder must not count as a failed load, a
  // skipped set-up or a save that cannot be written.
  EXPECT_EQ(r.out.find("load_error"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("first-run set-up skipped"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("cannot save"), std::string::npos) << r.out;
  std::vector<std::string> texts;
  EXPECT_EQ(ReadSlots(saveFile, texts)[Key::HI_SCORE], 777);
}

TEST_F(AppRun, OffscreenScreenshotShowsTheTitleAfterTheFadeIn) {
  const std::string png = dir + "/t.png";
  RunResult r = RunOrvane("--offscreen --frames 120 --data-dir " + dir + " --screenshot " + png);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  ASSERT_TRUE(std::filesystem::exists(png)) << r.out;
  // Only the presence and a minimal size of the picture are checked, not what it shows.
  EXPECT_GT(std::filesystem::file_size(png), 100u);
}

TEST_F(AppRun, SceneFlagGoesOnToTheNamedSceneAfterTheStartScene) {
  RunResult r = RunOrvane("--headless --frames 60 --data-dir " + dir + " --scene title --log");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_LT(r.out.find("scene: logo"), r.out.find("scene: title"));
  // An unknown scene name gives 2, the code for bad flags, whereas a failed input script or
  // screenshot gives 1.
  EXPECT_EQ(RunOrvane("--headless --frames 1 --data-dir " + dir + " --scene nowhere").exitCode, 2);
}

TEST_F(AppRun, TheStageIntroPlaysItsJingleFlightAndThenTheMusic) {
  RunResult r = RunOrvane("--headless --scene play --frames 600 --seed 1 --data-dir " + dir + " --log");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const size_t scene = r.out.find("scene: play");
  const size_t jingle = r.out.find("jingle: Sound/JINGLE_START");
  const size_t flight = r.out.find("camera clip: game_start_camera");
  const size_t music = r.out.find("music: Sound/BGM_01");
  // Finding the music is enough to prove the other three lines exist: npos is the largest size_t,
  // so a missing line could not compare below the one after it in the chain of checks that
  // follows.
  ASSERT_NE(music, std::string::npos) << r.out;
  EXPECT_LT(scene, jingle);
  EXPECT_LT(jingle, flight);
  EXPECT_LT(flight, music);
}

TEST_F(AppRun, BadFlagsExitWithUsage) {
  RunResult r = RunOrvane("--frames nope");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find("usage:"), std::string::npos);
}

TEST_F(AppRun, AnEmptyDataFolderIsABadFlagNotTheUsersOwnFolder) {
  // The quotes make the shell pass an empty argument; without them the flag would be last on the
  // line with no argument at all. Capturing standard error alone shows that the reason and the
  // usage are printed there.
  RunResult r = RunOrvane("--headless --frames 1 --data-dir ''", Captured::StandardErrorOnly);
  EXPECT_EQ(r.exitCode, 2) << r.out;
  EXPECT_NE(r.out.find("--data-dir needs a value"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("usage:"), std::string::npos) << r.out;
}

// Refused before the first frame, with the reason on standard error: nothing is read for ever or
// waits for a writer, and a bad line is named by its number.
TEST_F(AppRun, AnInputScriptThatIsNotASmallRegularFileOrHasABadLineFailsTheRun) {
  const std::string pipe = dir + "/pipe";
  // No process opens this pipe for writing, so a plain blocking open for reading would hang the
  // run.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string huge = dir + "/huge.txt";
  std::ofstream(huge).close();
  // One byte over the cap is the smallest size that must be refused.
  std::filesystem::resize_file(huge, engine::ScriptedInput::kMaxFileBytes + 1);  // sparse: costs no disk
  const std::string badLine = dir + "/bad.txt";
  std::ofstream(badLine) << "0 down 10 10\n# fine so far\n3 down ten 10\n";

  struct Case {
    const char* what;
    std::string path;
    std::string says;
  };
  const Case cases[] = {
      {"an endless device", "/dev/zero", "/dev/zero: not a regular file"},
      {"a pipe without a writer", pipe, pipe + ": not a regular file"},
      {"a folder", dir, dir + ": not a regular file"},
      {"over the size cap", huge, huge + ": larger than"},
      {"a missing file", dir + "/none.txt", dir + "/none.txt: No such file"},
      {"a bad line", badLine, badLine + " line 3: bad x 'ten'"},
  };
  for (const Case& c : cases) {
    RunResult r =
        RunOrvane("--headless --frames 1 --data-dir " + dir + " --input " + c.path, Captured::StandardErrorOnly);
    EXPECT_EQ(r.exitCode, 1) << c.what << "\n" << r.out;
    // The expected texts are only the start of a message or part of it, so the wording after them
    // may vary.
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.what << "\n" << r.out;
  }
}

TEST_F(AppRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
  const std::string plainFile = dir + "/plain.txt";
  std::ofstream(plainFile) << "not a folder";
  struct Case {
    const char* what;
    std::string flags;
    std::string says;
  };
  // /dev/full can be opened but every write to it fails for lack of space, so that case covers an
  // error that shows up only while writing. The folder and the path under a regular file cannot be
  // opened for writing in the first place.
  const Case cases[] = {
      {"a full device", "--offscreen --screenshot /dev/full", "cannot write /dev/full"},
      {"a folder", "--offscreen --screenshot " + dir, "cannot write " + dir},
      // Tests run as root, so an unwritable path is one under a regular file.
      {"an unwritable path", "--offscreen --screenshot " + plainFile + "/shot.png", "cannot write " + plainFile},
      {"nothing drawn", "--headless --screenshot " + dir + "/shot.png", "--screenshot needs a drawn frame"},
  };
  for (const Case& c : cases) {
    RunResult r = RunOrvane(c.flags + " --frames 1 --data-dir " + dir, Captured::StandardErrorOnly);
    EXPECT_EQ(r.exitCode, 1) << c.what << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.what << "\n" << r.out;
  }
  // Only the headless case names this path, so it shows that the refused screenshot left no file
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dir + "/shot.png"));
}
