#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace apptest {

// One scenario of tools/scenarios/scenarios.txt: a run that tools/screenshots.sh takes a picture of.
struct Scenario {
  std::string name;
  std::string scene;
  uint64_t seed = 0;
  uint64_t frames = 0;
  std::string input;                // a file of the scenarios folder; empty for none
  std::vector<std::string> expect;  // log lines the run prints, in this order
  std::vector<std::string> never;   // log lines the run must not print
  std::string problem;              // why a line of it could not be read; empty when it reads well
};

// The scenarios of the table in the given folder, in file order.
std::vector<Scenario> ReadScenarios(const std::string& folder);

}  // namespace apptest
