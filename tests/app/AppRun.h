#pragma once
#include <gtest/gtest.h>

#include <string>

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
  void TearDown() override;
  std::string dir;
};

}  // namespace apptest
