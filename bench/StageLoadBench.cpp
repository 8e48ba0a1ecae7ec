// The stage's load and its memory. In one process: the scene "play" made from fresh resources,
// up to its first frame (the atlas pictures stay painted from the first load, as they do in a
// run). As a player runs it: the app itself, headless or offscreen, started afresh each time; its
// wall time to a given frame and its peak resident memory (what `time -f %M` reports; read from the
// child's own high-water mark while it runs, since a child of this large process inherits its
// figure in the usage that wait returns).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

void StageLoadHeadless(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<bench::BenchWorld>();
    state.ResumeTiming();
    bench->world.LoadSceneNow("play");
    bench->world.Step();
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(StageLoadHeadless)->Unit(benchmark::kMillisecond);

// The process's peak resident set in megabytes, 0 once it has gone.
double PeakResidentMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string key; status >> key;) {
    if (key == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
  }
  return 0;
}

// The app in a mode ("--headless" or "--offscreen") on a scene for state.range(0) frames: seconds
// of wall time and the peak resident set.
void RunApp(benchmark::State& state, const char* mode, const char* scene = "play") {
  const std::string frames = std::to_string(state.range(0));
  double peakMegabytes = 0;
  for (auto _ : state) {
    testsupport::TempFolder data;
    std::vector<std::string> args = {ORVANE_BINARY, mode,   "--scene",    scene,
                                     "--frames",    frames, "--data-dir", data.path()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    double peak = 0;
    pid_t done = 0;
    while (spawned == 0 && (done = waitpid(pid, &status, WNOHANG)) == 0) {
      peak = std::max(peak, PeakResidentMegabytes(pid));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (spawned != 0 || done != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError((std::string("the app did not run to its last frame ") + mode).c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    peakMegabytes = std::max(peakMegabytes, peak);
  }
  state.counters["peak_rss_MB"] = peakMegabytes;
}
void HeadlessAppRun(benchmark::State& state) { RunApp(state, "--headless"); }
void OffscreenAppRun(benchmark::State& state) { RunApp(state, "--offscreen"); }
// 10 frames: the logo, before the stage loads; 30: the stage loaded and its first frames played,
// so the difference is the load; 600 and 3000: ten and fifty seconds of play.
BENCHMARK(HeadlessAppRun)->Arg(10)->Arg(30)->Arg(600)->Arg(3000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OffscreenAppRun)->Arg(10)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);
// A boss stage with a colony of its own and the stage-7 boss: the heaviest stage to hold.
void HeadlessBossAppRun(benchmark::State& state) { RunApp(state, "--headless", "boss_stage_7"); }
BENCHMARK(HeadlessBossAppRun)->Arg(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
