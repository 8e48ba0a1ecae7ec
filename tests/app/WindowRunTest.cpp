// The window build on a real display (Xvfb does), where the sanitizer build's leak check must
// only ever speak of our own leaks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

TEST_F(AppRun, WindowRunOnADisplayExitsCleanly) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  const RunResult r = RunOrvane("--frames 60 --data-dir " + dir);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.out.find("LeakSanitizer"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace apptest
