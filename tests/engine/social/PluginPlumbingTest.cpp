#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/social/PluginDeliveries.h"
#include "engine/social/PluginEvent.h"
#include "engine/social/PluginScript.h"

namespace engine {
namespace {

struct Listener : Object {};

TEST(PluginEventTest, ReachesLiveSubscribersInOrderAndForgetsDestroyedOnes) {
  PluginEvent<int> event;
  std::vector<std::string> heard;
  // Kept on the heap so that it can be destroyed in the middle of the test.
  auto first = std::make_unique<Listener>();
  Listener second;
  event.Subscribe(first.get(), [&](int v) { heard.push_back("first " + std::to_string(v)); });
  const int token = event.Subscribe(&second, [&](int v) { heard.push_back("second " + std::to_string(v)); });
  // Without an owner nothing is subscribed, and token 0 says so.
  EXPECT_EQ(event.Subscribe(nullptr, [](int) {}), 0);

  event.Raise(1);
  first.reset();  // destroyed without unsubscribing
  event.Raise(2);
  event.Unsubscribe(token);
  event.Raise(3);

  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
  // Only second was unsubscribed by token; the entry of the destroyed first has to be gone as
  // well.
  EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(PluginEventTest, AHandlerMayUnsubscribeAnotherWhileRaised) {
  PluginEvent<> event;
  Listener a, b;
  int bHeard = 0;
  int bToken = 0;
  // The token is captured by reference because b subscribes only on the next line. Since a is
  // called first, b must be skipped within the same Raise.
  event.Subscribe(&a, [&] { event.Unsubscribe(bToken); });
  bToken = event.Subscribe(&b, [&] { ++bHeard; });
  event.Raise();
  EXPECT_EQ(bHeard, 0);
}

TEST(PluginScriptTest, AnswersFromTheQueueThenTheDefaultAndLogsEveryCall) {
  PluginScript script;
  script.Queue("login", {PluginOutcome::Success, 3});
  script.Queue("login", {PluginOutcome::NoAnswer, 0});

  const PluginAnswer a = script.Take("login");
  const PluginAnswer b = script.Take("login", "user_friends");
  const PluginAnswer c = script.Take("login");
  EXPECT_EQ(a.outcome, PluginOutcome::Success);
  EXPECT_EQ(a.afterFrames, 3);
  EXPECT_EQ(b.outcome, PluginOutcome::NoAnswer);
  EXPECT_EQ(c.outcome, PluginOutcome::Failure);  // nothing queued: "not available" at once
  EXPECT_EQ(c.afterFrames, 0);
  EXPECT_EQ(script.CallLog(), (std::vector<std::string>{"login", "login user_friends", "login"}));
  EXPECT_EQ(script.CallCount("login"), 3);
  // "log" is the beginning of "login", so a count by prefix would wrongly give 3.
  EXPECT_EQ(script.CallCount("log"), 0);

  script.SetDefault({PluginOutcome::Success, 1});
  script.Reset();
  // Reset also discards the default set above; otherwise this would be Success.
  EXPECT_EQ(script.Take("post").outcome, PluginOutcome::Failure);
}

TEST(PluginDeliveriesTest, DeliversAtOnceOrWhenDueInScheduleOrder) {
  Time::Reset();
  PluginDeliveries::Reset();
  std::vector<std::string> got;
  // A delay of 0 runs the callback inside After, before any DeliverDue.
  PluginDeliveries::After(0, [&] { got.push_back("now"); });
  PluginDeliveries::After(2, [&] { got.push_back("two"); });
  PluginDeliveries::After(1, [&] {
    got.push_back("one");
    // Scheduled while frame 1 is being delivered, so it is due in frame 2, the same as "two", and
    // follows it because it was scheduled later.
    PluginDeliveries::After(1, [&] { got.push_back("chained"); });
  });
  EXPECT_EQ(got, std::vector<std::string>{"now"});

  std::vector<size_t> sizes;
  for (int frame = 0; frame < 4; ++frame) {
    PluginDeliveries::DeliverDue();
    sizes.push_back(got.size());
    Time::AdvanceFrame();
  }
  // Delivery comes before the clock moves: frame 0 adds nothing to "now", frame 1 adds "one",
  // frame 2 adds "two" and "chained", and frame 3 finds nothing left.
  EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 4, 4}));
  EXPECT_EQ(got, (std::vector<std::string>{"now", "one", "two", "chained"}));
  EXPECT_EQ(PluginDeliveries::Pending(), 0);
}

}  // namespace
}  // namespace engine
