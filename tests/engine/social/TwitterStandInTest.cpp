/*
 * Drives a TwitterStandIn through its four calls and checks the events it raises, its state flags,
 * its call log and what it writes to the log. The fixture subscribes to the plugin's events and
 * notes each as a name and frame number. A test queues an answer on the script under a call's
 * name, makes that call, then advances frames so that delayed answers come due. The frame counter
 * and the delivery queue are shared by the whole process, so they are reset around the tests.
 */
#include "engine/social/TwitterStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/social/PluginDeliveries.h"
#include "engine/social/TwitterPlugin.h"

namespace engine {
namespace {

struct Owner : Object {};

// A stand-in with every event written down as it arrives, by name and frame.
class TwitterStandInTest : public ::testing::Test {
 protected:
  // The expected strings hold absolute frame numbers, so the counter has to start at 0 and no
  // delivery may be left over from an earlier test.
  void SetUp() override {
    Time::Reset();
    PluginDeliveries::Reset();
    Listen();
  }
  // Kept apart from SetUp because the plugin's Reset drops every subscriber: a test that resets
  // and still wants to hear events must call this again.
  void Listen() {
    // Builds a handler that ignores the event's text and records only the name. The initialised
    // event passes no argument, so it needs its own lambda.
    const auto note = [this](const char* name) { return [this, name](const std::string&) { Heard(name); }; };
    plugin.initialised.Subscribe(&owner, [this] { Heard("initialised"); });
    plugin.loginSucceeded.Subscribe(&owner, note("loginSucceeded"));
    plugin.loginFailed.Subscribe(&owner, note("loginFailed"));
    plugin.requestFinished.Subscribe(&owner, note("requestFinished"));
    plugin.requestFailed.Subscribe(&owner, note("requestFailed"));
  }
  void TearDown() override { PluginDeliveries::Reset(); }

  void Heard(const char* name) { heard.push_back(std::string(name) + " @" + std::to_string(Time::frameCount())); }
  // The counter moves before the deliveries run, so an answer due after 2 frames is noted as "@2".
  // An answer with a delay of 0 is noted as "@0", which is only possible during the call itself,
  // before the first pass here.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Time::AdvanceFrame();
      PluginDeliveries::DeliverDue();
    }
  }
  // Taking a std::string makes the comparisons go by text, not by pointer. A name that matches
  // none of the four calls nothing.
  void Call(const std::string& call) {
    if (call == TwitterStandIn::kInit) plugin.Init("key", "secret", "scheme");
    if (call == TwitterStandIn::kShowLoginDialog) plugin.ShowLoginDialog();
    if (call == TwitterStandIn::kLogout) plugin.Logout();
    if (call == TwitterStandIn::kPostStatusUpdate) plugin.PostStatusUpdate("status");
  }

  // Members are destroyed in reverse order, so the plugin goes before the owner its handlers were
  // subscribed with.
  Owner owner;
  TwitterStandIn plugin;
  std::vector<std::string> heard;
};

TEST_F(TwitterStandInTest, EachCallRaisesTheEventItsAnswerNamesWhenTheAnswerIsDue) {
  struct Case {
    const char* call;
    PluginAnswer answer;
    bool loggedInBefore;
    std::vector<std::string> heard;  // after three frames
    // The initialised column is compared only in the kInit rows; elsewhere it is a filler.
    bool initialised, loggedIn;
  };
  // A failed or unanswered init raises no event at all, unlike the other calls, which report
  // failure. A failed logout leaves the user logged in.
  const Case cases[] = {
      {TwitterStandIn::kInit, {PluginOutcome::Success, 0}, false, {"initialised @0"}, true, false},
      {TwitterStandIn::kInit, {PluginOutcome::Success, 2}, false, {"initialised @2"}, true, false},
      {TwitterStandIn::kInit, {PluginOutcome::Failure, 0}, false, {}, false, false},
      {TwitterStandIn::kInit, {PluginOutcome::NoAnswer, 0}, false, {}, false, false},
      {TwitterStandIn::kShowLoginDialog, {PluginOutcome::Success, 1}, false, {"loginSucceeded @1"}, false, true},
      {TwitterStandIn::kShowLoginDialog, {PluginOutcome::Failure, 0}, false, {"loginFailed @0"}, false, false},
      {TwitterStandIn::kShowLoginDialog, {PluginOutcome::NoAnswer, 0}, false, {}, false, false},
      {TwitterStandIn::kLogout, {PluginOutcome::Success, 0}, true, {"requestFinished @0"}, false, false},
      {TwitterStandIn::kLogout, {PluginOutcome::Failure, 2}, true, {"requestFailed @2"}, false, true},
      {TwitterStandIn::kLogout, {PluginOutcome::NoAnswer, 0}, true, {}, false, true},
      {TwitterStandIn::kPostStatusUpdate, {PluginOutcome::Success, 0}, true, {"requestFinished @0"}, false, true},
      {TwitterStandIn::kPostStatusUpdate, {PluginOutcome::Failure, 1}, true, {"requestFailed @1"}, false, true},
      {TwitterStandIn::kPostStatusUpdate, {PluginOutcome::NoAnswer, 0}, true, {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " after " + std::to_string(c.answer.afterFrames));
    // The previous row left the counter at 3, while this row's expected frames count from 0.
    Time::Reset();
    heard.clear();
    plugin.Reset();
    Listen();
    // Set after Reset, so that Reset cannot undo the row's starting state.
    plugin.SetLoggedIn(c.loggedInBefore);
    plugin.script().Queue(c.call, c.answer);
    Call(c.call);
    // The longest delay in the table is 2, so the third frame would show an event raised twice or
    // late.
    Frames(3);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(plugin.loggedIn(), c.loggedIn);
    EXPECT_EQ(plugin.IsLoggedIn(), c.loggedIn);
    if (std::string(c.call) == TwitterStandIn::kInit) {
      EXPECT_EQ(plugin.isInitialised(), c.initialised);
    }
    EXPECT_EQ(plugin.script().CallLog(), std::vector<std::string>{c.call});
  }
}

// Four calls give three events, because a failing Init raises none, but four log lines. The lines
// are compared whole, so any argument added to one of them breaks the test.
TEST_F(TwitterStandInTest, WithNothingScriptedEveryCallFailsAtOnceWithOneLogLineWithoutItsArguments) {
  LogRecorder log;
  plugin.Init("KEY-never-logged", "SECRET-never-logged", "twitterplugin");
  plugin.ShowLoginDialog();
  plugin.Logout();
  plugin.PostStatusUpdate("status never logged");
  EXPECT_EQ(heard, (std::vector<std::string>{"loginFailed @0", "requestFailed @0", "requestFailed @0"}));
  EXPECT_FALSE(plugin.isInitialised());
  std::vector<std::string> lines;
  for (const LogLine& line : log.Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"TwitterStandIn: init", "TwitterStandIn: showLoginDialog",
                                             "TwitterStandIn: logout", "TwitterStandIn: postStatusUpdate"}));
  // The arguments stay readable through the getters even though the log leaves them out.
  EXPECT_EQ(plugin.consumerKey(), "KEY-never-logged");
  EXPECT_EQ(plugin.callbackScheme(), "twitterplugin");
  EXPECT_EQ(plugin.lastStatus(), "status never logged");
}

// The answer is due at frame 2 and three frames run. Since Reset also removes the subscribers, an
// empty list of events alone would not prove the answer was dropped; the login flag does, as a
// delivered success would have set it.
TEST_F(TwitterStandInTest, ResetDropsAnswersOnTheirWayAndEverySubscriber) {
  plugin.script().Queue(TwitterStandIn::kShowLoginDialog, {PluginOutcome::Success, 2});
  plugin.ShowLoginDialog();
  plugin.Reset();
  Frames(3);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(plugin.loggedIn());
  EXPECT_EQ(plugin.loginSucceeded.SubscriberCount(), 0u);
  EXPECT_TRUE(plugin.script().CallLog().empty());
}

TEST_F(TwitterStandInTest, AnAnswerOnItsWayOutlivesNoStandIn) {
  {
    TwitterStandIn local;
    local.script().Queue(TwitterStandIn::kLogout, {PluginOutcome::Success, 1});
    local.Logout();
  }
  Frames(2);  // the delivery finds its stand-in gone and does nothing
  EXPECT_EQ(PluginDeliveries::Pending(), 0);
}

TEST(TwitterPluginTest, TheSharedStandInUnlessAnotherIsInstalled) {
  // The installed plugin is static state, so the test starts by clearing whatever was set before.
  TwitterPlugin::Reset();
  EXPECT_EQ(&TwitterPlugin::Current(), &TwitterStandIn::Shared());
  TwitterStandIn other;
  TwitterPlugin::Install(&other);
  EXPECT_EQ(&TwitterPlugin::Current(), &other);
  TwitterStandIn::Shared().SetLoggedIn(true);
  TwitterPlugin::Reset();
  EXPECT_EQ(&TwitterPlugin::Current(), &TwitterStandIn::Shared());
  EXPECT_FALSE(TwitterStandIn::Shared().loggedIn());
}

}  // namespace
}  // namespace engine
