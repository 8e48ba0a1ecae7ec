#include "tests/app/AppRun.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace apptest {

RunResult RunOrvane(const std::string& args) {
  RunResult r;
  const std::string command = std::string(ORVANE_BINARY) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

void AppRun::SetUp() {
  char folder[] = "/tmp/orvane-app-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  dir = folder;
}

void AppRun::TearDown() { std::filesystem::remove_all(dir); }

}  // namespace apptest
