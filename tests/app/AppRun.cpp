/*
 * Runs the game's executable through a shell for the tests and collects its output and exit code.
 */
#include "tests/app/AppRun.h"

#include <sys/wait.h>

#include <cstdio>

#include "game/core/PlayerData.h"

namespace apptest {

RunResult RunOrvane(const std::string& args, Captured captured) {
  RunResult r;
  // Order matters: standard error is first pointed at the pipe, then standard output alone is
  // discarded. The other way round, both would be lost.
  const char* redirect = captured == Captured::Both ? " 2>&1" : " 2>&1 >/dev/null";
  const std::string command = std::string(ORVANE_BINARY) + " " + args + redirect;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  const int status = pclose(pipe);
  // A run ended by a signal has no exit status and gives -1.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

void AppRun::SetUp() {
  ASSERT_FALSE(folder_.path().empty()) << "no temporary data folder";
  dir = folder_.path();
  saveFile = dir + "/" + game::PlayerData::SAVE_FILE_NAME;
}

}  // namespace apptest
