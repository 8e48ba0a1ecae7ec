#include "tests/app/ScenarioTable.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace apptest {
namespace {
// The text after "<word> " when the entry starts with it.
bool After(const std::string& entry, const std::string& word, std::string& rest) {
  if (entry.rfind(word + " ", 0) != 0) return false;
  rest = entry.substr(word.size() + 1);
  return true;
}

void Note(Scenario& s, int lineNumber, const std::string& what) {
  if (s.problem.empty()) s.problem = "scenarios.txt line " + std::to_string(lineNumber) + ": " + what;
}
}  // namespace

std::vector<Scenario> ReadScenarios(const std::string& folder) {
  std::vector<Scenario> out;
  std::ifstream file(folder + "/scenarios.txt");
  std::string line;
  for (int lineNumber = 1; std::getline(file, line); ++lineNumber) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    if (start == 0) {
      Scenario& s = out.emplace_back();
      std::istringstream words(line);
      if (!(words >> s.name >> s.scene >> s.seed >> s.frames >> s.input))
        Note(s, lineNumber, "expected <picture> <scene> <seed> <frames> <input or ->");
      if (s.input == "-") s.input.clear();
      continue;
    }
    if (out.empty()) {
      Note(out.emplace_back(), lineNumber, "a log line before the first scenario");
      continue;
    }
    const std::string entry = line.substr(start);
    std::string text;
    if (After(entry, "expect", text))
      out.back().expect.push_back(text);
    else if (After(entry, "never", text))
      out.back().never.push_back(text);
    else
      Note(out.back(), lineNumber, "expected \"expect <log line>\" or \"never <log line>\"");
  }
  return out;
}

const std::vector<Scenario>& Scenarios() {
  static const std::vector<Scenario> scenarios = ReadScenarios(ORVANE_SCENARIOS_DIR);
  return scenarios;
}

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

std::string HeadlessArgsOf(const Scenario& s, const std::string& dataDir) {
  std::string args = "--headless --scene " + s.scene + " --seed " + std::to_string(s.seed) + " --frames " +
                     std::to_string(s.frames) + " --data-dir " + dataDir + " --log";
  if (!s.input.empty()) args += " --input " ORVANE_SCENARIOS_DIR "/" + s.input;
  return args;
}

std::string TestNameOf(const Scenario& s, size_t index) {
  return s.name.empty() ? "unnamed_" + std::to_string(index) : s.name;
}

}  // namespace apptest
