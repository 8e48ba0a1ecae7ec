#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"

namespace apptest {

struct RunResult {
  int exitCode = -1;
  std::string out;  // stdout and stderr, interleaved as printed
};

// Runs the real executable with these flags and waits for it.
RunResult RunOrvane(const std::string& args);

// A fresh data folder per test, removed afterwards, so no run sees another's save.
class AppRun : public testing::Test {
 protected:
  void SetUp() override;
  std::string dir;
  std::string saveFile;  // the save file the game keeps in dir

 private:
  testsupport::TempFolder folder_;
};

}  // namespace apptest
