/*
 * Parses the text table of scripted runs into Scenario records and turns a record into a run,
 * either as flags for the executable or as state set up in the test's own process. A bad line
 * doesn't stop the parsing: its reason goes into the record's problem, which a caller checks
 * before using the rest. Scenarios() keeps one table until the program ends, so pointers into it
 * stay valid. HeadlessArgsOf and PrepareInProcess must pass on the same settings, or the two kinds
 * of run drift apart; the frame count is only a flag, and an in-process caller steps the frames
 * itself.
 */
#include "tests/app/ScenarioTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/SavePreset.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "game/scenes/Logo.h"

namespace apptest {
namespace {
// The text after "<word> " when the entry starts with it.
bool After(const std::string& entry, const std::string& word, std::string& rest) {
  // The space is part of the match, so "saved 1 2" is not a "save" entry, and neither is a bare
  // "save". On a mismatch rest keeps its old value.
  if (entry.rfind(word + " ", 0) != 0) return false;
  rest = entry.substr(word.size() + 1);
  return true;
}

// "a.input+b.input": the pieces of one script; "-" for none.
std::vector<std::string> InputsOf(const std::string& field) {
  std::vector<std::string> inputs;
  if (field == "-") return inputs;
  // With "a.input+b.input" (15 characters) the first '+' is at 7, the second piece starts at 8,
  // and start then becomes 16 and ends the loop. The <= matters for a trailing '+': it gives an
  // empty last piece instead of being dropped unseen.
  for (size_t start = 0; start <= field.size();) {
    // find gives npos when no '+' is left; min turns that into the end of the field.
    const size_t plus = std::min(field.find('+', start), field.size());
    inputs.push_back(field.substr(start, plus - start));
    start = plus + 1;
  }
  return inputs;
}

void Note(Scenario& s, int lineNumber, const std::string& what) {
  // Keeps the first reason only, since later ones may just follow from it.
  if (s.problem.empty()) s.problem = "scenarios.txt line " + std::to_string(lineNumber) + ": " + what;
}
void ReadSaveSlot(const std::string& text, Scenario& s, int lineNumber) {
  std::istringstream words(text);
  app::SaveSlot slot;
  std::string rest;
  // Both numbers must read and nothing may follow them: "10 40" is taken, while "10", "ten 4" and
  // "10 4 5" are noted and add no slot.
  if (!(words >> slot.key >> slot.value) || (words >> rest))
    Note(s, lineNumber, "expected \"save <slot> <value>\"");
  else
    s.save.push_back(slot);
}
}  // namespace

std::vector<Scenario> ReadScenarios(const std::string& folder) {
  std::vector<Scenario> out;
  std::ifstream file(folder + "/scenarios.txt");
  std::string line;
  for (int lineNumber = 1; std::getline(file, line); ++lineNumber) {
    const size_t start = line.find_first_not_of(" \t");
    // Blank lines and comments, indented or not, are skipped but still counted, so the numbers in
    // problems match the file.
    if (start == std::string::npos || line[start] == '#') continue;
    // Indentation decides what a line is: text in the first column starts a scenario, an indented
    // line adds to the latest one.
    if (start == 0) {
      // The record is added before its fields are read, so a row that fails still stands in the
      // table with its problem, and the indented lines below it don't land on the scenario before.
      Scenario& s = out.emplace_back();
      std::istringstream words(line);
      std::string inputs;
      if (!(words >> s.name >> s.scene >> s.seed >> s.frames >> inputs))
        Note(s, lineNumber, "expected <picture> <scene> <seed> <frames> <input[+input...] or ->");
      s.inputs = InputsOf(inputs);
      continue;
    }
    if (out.empty()) {
      // There is no scenario to hold the problem yet, so a nameless one is made for it.
      Note(out.emplace_back(), lineNumber, "a log line before the first scenario");
      continue;
    }
    const std::string entry = line.substr(start);
    std::string text;
    // The text runs to the end of the line, inner and trailing blanks included. A language other
    // than ja or en falls through to the note at the end.
    if (After(entry, "expect", text))
      out.back().expect.push_back(text);
    else if (After(entry, "never", text))
      out.back().never.push_back(text);
    else if (After(entry, "save", text))
      ReadSaveSlot(text, out.back(), lineNumber);
    else if (After(entry, "language", text) && (text == "ja" || text == "en"))
      out.back().language = text;
    else
      Note(out.back(), lineNumber,
           "expected \"expect <log line>\", \"never <log line>\", \"save <slot> <value>\" or \"language <ja|en>\"");
  }
  return out;
}

const std::vector<Scenario>& Scenarios() {
  // A table that can't be opened gives an empty vector and no error of its own.
  static const std::vector<Scenario> scenarios = ReadScenarios(ORVANE_SCENARIOS_DIR);
  return scenarios;
}

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

bool PrepareInProcess(const Scenario& s, engine::ScriptedInput& script) {
  engine::Random::InitState(s.seed);
  std::vector<std::string> paths;
  for (const std::string& input : s.inputs) paths.push_back(ORVANE_SCENARIOS_DIR "/" + input);
  // A failed read is only remembered: the save, language and scene are still set, and the caller
  // learns of it from the result.
  const bool read = script.LoadFiles(paths);
  app::PresetSave(s.save);
  // A run without a language of its own takes the system's, whatever the run before it had.
  if (s.language.empty())
    engine::Platform::ClearLanguageOverride();
  else
    engine::Platform::OverrideLanguage(s.language == "ja" ? engine::SystemLanguage::Japanese
                                                          : engine::SystemLanguage::English);
  game::Logo::SetFirstScene(s.scene);
  return read;
}

const Scenario* StartInProcess(const std::string& name, engine::World& world, engine::ScriptedInput& script) {
  for (const Scenario& s : Scenarios()) {
    if (s.name != name) continue;
    // ASSERT_TRUE can't be used in a function that returns a value, so a failed setup is recorded
    // and the scene is loaded all the same.
    EXPECT_TRUE(PrepareInProcess(s, script)) << name;
    // Comes after the preparation, because the start scene goes on to the scene set there.
    world.LoadSceneNow(engine::SceneManager::StartScene());
    return &s;
  }
  ADD_FAILURE() << name << " is not in the scenario table";
  return nullptr;
}

std::string HeadlessArgsOf(const Scenario& s, const std::string& dataDir) {
  std::string args = "--headless --scene " + s.scene + " --seed " + std::to_string(s.seed) + " --frames " +
                     std::to_string(s.frames) + " --data-dir " + dataDir + " --log";
  for (const std::string& input : s.inputs) args += " --input " ORVANE_SCENARIOS_DIR "/" + input;
  for (const app::SaveSlot& slot : s.save)
    args += " --save-slot " + std::to_string(slot.key) + "=" + std::to_string(slot.value);
  if (!s.language.empty()) args += " --language " + s.language;
  return args;
}

std::string TestNameOf(const Scenario& s, size_t index) {
  // A row without a name still needs a valid, unique test name, and its index gives one.
  return s.name.empty() ? "unnamed_" + std::to_string(index) : s.name;
}

}  // namespace apptest
