// The input-script reader behind --input: the bytes become a script file, the reader loads it,
// and the frames it names are fed as a headless run would feed them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::FuzzFiles::Write("touches.input", data, size);
  engine::ScriptedInput script;
  script.LoadFile(path);

  const auto& events = script.Events();
  for (std::size_t i = 1; i < events.size(); ++i) {
    if (events[i - 1].frame > events[i].frame) {
      std::fprintf(stderr, "fuzz: script events out of frame order at %zu\n", i);
      std::abort();
    }
  }
  // A bounded number of frames: each distinct frame once, as the run's step would reach it.
  constexpr std::size_t kMaxFedFrames = 64;
  std::size_t fed = 0;
  for (std::size_t i = 0; i < events.size() && fed < kMaxFedFrames; ++i) {
    if (i > 0 && events[i].frame == events[i - 1].frame) continue;
    script.FeedFrame(events[i].frame);
    engine::Input::NewFrame();
    for (int touch = 0; touch < engine::Input::touchCount(); ++touch) engine::Input::GetTouch(touch);
    ++fed;
  }
  engine::Input::Reset();
  return 0;
}
