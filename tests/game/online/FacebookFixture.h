#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/null/RecordingHttpTransport.h"
#include "engine/platform/Settings.h"
#include "engine/social/FacebookStandIn.h"
#include "tests/support/GameFixture.h"

namespace testsupport {

// A headless game world with a fresh Facebook stand-in, a real-time clock that moves only when a
// test moves it, and the HTTP client sending to a recorder.
class FacebookFixture : public GameFixture {
 protected:
  using Outcome = engine::PluginOutcome;
  static constexpr float kTimeout = 30.0f;

  void SetUp() override {
    GameFixture::SetUp();
    plugin = &engine::FacebookStandIn::InstallNew();
    engine::Time::SetRealtimeSource([this] { return realNow; });
    auto recording = std::make_unique<engine::RecordingHttpTransport>();
    http = recording.get();
    engine::HttpClient::SetTransport(std::move(recording));
    engine::Settings::Set("facebook_graph_url", "https://graph.test");
    engine::Settings::Set("facebook_share_link", "https://orvane.test/get");
  }
  void TearDown() override {
    GameFixture::TearDown();
    engine::Time::SetRealtimeSource(nullptr);
    engine::HttpClient::SetTransport(nullptr);
    engine::Settings::Reset();
    engine::FacebookPlugin::Reset();
  }

  void Queue(const char* call, Outcome outcome, int afterFrames = 0) {
    plugin->script().Queue(call, {outcome, afterFrames});
  }
  // Steps until done() holds, at most `limit` frames; a picture download may take a moment of its
  // own thread, so each frame gives it a little time. False at the limit.
  bool StepUntil(const std::function<bool()>& done, int limit = 200) {
    for (int frame = 0; frame < limit; ++frame) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      Step();
    }
    return done();
  }
  // The plug-in stays silent: half a minute of real time passes in one frame.
  void LetTheTimeOutPass() {
    realNow += kTimeout + 1.0;
    Step();
  }
  // The stand-in answers as if the player had logged in before.
  void LoggedIn() { plugin->SetSessionValid(true); }

  engine::FacebookStandIn* plugin = nullptr;
  engine::RecordingHttpTransport* http = nullptr;
  double realNow = 0;
};

}  // namespace testsupport
