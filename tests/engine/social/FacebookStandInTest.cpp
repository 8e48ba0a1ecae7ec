#include "engine/social/FacebookStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/social/PluginDeliveries.h"

namespace engine {
namespace {

struct Owner : Object {};

class FacebookStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Due frames are counted on the shared clock, so the clock and the waiting answers start
    // afresh for each test.
    Time::Reset();
    PluginDeliveries::Reset();
    plugin = &FacebookStandIn::InstallNew();
    plugin->sessionOpenedEvent.Subscribe(&owner, [this] { heard.push_back("opened"); });
    plugin->loginFailedEvent.Subscribe(&owner, [this](const std::string& e) { heard.push_back("login failed " + e); });
    plugin->shareDialogSucceededEvent.Subscribe(&owner, [this](const std::string&) { heard.push_back("shared"); });
    plugin->shareDialogFailedEvent.Subscribe(&owner, [this](const std::string&) { heard.push_back("share failed"); });
  }
  // The handlers and recorders capture this, so the plugin and any waiting answers are cleared
  // before the fixture's members are destroyed.
  void TearDown() override {
    FacebookPlugin::Reset();
    PluginDeliveries::Reset();
  }
  // One frame as the world runs it: time moves on, then the due answers are handed over.
  void Frame() {
    // Time moves first, so an answer queued with a delay of 1 arrives in the first Frame after the
    // call.
    Time::AdvanceFrame();
    PluginDeliveries::DeliverDue();
  }
  FacebookCompletion Recorder() {
    return [this](const std::string& error, const FacebookResult& result) {
      // An empty error text means success; only then is the result's text recorded.
      heard.push_back(error.empty() ? "done " + result.text : "error " + error);
    };
  }

  Owner owner;
  FacebookStandIn* plugin = nullptr;
  std::vector<std::string> heard;
};

TEST_F(FacebookStandInTest, InPlayEveryCallIsNotAvailableAtOnce) {
  LogRecorder log;
  plugin->Init(true);
  plugin->LoginWithReadPermissions({"user_friends"});
  plugin->ShowShareDialog({{"description", "secret message"}});
  plugin->GraphRequest("me/apprequests", Recorder());
  plugin->GetFriends(Recorder());
  // No Frame has run, so these answers came during the calls themselves. Init answers nothing,
  // which leaves four entries for five calls.
  EXPECT_EQ(heard, (std::vector<std::string>{"login failed not available", "share failed", "error not available",
                                             "error not available"}));
  EXPECT_FALSE(plugin->IsSessionValid());
  EXPECT_EQ(plugin->initCount(), 1);
  // One line per call, no argument in it.
  EXPECT_EQ(log.Count("FacebookStandIn: "), 5);
  EXPECT_FALSE(log.Contains("secret"));
  EXPECT_FALSE(log.Contains("user_friends"));
  EXPECT_FALSE(log.Contains("apprequests"));
}

TEST_F(FacebookStandInTest, ScriptedAnswersComeWhenDueAndChangeTheSession) {
  // The number after the outcome is the delay in frames. The login is called first but takes 2, so
  // the graph reply with 1 overtakes it.
  plugin->script().Queue(FacebookStandIn::kLoginWithReadPermissions, {PluginOutcome::Success, 2});
  plugin->script().Queue(FacebookStandIn::kGraphRequest, {PluginOutcome::Success, 1});
  plugin->script().Queue(FacebookStandIn::kShareDialog, {PluginOutcome::NoAnswer, 0});
  plugin->script().Queue(FacebookStandIn::kLogout, {PluginOutcome::Success, 0});
  plugin->graphReplies["me/apprequests"] = "{\"data\":[]}";

  plugin->LoginWithReadPermissions({"user_friends"});
  plugin->GraphRequest("me/apprequests", Recorder());
  plugin->ShowShareDialog({{"title", "O.Q"}});
  EXPECT_TRUE(heard.empty());
  Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"done {\"data\":[]}"});
  // The session opens with the login's answer, not with the call, so after one frame it is still
  // closed.
  EXPECT_FALSE(plugin->IsSessionValid());
  Frame();
  EXPECT_EQ(heard.back(), "opened");
  EXPECT_TRUE(plugin->IsSessionValid());
  EXPECT_EQ(plugin->GetSessionPermissions(), std::vector<std::string>{"user_friends"});
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(heard.size(), 2u);  // the share dialog never answers
  EXPECT_EQ(plugin->lastShareDialog().at("title"), "O.Q");

  // Scripted with delay 0, so the session is closed by the time the call returns.
  plugin->Logout();
  EXPECT_FALSE(plugin->IsSessionValid());
  // The script's log keeps permissions and graph paths, which the debug log leaves out, but the
  // share dialog appears by name alone.
  EXPECT_EQ(plugin->script().CallLog(),
            (std::vector<std::string>{"LoginWithReadPermissions user_friends", "GraphRequest GET me/apprequests",
                                      "ShowShareDialog", "Logout"}));
}

TEST_F(FacebookStandInTest, AnAnswerDueAfterTheStandInWasReplacedIsDropped) {
  plugin->script().Queue(FacebookStandIn::kGetMe, {PluginOutcome::Success, 1});
  plugin->GetMe(Recorder());
  // The answer is still waiting here. plugin must not be used from now on, as its object may be
  // gone.
  FacebookPlugin::Reset();
  Frame();
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
