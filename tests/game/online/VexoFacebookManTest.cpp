#include "game/online/VexoFacebookMan.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/online/FacebookDataMan.h"
#include "game/online/FacebookPost.h"
#include "game/online/FacebookPostMan.h"
#include "tests/game/online/FacebookFixture.h"
#include "tests/support/TinyPng.h"

namespace {

using engine::FacebookStandIn;
using game::VexoFacebookMan;

class VexoFacebookManTest : public testsupport::FacebookFixture {
 protected:
  void SetUp() override {
    FacebookFixture::SetUp();
    vexo = VexoFacebookMan::instance();
    ASSERT_NE(vexo, nullptr);
  }
  // Steps until the request has ended; false when it is still waiting at the limit.
  bool Finished(int limit = 60) {
    return StepUntil([this] { return !vexo->IsWait(); }, limit);
  }
  VexoFacebookMan* vexo = nullptr;
};

// One sequence: its state before, the request, and the plug-in call whose answer decides it.
struct SequenceCase {
  const char* name;
  bool loggedIn;
  // When true, the friends list skips GetMe and starts with GetFriends.
  bool ownProfileKnown;
  std::function<void(VexoFacebookMan&)> request;
  const char* call;  // null: no plug-in call at all
  // The first entry must be the call named above, because on a failure or a missing answer it is
  // the only one expected in the log.
  std::vector<std::string> callsOnSuccess;
};

TEST_F(VexoFacebookManTest, EverySequenceEndsWithTheResultOfItsCallAlsoWhenTheCallNeverAnswers) {
  // Replies for the calls that return data. They stay set for all cases, so only the queued
  // outcome decides between success and failure.
  plugin->graphReplies["me/apprequests"] = "{\"data\":[]}";
  plugin->friends = {{"21", "Bea"}};
  plugin->profile = engine::FacebookUser{"20", "Me"};
  const SequenceCase cases[] = {
      {"login",
       false,
       false,
       [](VexoFacebookMan& v) { v.RequestLogin(); },
       FacebookStandIn::kLoginWithReadPermissions,
       {"LoginWithReadPermissions user_friends"}},
      {"post",
       true,
       false,
       [](VexoFacebookMan& v) { v.RequestPostMessage("hello"); },
       FacebookStandIn::kPostMessage,
       {"PostMessage"}},
      {"post dialog",
       true,
       false,
       [](VexoFacebookMan& v) { v.RequestPostDialog("hello"); },
       FacebookStandIn::kShareDialog,
       {"ShowShareDialog"}},
      {"friends without the own profile",
       true,
       false,
       [](VexoFacebookMan& v) { v.RequestFriendsList(); },
       FacebookStandIn::kGetMe,
       {"GetMe", "GetFriends"}},
      {"friends with the own profile",
       true,
       true,
       [](VexoFacebookMan& v) { v.RequestFriendsList(); },
       FacebookStandIn::kGetFriends,
       {"GetFriends"}},
      {"my data", true, false, [](VexoFacebookMan& v) { v.RequestMyData(); }, FacebookStandIn::kGetMe, {"GetMe"}},
      {"get data",
       true,
       false,
       [](VexoFacebookMan& v) { v.RequestGetRequestData(); },
       FacebookStandIn::kGraphRequest,
       {"GraphRequest GET me/apprequests"}},
      {"check data",
       true,
       false,
       [](VexoFacebookMan& v) { v.RequestCheckRequestData(); },
       FacebookStandIn::kGraphRequest,
       {"GraphRequest GET me/apprequests"}},
      {"invite friends list",
       true,
       false,
       [](VexoFacebookMan& v) { v.RequestInviteFriendsList(); },
       FacebookStandIn::kGraphRequest,
       {"GraphRequest GET me/invitable_friends"}},
  };
  struct Answer {
    const char* name;
    Outcome outcome;
    bool result;
  };
  const Answer answers[] = {{"success", Outcome::Success, true},
                            {"failure", Outcome::Failure, false},
                            {"no answer", Outcome::NoAnswer, false}};
  for (const SequenceCase& c : cases) {
    for (const Answer& a : answers) {
      SCOPED_TRACE(std::string(c.name) + ", " + a.name);
      plugin->script().Reset();
      plugin->script().SetDefault({Outcome::Success, 1});  // every later call of the sequence goes well
      plugin->SetSessionValid(c.loggedIn);
      // Has to come before the profile is set below. It also drops a profile left by an earlier
      // case, which would make the friends list skip its GetMe call.
      game::FacebookDataMan::Reset();
      if (c.ownProfileKnown) game::FacebookDataMan::MyData()->SetUserData("20", "Me", nullptr);
      // Applies to the deciding call only; later ones take the default. For the friends list
      // without a profile, GetMe gets this outcome and GetFriends succeeds after 1 frame.
      Queue(c.call, a.outcome, 2);

      c.request(*vexo);
      // Checked before any frame has run: the request marks itself as waiting at once and clears
      // the result of the case before it.
      EXPECT_TRUE(vexo->IsWait());
      EXPECT_FALSE(vexo->IsResult());
      if (a.outcome == Outcome::NoAnswer) {
        EXPECT_FALSE(Finished(100)) << "waits for the plug-in until the time-out";
        LetTheTimeOutPass();
      }
      ASSERT_TRUE(Finished());
      EXPECT_EQ(vexo->IsResult(), a.result);
      EXPECT_EQ(vexo->m_sns_sequence, VexoFacebookMan::STAND_BY);
      const std::vector<std::string>& calls = plugin->script().CallLog();
      if (a.result) {
        EXPECT_EQ(calls, c.callsOnSuccess);
      } else {
        EXPECT_EQ(calls, std::vector<std::string>{c.callsOnSuccess.front()}) << "a failure skips the rest";
      }
    }
  }
}

TEST_F(VexoFacebookManTest, StepsThatNeedALoginFailWithoutOneAndWithoutAPluginCall) {
  // Any call that did go out would succeed at once, so a failure here can only come from the
  // missing login.
  plugin->script().SetDefault({Outcome::Success, 0});
  const std::function<void(VexoFacebookMan&)> requests[] = {
      [](VexoFacebookMan& v) { v.RequestFriendsList(); },
      [](VexoFacebookMan& v) { v.RequestMyData(); },
      [](VexoFacebookMan& v) { v.RequestGetRequestData(); },
      [](VexoFacebookMan& v) { v.RequestCheckRequestData(); },
      [](VexoFacebookMan& v) { v.RequestInviteFriendsList(); },
      [](VexoFacebookMan& v) { v.RequestProfileImage({"42"}, game::FacebookDataMan::FriendData()); },
      [](VexoFacebookMan& v) { v.RequestInviteFriends({"42"}); },
  };
  for (const auto& request : requests) {
    request(*vexo);
    ASSERT_TRUE(Finished(5));
    EXPECT_FALSE(vexo->IsResult());
  }
  EXPECT_TRUE(plugin->script().CallLog().empty());
  // Profile pictures are fetched over HTTP, so an empty plug-in log alone would not show that
  // nothing was sent.
  EXPECT_TRUE(http->requests().empty());
}

TEST_F(VexoFacebookManTest, ItemAndInviteRequestsNeverSucceedAsAShareDialog) {
  LoggedIn();
  plugin->script().SetDefault({Outcome::Success, 0});
  const std::function<void(VexoFacebookMan&)> requests[] = {
      [](VexoFacebookMan& v) {
        v.RequestInviteFriends({"21", "22"});
      },
      [](VexoFacebookMan& v) { v.RequestGetItem({"21"}, VexoFacebookMan::LIFE_1); },
      [](VexoFacebookMan& v) { v.RequestPostItem({"21"}, VexoFacebookMan::LIFE_1); },
  };
  for (const auto& request : requests) {
    request(*vexo);
    ASSERT_TRUE(Finished(5)) << "they fail at once instead of waiting";
    EXPECT_FALSE(vexo->IsResult());
  }
  EXPECT_TRUE(plugin->script().CallLog().empty());
  // The entries add up over the three requests: 2 for the invitation, then 1 for each item
  // request, making 4. Index 2 is therefore the friend of RequestGetItem.
  EXPECT_EQ(vexo->m_SendData.size(), 4u);
  EXPECT_EQ(vexo->m_SendData[2].second, "21");
}

TEST_F(VexoFacebookManTest, TheShareDialogIsAskedForInTheThirdFrameWhenInitialisedAndLoggedIn) {
  LoggedIn();
  Queue(FacebookStandIn::kShareDialog, Outcome::Success);
  vexo->RequestPostDialog("my score");
  // Even with init and login already done, the first two frames make no plug-in call; the single
  // step after the loop is the third.
  for (int frame = 1; frame <= 2; ++frame) {
    Step();
    EXPECT_EQ(plugin->script().CallCount(FacebookStandIn::kShareDialog), 0) << "frame " << frame;
  }
  Step();
  EXPECT_EQ(plugin->script().CallLog(), std::vector<std::string>{"ShowShareDialog"});
  ASSERT_TRUE(Finished());
  EXPECT_TRUE(vexo->IsResult());
  EXPECT_TRUE(log.Contains("facebookSequence: 初期化済みのため次のフェーズへ"));
  EXPECT_TRUE(log.Contains("VexoFacebookMan RequestPostDialog after display"));
  EXPECT_TRUE(log.Contains("VexoFacebookMan RequestPostDialog success"));
  // The player's text must not be written to the log.
  EXPECT_FALSE(log.Contains("my score"));
}

TEST_F(VexoFacebookManTest, LoggingOutWhileLoggedOutSucceedsWithoutAPluginCall) {
  vexo->RequestLogOut();
  ASSERT_TRUE(Finished(5));
  EXPECT_TRUE(vexo->IsResult());
  EXPECT_TRUE(plugin->script().CallLog().empty());
}

TEST_F(VexoFacebookManTest, ALogoutAsksForANewInitAndTheListenerStaysOne) {
  LoggedIn();
  Queue(FacebookStandIn::kLogout, Outcome::Success);
  vexo->RequestLogOut();
  ASSERT_TRUE(Finished());
  EXPECT_TRUE(vexo->IsResult());
  EXPECT_FALSE(vexo->IsLogin());

  Queue(FacebookStandIn::kLoginWithReadPermissions, Outcome::Success, 1);
  vexo->RequestLogin();
  ASSERT_TRUE(Finished());
  EXPECT_TRUE(vexo->IsResult());
  EXPECT_TRUE(vexo->IsLogin());
  // The logout made a further init necessary, which the login request carries out by itself. The
  // single subscriber below shows that this did not add a second listener.
  EXPECT_EQ(plugin->initCount(), 2);
  EXPECT_TRUE(log.Contains("facebookSequence: 初期化に成功"));
  EXPECT_EQ(plugin->sessionOpenedEvent.SubscriberCount(), 1u);
}

TEST_F(VexoFacebookManTest, ARequestWhileOneWaitsIsRefusedAndTheFirstEndsAsItsAnswerSays) {
  LoggedIn();
  Queue(FacebookStandIn::kShareDialog, Outcome::Success, 5);
  vexo->RequestPostDialog("first");
  // The dialog is asked for in the third frame and answered 5 frames later, so after 4 frames the
  // first request is waiting for its answer when the next two arrive.
  Step(4);
  vexo->RequestPostDialog("second");
  vexo->RequestLogOut();
  EXPECT_EQ(vexo->m_PostMessage, "first");
  EXPECT_TRUE(log.Contains("VexoFacebookMan: a request is still running; the new one is refused"));
  ASSERT_TRUE(Finished());
  EXPECT_TRUE(vexo->IsResult());
  EXPECT_EQ(plugin->script().CallLog(), std::vector<std::string>{"ShowShareDialog"});
}

TEST_F(VexoFacebookManTest, ProfilePicturesOfALoggedInPlayerLoadIntoTheGivenTable) {
  LoggedIn();
  http->reply = {engine::HttpError::None, 200, testsupport::TinyPng()};
  auto table = std::make_shared<game::FacebookUserData>();
  vexo->RequestProfileImage({"42", "43"}, table);
  // Two downloads have to finish, so the limit is 400 frames instead of the usual 60.
  ASSERT_TRUE(StepUntil([this] { return !vexo->IsWait(); }, 400));
  EXPECT_TRUE(vexo->IsResult());
  EXPECT_EQ(http->requests().size(), 2u);
  EXPECT_NE(table->GetUserProfileImage("43"), nullptr);
}

TEST_F(VexoFacebookManTest, InPlayAShareFailsAtOnceForThePlugInIsNotAvailable) {
  // Nobody is logged in and no answer is queued, so the share begins with a login. The plug-in
  // turns that down and the sequence ends without ever asking for the dialog.
  vexo->RequestPostDialog("my score");
  ASSERT_TRUE(Finished(10));
  EXPECT_FALSE(vexo->IsResult());
  EXPECT_EQ(plugin->script().CallLog(), std::vector<std::string>{"LoginWithReadPermissions user_friends"});
  EXPECT_TRUE(log.Contains("facebookSequence: ログイン失敗"));
  EXPECT_TRUE(log.Contains("facebookSequence:fail"));
  EXPECT_TRUE(log.Contains("facebookSequence:END"));
}

TEST_F(VexoFacebookManTest, ASceneChangeCancelsAWaitingShare) {
  LoggedIn();
  // Called in the third frame and answered 10 frames later, so the answer is still under way when
  // the objects are destroyed after 5 frames, and the 20 frames that follow carry the test past
  // it.
  Queue(FacebookStandIn::kShareDialog, Outcome::Success, 10);
  vexo->RequestPostDialog("my score");
  Step(5);
  ASSERT_TRUE(vexo->IsWait());
  // The scene's objects go, the managers with them.
  engine::Destroy(&vexo->gameObject());
  engine::Destroy(&game::FacebookPostMan::instance()->gameObject());
  engine::Destroy(&game::FacebookPost::instance()->gameObject());
  Step(20);  // the late answer reaches nobody
  VexoFacebookMan* fresh = VexoFacebookMan::instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsWait());
  fresh->RequestLogOut();
  ASSERT_TRUE(StepUntil([fresh] { return !fresh->IsWait(); }, 10)) << "a new request runs at once";
}

}  // namespace
