// Replays every screenshot scenario headless, so a change that breaks one shows here and not first
// in a picture nobody looks at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/app/ScenarioTable.h"

namespace {
using apptest::Scenario;
using apptest::Scenarios;

// Errors every play run is known to log while a piece of content is still missing: a line goes
// from here when its piece is built; any other error or warning fails the replay.
const std::set<std::string> kKnownErrors = {};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool IsProblem(const std::string& line) {
  const bool error = line.rfind("error: ", 0) == 0;
  const bool warning = line.rfind("warning: ", 0) == 0;
  return (error && !kKnownErrors.count(line)) || warning;
}

class ScenarioReplay : public apptest::AppRun, public testing::WithParamInterface<Scenario> {};
}  // namespace

TEST(ScenarioTable, NamesEveryInputScriptOfTheFolder) {
  ASSERT_FALSE(Scenarios().empty()) << "no scenarios in " ORVANE_SCENARIOS_DIR "/scenarios.txt";
  std::set<std::string> used;
  for (const Scenario& s : Scenarios()) used.insert(s.inputs.begin(), s.inputs.end());
  for (const auto& entry : std::filesystem::directory_iterator(ORVANE_SCENARIOS_DIR)) {
    if (entry.path().extension() != ".input") continue;
    const std::string file = entry.path().filename().string();
    EXPECT_TRUE(used.count(file)) << file << " has no scenario";
  }
}

TEST_P(ScenarioReplay, RunsHeadlessToItsKeyLinesWithNoNewErrors) {
  const Scenario& s = GetParam();
  ASSERT_TRUE(s.problem.empty()) << s.problem;
  const apptest::RunResult r = apptest::RunOrvane(apptest::HeadlessArgsOf(s, dir));
  ASSERT_EQ(r.exitCode, 0) << r.out;

  const std::vector<std::string> lines = Lines(r.out);
  for (const std::string& line : lines) EXPECT_FALSE(IsProblem(line)) << line;
  auto next = lines.begin();
  for (const std::string& expected : s.expect) {
    next = std::find(next, lines.end(), expected);
    ASSERT_NE(next, lines.end()) << "no \"" << expected << "\" after the lines before it in:\n" << r.out;
    ++next;
  }
  for (const std::string& absent : s.never)
    EXPECT_EQ(std::find(lines.begin(), lines.end(), absent), lines.end()) << absent << "\n" << r.out;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioReplay, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                           return apptest::TestNameOf(info.param, info.index);
                         });
