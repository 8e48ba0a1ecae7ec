#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace engine {
class ScriptedInput;
class World;
}  // namespace engine

namespace apptest {

// One scenario of tools/scenarios/scenarios.txt: a run that tools/screenshots.sh takes a picture of.
struct Scenario {
  std::string name;
  std::string scene;
  uint64_t seed = 0;
  uint64_t frames = 0;
  std::vector<std::string> inputs;  // files of the scenarios folder, played as one script
  std::vector<app::SaveSlot> save;  // slots set in the save before the run ("save <slot> <value>")
  std::string language;             // "ja" or "en" for the screens ("language <ja|en>"); empty: the system's
  std::vector<std::string> expect;  // log lines the run prints, in this order
  std::vector<std::string> never;   // log lines the run must not print
  std::string problem;              // why a line of it could not be read; empty when it reads well
};

// The scenarios of the table in the given folder, in file order.
std::vector<Scenario> ReadScenarios(const std::string& folder);
// The table of tools/scenarios, read once.
const std::vector<Scenario>& Scenarios();

// Test lists show the scenario's name, not its bytes.
void PrintTo(const Scenario& s, std::ostream* os);
// Sets up an in-process run of the scenario as the app's headless run does: its seed, the input
// script, the preset save in the current data folder and the scene the start scene goes on to.
// False when an input file cannot be read.
bool PrepareInProcess(const Scenario& s, engine::ScriptedInput& script);
// The scenario of that name in the table, prepared and its start scene loaded in world, for a test
// that watches it frame by frame; null, with a test failure, when it is not there.
const Scenario* StartInProcess(const std::string& name, engine::World& world, engine::ScriptedInput& script);
// Keeps the first frame on which something was seen: at becomes frame when now holds and at < 0.
inline void MarkFirst(int& at, int frame, bool now) {
  if (now && at < 0) at = frame;
}
// The flags of a headless run of the scenario, logging, with its save in dataDir.
std::string HeadlessArgsOf(const Scenario& s, const std::string& dataDir);
// The name of a test made from the scenario at this place in the table.
std::string TestNameOf(const Scenario& s, size_t index);

}  // namespace apptest
