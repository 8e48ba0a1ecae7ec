#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"

namespace apptest {

// What RunResult::out holds.
enum class Captured { Both, StandardErrorOnly };

struct RunResult {
  int exitCode = -1;
  std::string out;  // stdout and stderr, interleaved as printed, or stderr alone
};

// Runs the real executable with these flags and waits for it.
RunResult RunOrvane(const std::string& args, Captured captured = Captured::Both);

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
