// The scenario table's lines: a run's script in pieces, the save it starts from, and the reasons a
// bad line is refused with.
#include "tests/app/ScenarioTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace {
std::vector<apptest::Scenario> Read(const std::string& table) {
  testsupport::TempFolder folder;
  // The stream is a temporary that closes at the end of this statement, so the table is fully on
  // disk before ReadScenarios opens it.
  std::ofstream(folder.path() + "/scenarios.txt") << table;
  return apptest::ReadScenarios(folder.path());
}
}  // namespace

TEST(ScenarioTableTest, ReadsPiecesOfAScriptAndThePresetSave) {
  const auto table = Read(
      "# a comment\n"
      "long  play  15  900  stage.input+after.input\n"
      "  save 10 40\n"
      "  expect scene: play\n"
      "  save 3 -5\n"
      "bare  title 1   60   -\n");
  // The comment and the indented lines make no scenarios. This is an ASSERT because the checks
  // below index the table.
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].problem, "");
  EXPECT_EQ(table[0].inputs, (std::vector<std::string>{"stage.input", "after.input"}));
  // The expect line between the two save lines doesn't disturb their order, and a negative value
  // is read as it stands.
  EXPECT_EQ(table[0].save, (std::vector<app::SaveSlot>{{10, 40}, {3, -5}}));
  EXPECT_EQ(table[0].expect, std::vector<std::string>{"scene: play"});
  // "-" means no script at all, not a file of that name.
  EXPECT_TRUE(table[1].inputs.empty());
  EXPECT_TRUE(table[1].save.empty());

  const std::string args = apptest::HeadlessArgsOf(table[0], "/d");
  // The pieces must come in the table's order, as they are played as one script.
  EXPECT_NE(args.find("--input " ORVANE_SCENARIOS_DIR "/stage.input --input " ORVANE_SCENARIOS_DIR "/after.input"),
            std::string::npos)
      << args;
  EXPECT_NE(args.find("--save-slot 10=40 --save-slot 3=-5"), std::string::npos) << args;
}

TEST(ScenarioTableTest, ABadSaveLineNamesItsLine) {
  // In turn: a missing value, a slot that is not a number, and a word too many.
  for (const char* bad : {"  save 10\n", "  save ten 4\n", "  save 10 4 5\n"}) {
    const auto table = Read(std::string("s  play  1  60  -\n") + bad);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].problem, "scenarios.txt line 2: expected \"save <slot> <value>\"") << bad;
  }
}

TEST(ScenarioTableTest, ALanguageLineGivesTheRunItsLanguageAndOnlyJaOrEnIsOne) {
  const auto table = Read(
      "ja  tutorial  1  60  -\n"
      "  language ja\n"
      "none  title  1  60  -\n"
      "fr  title  1  60  -\n"
      "  language fr\n");
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].language, "ja");
  EXPECT_NE(apptest::HeadlessArgsOf(table[0], "/d").find("--language ja"), std::string::npos);
  EXPECT_EQ(table[1].language, "");
  // Without a language line the flag is left out altogether, so the run takes the system's
  // language.
  EXPECT_EQ(apptest::HeadlessArgsOf(table[1], "/d").find("--language"), std::string::npos);
  // The fifth line of the table is "language fr"; the scenario stays in the table and carries the
  // refusal.
  EXPECT_NE(table[2].problem.find("line 5"), std::string::npos) << table[2].problem;
}
