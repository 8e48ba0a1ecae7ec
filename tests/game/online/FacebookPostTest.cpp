/*
 * Runs the routines of FacebookPost on a live component and checks how each one ends. A routine
 * calls the plug-in and waits, with m_EventWait set, for a listener event, a completion or the
 * time-out; it then leaves its outcome in m_Result and, for graph calls, the reply in
 * m_GraphResult. Because one component serves all calls, the tests also cover refused calls, late
 * answers, a logout with a new init, switched-off components and a destroyed object. Answers are
 * queued before a routine starts, since it runs up to its first wait inside StartCoroutine.
 */
#include "game/online/FacebookPost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/online/FacebookEventListenerObject.h"
#include "tests/game/online/FacebookFixture.h"

namespace {

using engine::FacebookStandIn;
using game::FacebookEventListenerObject;
using game::FacebookPost;

class FacebookPostTest : public testsupport::FacebookFixture {
 protected:
  void SetUp() override {
    FacebookFixture::SetUp();
    post = FacebookPost::instance();
    ASSERT_NE(post, nullptr);
  }
  // Starts the routine on the component and steps until it has stopped waiting (or the limit).
  void Run(engine::Routine routine, int limit = 20) {
    // A routine that fails at once ends inside StartCoroutine, with m_EventWait already false when
    // the stepping starts.
    post->StartCoroutine(std::move(routine));
    StepUntil([this] { return !post->m_EventWait; }, limit);
  }
  FacebookPost* post = nullptr;
};

// Routines that wait on a listener event: what each asks of the plug-in and how it ends.
struct EventCase {
  const char* name;
  std::function<engine::Routine(FacebookPost&)> routine;
  const char* call;
  // The share dialog needs a valid session; the two logins run without one.
  bool needsSession;
};

TEST_F(FacebookPostTest, EventRoutinesSucceedOnlyOnTheirOwnEventAndEndByTheTimeOut) {
  const EventCase routines[] = {
      {"Login", [](FacebookPost& p) { return p.Login(); }, FacebookStandIn::kLogin, false},
      {"LoginWithReadPermissions", [](FacebookPost& p) { return p.LoginWithReadPermissions({"user_friends"}); },
       FacebookStandIn::kLoginWithReadPermissions, false},
      {"postDialog", [](FacebookPost& p) { return p.postDialog("a fine score"); }, FacebookStandIn::kShareDialog, true},
  };
  struct Answer {
    const char* name;
    Outcome outcome;
    int afterFrames;
    bool result;
  };
  const Answer answers[] = {
      {"success now", Outcome::Success, 0, true},
      {"success later", Outcome::Success, 3, true},
      {"failure now", Outcome::Failure, 0, false},
      {"failure later", Outcome::Failure, 2, false},
  };
  for (const EventCase& c : routines) {
    for (const Answer& a : answers) {
      SCOPED_TRACE(std::string(c.name) + ", " + a.name);
      plugin->SetSessionValid(c.needsSession);
      Queue(c.call, a.outcome, a.afterFrames);
      Run(c.routine(*post));
      EXPECT_FALSE(post->m_EventWait);
      EXPECT_EQ(post->m_Result, a.result);
    }
    SCOPED_TRACE(std::string(c.name) + ", no answer");
    plugin->SetSessionValid(c.needsSession);
    Queue(c.call, Outcome::NoAnswer);
    post->StartCoroutine(c.routine(*post));
    Step(100);
    EXPECT_TRUE(post->m_EventWait) << "still waiting before the time-out";
    // Cleared just before the time-out, so the message found below belongs to this routine and not
    // to an earlier pass.
    log.Clear();
    LetTheTimeOutPass();
    Step();
    EXPECT_FALSE(post->m_EventWait);
    EXPECT_FALSE(post->m_Result);
    EXPECT_TRUE(log.Contains("no answer from the plug-in in time"));
  }
}

TEST_F(FacebookPostTest, TheShareDialogFailsOnAnyOtherEventAndCarriesTheLinkSetting) {
  LoggedIn();
  // No answer is queued for the dialog itself, so the session event raised by hand is what ends
  // the wait. The dialog accepts its own success event alone and takes this one as a failure.
  Queue(FacebookStandIn::kShareDialog, Outcome::NoAnswer);
  post->StartCoroutine(post->postDialog("my score"));
  plugin->sessionOpenedEvent.Raise();  // some other answer ends the wait
  Step(2);
  EXPECT_FALSE(post->m_EventWait);
  EXPECT_FALSE(post->m_Result);
  EXPECT_TRUE(log.Contains("FacebookPost m_EventObject.GetEventState return value failed0"));
  EXPECT_EQ(plugin->lastShareDialog(), (std::map<std::string, std::string>{
                                           {"contentURL", "https://orvane.test/get"},
                                           {"description", "my score"},
                                           {"title", "O.Q"},
                                       }));
  EXPECT_FALSE(log.Contains("my score")) << "the message is logged by its length only";
}

TEST_F(FacebookPostTest, WithoutItsPreconditionARoutineFailsAtOnceWithoutACall) {
  // The fixture leaves the component initialised but without a session, which every routine in
  // this list needs.
  const std::function<engine::Routine(FacebookPost&)> routines[] = {
      [](FacebookPost& p) { return p.postDialog("x"); },
      [](FacebookPost& p) { return p.postMessage("x"); },
      [](FacebookPost& p) { return p.GetFriends(); },
      [](FacebookPost& p) { return p.GetInviteFriends(); },
      [](FacebookPost& p) { return p.GetMyData(); },
      [](FacebookPost& p) { return p.GetData(); },
      [](FacebookPost& p) { return p.DeleteData("12"); },
      [](FacebookPost& p) { return p.logout(); },
      [](FacebookPost& p) { return p.GetSessionPermissionsOnServer(); },
  };
  // A reply from an earlier call is planted here to show that a routine that fails its
  // precondition leaves it in place.
  post->m_GraphResult = engine::FacebookResult{"{\"kept\":1}", {}, {}};
  for (const auto& routine : routines) {
    // Set to true first, so the false below must come from the routine.
    post->m_Result = true;
    post->StartCoroutine(routine(*post));
    EXPECT_FALSE(post->m_EventWait);
    EXPECT_FALSE(post->m_Result);
  }
  ASSERT_TRUE(post->m_GraphResult.has_value());
  EXPECT_EQ(post->m_GraphResult->text, "{\"kept\":1}");
  EXPECT_TRUE(plugin->script().CallLog().empty());

  // Login needs no session but does need Init, so it is tried apart with the flag taken away.
  post->m_Inited = false;
  post->StartCoroutine(post->Login());
  EXPECT_FALSE(post->m_Result);
  EXPECT_TRUE(plugin->script().CallLog().empty());
}

TEST_F(FacebookPostTest, CompletionRoutinesTakeTheCompletionsResultAndEndByTheTimeOut) {
  LoggedIn();
  plugin->graphReplies["me/apprequests"] = "{\"data\":[{\"id\":\"5\",\"from\":{\"name\":\"Ann\",\"id\":\"7\"}}]}";
  Queue(FacebookStandIn::kGraphRequest, Outcome::Success, 2);
  Run(post->GetData());
  EXPECT_TRUE(post->m_Result);
  ASSERT_TRUE(post->m_GraphResult.has_value());
  EXPECT_EQ(post->m_GraphResult->text, plugin->graphReplies["me/apprequests"]);
  EXPECT_FALSE(log.Contains("Ann")) << "the reply is logged by its length only";

  // The GetData reply is still held at this point; a failed call clears it, unlike a call stopped
  // by its precondition.
  Queue(FacebookStandIn::kGetFriends, Outcome::Failure, 1);
  Run(post->GetFriends());
  EXPECT_FALSE(post->m_Result);
  EXPECT_FALSE(post->m_GraphResult.has_value());

  // A completion that comes after the time-out belongs to no call any more.
  Queue(FacebookStandIn::kGetMe, Outcome::Success, 200);
  plugin->profile = engine::FacebookUser{"7", "Ann"};
  post->StartCoroutine(post->GetMyData());
  Step(5);
  EXPECT_TRUE(post->m_EventWait);
  LetTheTimeOutPass();
  Step();
  EXPECT_FALSE(post->m_EventWait);
  EXPECT_FALSE(post->m_Result);
  // These 200 frames, after the 5 and 1 before, carry the run past the queued delay, so the
  // completion does arrive and must change neither the result nor the reply.
  Step(200);
  EXPECT_FALSE(post->m_Result);
  EXPECT_FALSE(post->m_GraphResult.has_value());
}

TEST_F(FacebookPostTest, ADeletionTakesOnlyAnAppRequestIdIntoItsPath) {
  LoggedIn();
  // An id is a run of digits, or two runs joined by one underscore. Other texts are refused before
  // the plug-in is called, so "12/34" or "12?x=1" cannot turn the DELETE to another address.
  for (const char* id : {"123", "123_456"}) {
    Queue(FacebookStandIn::kGraphRequest, Outcome::Success);
    Run(post->DeleteData(id));
    EXPECT_TRUE(post->m_Result) << id;
  }
  // No answers are queued here, because a refused id must not reach the plug-in; the call log
  // below holds the two good ids alone.
  for (const char* id : {"", "12/34", "me/friends", "1_", "_1", "1_2_3", "12 ", "../me", "12?x=1"}) {
    Run(post->DeleteData(id));
    EXPECT_FALSE(post->m_Result) << id;
  }
  EXPECT_EQ(plugin->script().CallLog(),
            (std::vector<std::string>{"GraphRequest DELETE 123", "GraphRequest DELETE 123_456"}));
}

TEST_F(FacebookPostTest, AppRequestsAndReAuthorisationFailAtOnceWithoutAPluginCall) {
  LoggedIn();
  // Even a plug-in ready to report a share dialog's success gives an app request no success.
  plugin->script().SetDefault({Outcome::Success, 0});
  const std::function<engine::Routine(FacebookPost&)> routines[] = {
      [](FacebookPost& p) {
        return p.SendData(FacebookPost::Params{{"message", "Take Energy"}, {"to", "1,2"}});
      },
      [](FacebookPost& p) { return p.SendData(std::string("{\"data_kind\":1}")); },
      [](FacebookPost& p) { return p.ReAuthorizeWithPublishPermissions({"publish_actions"}, 0); },
  };
  for (const auto& routine : routines) {
    post->m_Result = true;
    post->StartCoroutine(routine(*post));
    EXPECT_FALSE(post->m_EventWait);
    EXPECT_FALSE(post->m_Result);
  }
  EXPECT_TRUE(plugin->script().CallLog().empty());
  EXPECT_TRUE(log.Contains("FacebookPost m_EventObject.GetEventState return value failed1"));
  EXPECT_TRUE(log.Contains("FacebookPost m_EventObject.GetEventState return value failed2"));
}

TEST_F(FacebookPostTest, LogoutSucceedsWhenTheSessionIsGoneAFrameLaterAndInitIsNeededAgain) {
  LoggedIn();
  // A failed logout keeps the component initialised, so the next call needs no new Init.
  Queue(FacebookStandIn::kLogout, Outcome::Failure);
  Run(post->logout());
  EXPECT_FALSE(post->m_Result);
  EXPECT_TRUE(post->IsInited());

  // The session ends only in the second frame: one frame after the call it is still valid.
  Queue(FacebookStandIn::kLogout, Outcome::Success, 1);
  Run(post->logout());
  EXPECT_FALSE(post->m_Result);
  EXPECT_TRUE(post->IsInited());
  // The logout was reported as failed but still takes effect in these frames, which is why a new
  // login is needed below.
  Step(2);
  ASSERT_FALSE(plugin->IsSessionValid());

  LoggedIn();
  Queue(FacebookStandIn::kLogout, Outcome::Success);
  Run(post->logout());
  EXPECT_TRUE(post->m_Result);
  EXPECT_FALSE(post->IsInited());
  EXPECT_TRUE(log.Contains("logout: succeed"));
}

TEST_F(FacebookPostTest, TheListenerIsAddedAndSubscribedOnceAlsoAfterALogoutAndANewInit) {
  // The fixture has already run Init once, so the second Init below brings the count to 2.
  EXPECT_EQ(plugin->initCount(), 1);
  EXPECT_TRUE(plugin->loginBehaviorSet());
  LoggedIn();
  Queue(FacebookStandIn::kLogout, Outcome::Success);
  Run(post->logout());
  ASSERT_FALSE(post->IsInited());
  post->Init();
  FacebookEventListenerObject* listener = post->m_EventObject.Get();
  ASSERT_NE(listener, nullptr);
  listener->setEnabled(false);
  listener->setEnabled(true);
  Step();

  EXPECT_EQ(plugin->initCount(), 2);
  EXPECT_EQ(post->gameObject().GetComponents<FacebookEventListenerObject>().size(), 1u);
  EXPECT_EQ(plugin->sessionOpenedEvent.SubscriberCount(), 1u);
  EXPECT_EQ(plugin->shareDialogSucceededEvent.SubscriberCount(), 1u);
  log.Clear();
  // One event must give one log line; a second subscription, from the new Init or from switching
  // the listener off and on, would give two.
  plugin->sessionOpenedEvent.Raise();
  EXPECT_EQ(log.Count("facebook LOGIN_SUCCEED"), 1);
}

TEST_F(FacebookPostTest, AnEventReachesTheListenerWhileItIsSwitchedOff) {
  // The two-frame delay puts the answer after both components are switched off, so the event and
  // the waiting routine must work on disabled components.
  Queue(FacebookStandIn::kLogin, Outcome::Success, 2);
  post->StartCoroutine(post->Login());
  post->m_EventObject->setEnabled(false);  // the result freeze
  post->setEnabled(false);
  StepUntil([this] { return !post->m_EventWait; }, 10);
  EXPECT_TRUE(post->m_Result);
}

TEST_F(FacebookPostTest, ACallWhileOneWaitsIsRefusedAndTheFirstEndsAsItsOwnAnswerSays) {
  LoggedIn();
  // The dialog answers after three frames, so GetFriends starts while it waits. The refusal must
  // leave m_EventWait and m_Result to the dialog, and GetFriends must not appear in the call log.
  Queue(FacebookStandIn::kShareDialog, Outcome::Success, 3);
  post->StartCoroutine(post->postDialog("first"));
  post->StartCoroutine(post->GetFriends());
  EXPECT_TRUE(log.Contains("another call is still waiting; this one is refused"));
  StepUntil([this] { return !post->m_EventWait; }, 10);
  EXPECT_TRUE(post->m_Result);
  EXPECT_EQ(plugin->script().CallLog(), std::vector<std::string>{"ShowShareDialog"});
}

TEST_F(FacebookPostTest, ASceneChangeEndsTheWaitWithItsObjects) {
  // The answer is due after 5 frames, within the 10 stepped once the object is destroyed, so it
  // comes when no routine is left to take it. The next instance() gives a component that is not
  // waiting.
  Queue(FacebookStandIn::kLogin, Outcome::Success, 5);
  post->StartCoroutine(post->Login());
  engine::Destroy(&post->gameObject());
  Step(10);  // the answer comes to nobody
  FacebookPost* fresh = FacebookPost::instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->m_EventWait);
}

}  // namespace
