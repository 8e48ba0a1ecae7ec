// A run must play the same whether it draws or not: the headless run (null renderer) and the
// offscreen run (the GLES 3 renderer drawing every frame) of the same scenario must log the same
// lines. Logic that reads something only a real renderer makes (meshes or pictures it let go,
// sizes it learns while drawing) shows here as a different log.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/app/ScenarioTable.h"
#include "tests/support/TempFolder.h"

namespace {
using apptest::RunOrvane;
using apptest::RunResult;
using apptest::Scenario;

// Short scenarios that bring in much of what is drawn: a boss's entrance and fight, the stage's
// waves with their explosions and items.
const char* const kScenarios[] = {"boss_stage_2", "stage_in_play"};

const Scenario* Find(const std::string& name) {
  for (const Scenario& s : apptest::Scenarios())
    if (s.name == name) return &s;
  return nullptr;
}

// The run's lines, its data folder written as one word so two runs' lines compare.
std::vector<std::string> LinesOf(const std::string& out, const std::string& dataDir) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    for (size_t at = line.find(dataDir); at != std::string::npos; at = line.find(dataDir, at))
      line.replace(at, dataDir.size(), "DATA");
    lines.push_back(line);
  }
  return lines;
}

struct PlayedRun {
  RunResult result;
  std::vector<std::string> lines;
};

PlayedRun Play(const Scenario& s, bool offscreen) {
  testsupport::TempFolder folder;
  std::string args = apptest::HeadlessArgsOf(s, folder.path());
  if (offscreen) args.replace(args.find("--headless"), std::string("--headless").size(), "--offscreen");
  PlayedRun run;
  run.result = RunOrvane(args);
  run.lines = LinesOf(run.result.out, folder.path());
  return run;
}

bool NoGl(const RunResult& r) {
  return r.exitCode != 0 && (r.out.find("cannot open a window with OpenGL ES 3.0") != std::string::npos ||
                             r.out.find("cannot start the OpenGL ES 3.0 renderer") != std::string::npos);
}
}  // namespace

TEST(OffscreenReplay, DrawingEveryFrameLogsWhatTheHeadlessRunLogs) {
  for (const char* name : kScenarios) {
    SCOPED_TRACE(name);
    const Scenario* s = Find(name);
    ASSERT_NE(s, nullptr) << "no scenario " << name << " in the table";
    const PlayedRun offscreen = Play(*s, true);
    if (NoGl(offscreen.result)) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << offscreen.result.out;
    ASSERT_EQ(offscreen.result.exitCode, 0) << offscreen.result.out;
    const PlayedRun headless = Play(*s, false);
    ASSERT_EQ(headless.result.exitCode, 0) << headless.result.out;
    ASSERT_FALSE(s->expect.empty());
    EXPECT_NE(headless.result.out.find(s->expect.back()), std::string::npos) << headless.result.out;
    EXPECT_EQ(offscreen.lines, headless.lines);
  }
}
