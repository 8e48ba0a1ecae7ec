#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/social/PluginDeliveries.h"
#include "engine/social/TwitterStandIn.h"
#include "game/online/PostMessage.h"
#include "game/online/SnsManagerLoader.h"
#include "game/online/TwitterEventListernerObject.h"
#include "game/online/TwitterPost.h"
#include "game/online/TwitterPostMan.h"
#include "game/online/VexoTwitterMan.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::PluginOutcome;
using engine::TwitterStandIn;
using game::TwitterEventListernerObject;
using game::TwitterPost;
using game::TwitterPostMan;
using game::VexoTwitterMan;
using Request = TwitterPostMan::eRequest;

// Test values only: the real ones live in a settings file that is never committed.
constexpr const char* kKey = "TESTKEY0123456789abcde";
// The log checks search for this text and for the key, so both must be strings that no ordinary
// log line would contain.
constexpr const char* kSecret = "TESTSECRET0123456789abcdefghijklmnopqrstuvw";
// Frames a scripted answer takes to come back.
constexpr int kAnswerFrames = 2;

// The Twitter manager object of the stage against the stand-in plug-in, on a real-time clock the
// test moves: 1/60 s a frame, and jumps past the answer time-out.
class TwitterLayerTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Settings::Set(game::PostMessage::kConsumerKeySetting, kKey);
    engine::Settings::Set(game::PostMessage::kConsumerSecretSetting, kSecret);
    // The source reads the fixture's own member through this, so TearDown takes it out again
    // before the fixture is gone.
    engine::Time::SetRealtimeSource([this] { return now; });
    Fresh();
  }
  void TearDown() override {
    engine::Time::SetRealtimeSource(nullptr);
    engine::Settings::Reset();
    GameFixture::TearDown();
  }

  // A new manager object (the old one goes, as at a scene change) and a new stand-in.
  void Fresh(bool withManager = true) {
    // The old manager gets a frame to disappear before the plug-in and its pending deliveries are
    // reset. Otherwise its listener, or an answer still on its way, could reach into the next
    // case.
    if (manager) engine::Destroy(manager);
    manager = nullptr;
    Step();
    engine::TwitterPlugin::Reset();
    engine::PluginDeliveries::Reset();
    if (withManager) {
      manager = engine::Instantiate(engine::Resources::Load<engine::Prefab>(
          game::SnsManagerLoader::TemplatePath(game::SnsManagerLoader::kTwitterManagerName)));
      ASSERT_NE(manager, nullptr);
    }
    log.Clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the step, so code running in that frame already sees the new time.
      now += engine::Time::kFixedStep;
      Step();
    }
  }
  void PastTheTimeOut() {
    // The jump alone ends nothing: the waiting code has to run to notice the time, and its
    // callbacks need frames too, hence the five that follow.
    now += TwitterEventListernerObject::kAnswerTimeOutSeconds;
    Frames(5);
  }
  static TwitterStandIn& Plugin() { return TwitterStandIn::Shared(); }
  // Looked up on each use instead of being kept, because Fresh() destroys the manager object and a
  // stored pointer would dangle.
  static TwitterPostMan& Man() { return *TwitterPostMan::instance(); }
  // Callbacks that count, installed for the next request.
  void Count() {
    successes = failures = 0;
    Man().FuncSuccess([this] { ++successes; });
    Man().FuncFail([this] { ++failures; });
  }
  // The success of the initialisation is counted as well, so a test that measures its own request
  // calls Count() again afterwards.
  void Initialised() {
    Count();
    ASSERT_TRUE(Man().RequestInitTwitter(kKey, kSecret));
    Frames(5);
    ASSERT_TRUE(Man().IsInit());
  }
  // Gives what follows the prefix in each matching line, in log order: "twitter_sequence: init"
  // becomes "init". Lines that hold the prefix further in are not taken.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log.Lines())
      if (line.text.rfind(prefix, 0) == 0) out.push_back(line.text.substr(prefix.size()));
    return out;
  }
  // Reads through the manager pointer, so it must not be called after Fresh(false) or once a test
  // has destroyed the manager.
  int Listeners() const { return static_cast<int>(manager->GetComponents<TwitterEventListernerObject>().size()); }

  double now = 0;
  engine::GameObject* manager = nullptr;
  int successes = 0;
  int failures = 0;
};

// The returned name serves both to queue the scripted answer and to count how often the plug-in
// was called.
const char* CallOf(Request request) {
  switch (request) {
    case Request::INIT:
      return TwitterStandIn::kInit;
    case Request::LOGIN:
      return TwitterStandIn::kShowLoginDialog;
    case Request::LOGOUT:
      return TwitterStandIn::kLogout;
    case Request::POST_MESSAGE:
      return TwitterStandIn::kPostStatusUpdate;
  }
  return "";
}

TEST_F(TwitterLayerTest, EachRequestEndsInOneCallbackOnSuccessFailureOrNoAnswer) {
  struct Case {
    Request request;
    PluginOutcome answer;
    bool success;
    // False only for a logout that succeeds; a failed or unanswered logout leaves the manager
    // initialised.
    bool initAfter;
    const char* successLine;  // logged on success
  };
  const Case cases[] = {
      // Initialisation succeeds one frame later whatever the plug-in says: its event is only logged.
      {Request::INIT, PluginOutcome::Success, true, true, "初期化成功"},
      {Request::INIT, PluginOutcome::Failure, true, true, "初期化成功"},
      {Request::INIT, PluginOutcome::NoAnswer, true, true, "初期化成功"},
      {Request::LOGIN, PluginOutcome::Success, true, true, "ログイン成功"},
      {Request::LOGIN, PluginOutcome::Failure, false, true, ""},
      {Request::LOGIN, PluginOutcome::NoAnswer, false, true, ""},
      {Request::LOGOUT, PluginOutcome::Success, true, false, "ログアウト成功"},
      {Request::LOGOUT, PluginOutcome::Failure, false, true, ""},
      {Request::LOGOUT, PluginOutcome::NoAnswer, false, true, ""},
      {Request::POST_MESSAGE, PluginOutcome::Success, true, true, "PostUpdate成功"},
      {Request::POST_MESSAGE, PluginOutcome::Failure, false, true, ""},
      {Request::POST_MESSAGE, PluginOutcome::NoAnswer, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(CallOf(c.request)) + " outcome " + std::to_string(static_cast<int>(c.answer)));
    Fresh();
    if (c.request != Request::INIT) Initialised();
    // Queued after Fresh(), which resets the plug-in. The answer takes 2 frames, well inside the
    // 10 that are run before the checks.
    Plugin().script().Queue(CallOf(c.request), {c.answer, kAnswerFrames});
    // Both the counters and the log start over here, because Initialised() has already caused a
    // success callback and its own result line, which would make the counts below 2 instead of 1.
    Count();
    log.Clear();
    bool started = false;
    switch (c.request) {
      case Request::INIT:
        started = Man().RequestInitTwitter(kKey, kSecret);
        break;
      case Request::LOGIN:
        started = Man().RequestLogin();
        break;
      case Request::LOGOUT:
        started = Man().RequestLogout();
        break;
      case Request::POST_MESSAGE:
        started = Man().RequestPostMessage("text");
        break;
    }
    ASSERT_TRUE(started);
    EXPECT_EQ(Man().GetRequest(), c.request);
    Frames(10);
    // Initialisation is left out because it succeeds without regard to the plug-in's answer; the
    // other three requests stay busy until an answer or the time-out.
    const bool waitsForTheTimeOut = c.request != Request::INIT && c.answer == PluginOutcome::NoAnswer;
    if (waitsForTheTimeOut) {
      EXPECT_EQ(successes + failures, 0) << "still waiting";
      EXPECT_TRUE(Man().IsBusy());
      PastTheTimeOut();
      EXPECT_TRUE(log.Contains("EventResultWait: no answer from the plug-in in time"));
    }
    EXPECT_EQ(successes, c.success ? 1 : 0);
    EXPECT_EQ(failures, c.success ? 0 : 1);
    EXPECT_EQ(Man().GetSequence(), TwitterPostMan::eSequence::STANDBY);
    EXPECT_EQ(Man().IsInit(), c.initAfter);
    EXPECT_EQ(log.Count(std::string("Result: ") + (c.success ? "True" : "False")), 1);
    if (c.success) {
      EXPECT_EQ(log.Count(c.successLine), 1);
    }
    EXPECT_EQ(Plugin().script().CallCount(CallOf(c.request)), 1);
    // The request is over by now, so these extra frames would expose a second callback, for
    // example one from the time-out after an answer had already been handled.
    Frames(100);
    EXPECT_EQ(successes + failures, 1) << "one callback only";
  }
}

TEST_F(TwitterLayerTest, TheStepSequenceInitialisesLogsInAndPostsToItsEnd) {
  struct Case {
    const char* name;
    // When true, the login step is still logged but the plug-in is not asked to log in. The
    // Failure queued for that case is therefore never used, the login call count stays 0 and the
    // post goes through.
    bool loggedInAlready;
    PluginOutcome login;
    PluginOutcome post;
    bool result;
    std::vector<std::string> steps;
  };
  const std::vector<std::string> posted = {"init", "login", "post", "success", "end"};
  const Case cases[] = {
      {"all answer", false, PluginOutcome::Success, PluginOutcome::Success, true, posted},
      {"logged in already", true, PluginOutcome::Failure, PluginOutcome::Success, true, posted},
      {"login fails", false, PluginOutcome::Failure, PluginOutcome::Success, false, {"init", "login", "fail", "end"}},
      {"login unanswered",
       false,
       PluginOutcome::NoAnswer,
       PluginOutcome::Success,
       false,
       {"init", "login", "fail", "end"}},
      {"post fails",
       false,
       PluginOutcome::Success,
       PluginOutcome::Failure,
       false,
       {"init", "login", "post", "fail", "end"}},
      {"post unanswered",
       false,
       PluginOutcome::Success,
       PluginOutcome::NoAnswer,
       false,
       {"init", "login", "post", "fail", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Nothing scripted for init: the plug-in says "not available", and initialisation still succeeds.
    Plugin().SetLoggedIn(c.loggedInAlready);
    Plugin().script().Queue(TwitterStandIn::kShowLoginDialog, {c.login, kAnswerFrames});
    Plugin().script().Queue(TwitterStandIn::kPostStatusUpdate, {c.post, kAnswerFrames});
    VexoTwitterMan& twitter = *VexoTwitterMan::instance();
    twitter.StartTwitterSequence("share text");
    Frames(30);
    // Either missing answer leaves the sequence in WAIT after 30 frames. Once the time-out has
    // passed, it still needs frames to go through its fail and end steps, which is why 10 more are
    // run.
    if (c.login == PluginOutcome::NoAnswer || c.post == PluginOutcome::NoAnswer) {
      EXPECT_TRUE(twitter.IsWait()) << "waiting for the answer";
      EXPECT_EQ(twitter.GetSequence(), VexoTwitterMan::WAIT);
      PastTheTimeOut();
      Frames(10);
    }
    EXPECT_FALSE(twitter.IsWait());
    EXPECT_EQ(twitter.IsResult(), c.result);
    EXPECT_EQ(twitter.GetSequence(), VexoTwitterMan::STAND_BY);
    EXPECT_EQ(Lines("twitter_sequence: "), c.steps);
    EXPECT_EQ(Plugin().consumerKey(), kKey);
    EXPECT_EQ(Plugin().callbackScheme(), "twitterplugin");
    EXPECT_EQ(Plugin().script().CallCount(TwitterStandIn::kShowLoginDialog), c.loggedInAlready ? 0 : 1);
    // The third step tells whether the post was reached: a failed login gives init, login, fail,
    // end, so no text may have arrived at the plug-in. A post that fails was still sent, so its
    // text is expected.
    const bool posts = c.steps.size() > 2 && c.steps[2] == "post";
    EXPECT_EQ(Plugin().lastStatus(), posts ? "share text" : "");
    // Fresh() cleared the log, so these are the lines of this case alone. The key, the secret and
    // the player's text must stay out of them, also on the failing paths.
    for (const engine::LogLine& line : log.Lines()) {
      EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("share text"), std::string::npos) << line.text;
    }
  }
}

TEST_F(TwitterLayerTest, WithoutAConsumerKeyTheSequenceFailsWithoutCallingThePlugin) {
  // One setting is taken away per turn while the other keeps its test value, which shows that
  // lacking either one is enough to stop the sequence before its login step.
  for (const char* setting : {game::PostMessage::kConsumerKeySetting, game::PostMessage::kConsumerSecretSetting}) {
    SCOPED_TRACE(setting);
    Fresh();
    engine::Settings::Set(setting, "");
    VexoTwitterMan& twitter = *VexoTwitterMan::instance();
    twitter.StartTwitterSequence("share text");
    Frames(10);
    EXPECT_FALSE(twitter.IsWait());
    EXPECT_FALSE(twitter.IsResult());
    EXPECT_EQ(Lines("twitter_sequence: "), (std::vector<std::string>{"init", "fail", "end"}));
    EXPECT_TRUE(log.Contains("RequestInitTwitter: the consumer key or secret is not set"));
    EXPECT_EQ(Plugin().script().CallCount(TwitterStandIn::kInit), 0);
    // Both values go back so that the next turn lacks only the setting it is about.
    engine::Settings::Set(game::PostMessage::kConsumerKeySetting, kKey);
    engine::Settings::Set(game::PostMessage::kConsumerSecretSetting, kSecret);
  }
}

TEST_F(TwitterLayerTest, RequestsBeforeInitialisationDoNothingAtAll) {
  // Callbacks are installed on purpose: a request turned down for lack of initialisation reports
  // through its return value alone and must not call the failure callback.
  Count();
  EXPECT_FALSE(Man().RequestLogin());
  EXPECT_FALSE(Man().RequestLogout());
  EXPECT_FALSE(Man().RequestPostMessage("text"));
  Frames(10);
  EXPECT_EQ(Man().GetSequence(), TwitterPostMan::eSequence::STANDBY);
  EXPECT_EQ(successes + failures, 0);
  EXPECT_TRUE(Plugin().script().CallLog().empty());
  EXPECT_FALSE(log.Contains("RequestLogin"));
}

TEST_F(TwitterLayerTest, AfterALogoutTheNextInitInitialisesAgainWithTheSameListener) {
  Initialised();
  Plugin().script().Queue(TwitterStandIn::kLogout, {PluginOutcome::Success, kAnswerFrames});
  ASSERT_TRUE(Man().RequestLogout());
  Frames(10);
  EXPECT_FALSE(Man().IsInit());
  EXPECT_TRUE(Man().RequestInitTwitter(kKey, kSecret));
  Frames(5);
  EXPECT_TRUE(Man().IsInit());
  // One call comes from Initialised() and one from the init after the logout. The single listener
  // and single subscribers below show that the second init reused what was there; a doubled
  // subscription would handle each event twice.
  EXPECT_EQ(Plugin().script().CallCount(TwitterStandIn::kInit), 2);
  EXPECT_EQ(Listeners(), 1);
  EXPECT_EQ(Plugin().loginSucceeded.SubscriberCount(), 1u);
  EXPECT_EQ(Plugin().requestFinished.SubscriberCount(), 1u);
}

TEST_F(TwitterLayerTest, TheListenerSubscribesOnceAndHearsEventsWhileSwitchedOff) {
  auto* listener = manager->GetComponent<TwitterEventListernerObject>();
  EXPECT_EQ(Plugin().loginSucceeded.SubscriberCount(), 1u);
  listener->setEnabled(false);
  // Raised directly on the plug-in, without a request, to show that hearing events depends on the
  // subscription and not on the component being enabled.
  Plugin().loginSucceeded.Raise("someone");
  EXPECT_TRUE(listener->GetEventState(TwitterEventListernerObject::LOGIN_SUCCEED)) << "heard while off";
  listener->setEnabled(true);
  listener->setEnabled(false);
  listener->setEnabled(true);
  // Switching on must not subscribe again, or two rounds of off and on would push this count above
  // 1.
  EXPECT_EQ(Plugin().loginSucceeded.SubscriberCount(), 1u);
  EXPECT_EQ(Plugin().tweetSheetCompleted.SubscriberCount(), 1u);

  // The reply is not logged, only its length; without a result overlay the sheet's end says so.
  log.Clear();
  Plugin().requestFinished.Raise("{\"name\":\"someone\"}");
  Plugin().tweetSheetCompleted.Raise(true);
  EXPECT_FALSE(log.Contains("someone"));
  // The reply {"name":"someone"} is 18 bytes long: 2 braces, 6 for the quoted name, 1 colon and 9
  // for the quoted value.
  EXPECT_TRUE(log.Contains("Twitter_reponce: 18 bytes"));
  EXPECT_TRUE(log.Contains("*** Not found pame_result_scene1 ***"));
}

TEST_F(TwitterLayerTest, InitAddsTheListenerWhenTwitterPostsObjectHasNone) {
  Fresh(/*withManager=*/false);
  Count();
  ASSERT_TRUE(Man().RequestInitTwitter(kKey, kSecret));
  Frames(5);
  ASSERT_TRUE(Man().IsInit());
  // No manager was loaded, so the manager pointer is null here and the listener is looked for on
  // the object that TwitterPost::instance() belongs to.
  engine::GameObject& holder = TwitterPost::instance()->gameObject();
  EXPECT_EQ(holder.GetComponents<TwitterEventListernerObject>().size(), 1u);

  // And it hears the plug-in: a login through it succeeds.
  Plugin().script().Queue(TwitterStandIn::kShowLoginDialog, {PluginOutcome::Success, kAnswerFrames});
  Count();
  ASSERT_TRUE(Man().RequestLogin());
  Frames(10);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(holder.GetComponents<TwitterEventListernerObject>().size(), 1u);
}

TEST_F(TwitterLayerTest, ARequestWhileOneWaitsIsRefusedAndTheRunningOneKeepsItsCallbacks) {
  Initialised();
  // With no answer coming, the login keeps running until the test moves the clock, so the refusals
  // below all meet a busy manager.
  Plugin().script().Queue(TwitterStandIn::kShowLoginDialog, {PluginOutcome::NoAnswer, 0});
  Count();
  ASSERT_TRUE(Man().RequestLogin());
  Frames(3);
  // These callbacks are installed while the login runs. They must not replace the ones it started
  // with, so at the time-out failures becomes 1 and stolen stays 0.
  int stolen = 0;
  Man().FuncSuccess([&stolen] { ++stolen; });
  Man().FuncFail([&stolen] { ++stolen; });
  EXPECT_FALSE(Man().RequestPostMessage("text"));
  EXPECT_FALSE(Man().RequestLogout());
  EXPECT_FALSE(Man().RequestLogin());
  EXPECT_EQ(Man().GetRequest(), Request::LOGIN);
  EXPECT_TRUE(log.Contains("TwitterPostMan: RequestPostMessage refused, a request is still running"));
  // TwitterPost itself refuses a second call while the first waits.
  TwitterPost::instance()->StartCoroutine(TwitterPost::instance()->postStatusUpdate("direct"));
  EXPECT_TRUE(log.Contains("TwitterPost: postStatusUpdate refused, a call is still waiting"));
  EXPECT_EQ(Plugin().script().CallCount(TwitterStandIn::kPostStatusUpdate), 0);

  PastTheTimeOut();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(stolen, 0);
}

TEST_F(TwitterLayerTest, AWaitEndsWithItsObjectAndALateAnswerFindsNobody) {
  Initialised();
  // The answer is due 20 frames after the call. The manager goes after 3 frames, and the 31 run
  // after that carry the test well past the delivery.
  Plugin().script().Queue(TwitterStandIn::kShowLoginDialog, {PluginOutcome::Success, 20});
  Count();
  ASSERT_TRUE(Man().RequestLogin());
  Frames(3);
  engine::Destroy(manager);  // the scene's objects go; the answer is still on its way
  manager = nullptr;
  Frames(1);
  EXPECT_EQ(Plugin().loginSucceeded.SubscriberCount(), 0u);
  Frames(30);
  EXPECT_EQ(engine::PluginDeliveries::Pending(), 0) << "the answer came";
  EXPECT_EQ(successes + failures, 0) << "a cancelled wait calls nothing back";
  // The old object is destroyed, so Man() yields another instance, which must not inherit the
  // initialised state.
  EXPECT_FALSE(Man().IsInit()) << "a new manager starts afresh";
}

TEST_F(TwitterLayerTest, TheSequenceRunsToItsEndWhileTheFreezeHasSwitchedTheManagersOff) {
  // The list holds every kind of component, and only behaviours can be switched off, so the kind
  // is checked before the static_cast. The sequence then has to finish with all of them disabled.
  for (engine::Component* component : manager->GetComponents<engine::Component>())
    if (component->IsBehaviour()) static_cast<engine::Behaviour*>(component)->setEnabled(false);
  Plugin().script().Queue(TwitterStandIn::kShowLoginDialog, {PluginOutcome::Success, kAnswerFrames});
  Plugin().script().Queue(TwitterStandIn::kPostStatusUpdate, {PluginOutcome::Success, kAnswerFrames});
  VexoTwitterMan& twitter = *VexoTwitterMan::instance();
  twitter.StartTwitterSequence("share text");
  Frames(30);
  EXPECT_FALSE(twitter.IsWait());
  EXPECT_TRUE(twitter.IsResult());
}

TEST_F(TwitterLayerTest, ALaterRequestDoesNotRestartAFinishedSequenceThroughItsOldCallbacks) {
  Plugin().script().Queue(TwitterStandIn::kShowLoginDialog, {PluginOutcome::Success, kAnswerFrames});
  Plugin().script().Queue(TwitterStandIn::kPostStatusUpdate, {PluginOutcome::Success, kAnswerFrames});
  VexoTwitterMan& twitter = *VexoTwitterMan::instance();
  twitter.StartTwitterSequence("share text");
  Frames(30);
  ASSERT_TRUE(twitter.IsResult());
  log.Clear();

  Plugin().script().Queue(TwitterStandIn::kLogout, {PluginOutcome::Success, kAnswerFrames});
  // Count() is deliberately not called first, as it would replace the sequence's callbacks. The
  // logout's success reaches those old callbacks, and a finished sequence must ignore them: no
  // step is logged and it stays in STAND_BY.
  ASSERT_TRUE(Man().RequestLogout());  // the sequence's callbacks are still installed
  Frames(30);
  EXPECT_EQ(twitter.GetSequence(), VexoTwitterMan::STAND_BY);
  EXPECT_TRUE(Lines("twitter_sequence: ").empty());
  EXPECT_FALSE(twitter.IsWait());
}

}  // namespace
