/*
 * Drives FacebookPostMan from request to callback against a scripted plug-in and a fixed HTTP
 * reply. A test queues the plug-in's answers, starts a request, steps frames until the success or
 * fail callback has put its word in ended, and then compares the call log, the tables or the save
 * slot. The callbacks are registered once for each test and serve its later requests too, so ended
 * is cleared between requests.
 */
#include "game/online/FacebookPostMan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/PlayerData.h"
#include "game/online/FacebookDataMan.h"
#include "game/online/FacebookJsonCodec.h"
#include "game/online/FacebookSaveData.h"
#include "tests/game/online/FacebookFixture.h"
#include "tests/support/TinyPng.h"

namespace {

using engine::FacebookStandIn;
using game::FacebookPostMan;
using game::FacebookUserData;
using Sequence = FacebookPostMan::eSequence;

class FacebookPostManTest : public testsupport::FacebookFixture {
 protected:
  void SetUp() override {
    FacebookFixture::SetUp();
    man = FacebookPostMan::instance();
    ASSERT_NE(man, nullptr);
    // Each callback adds a word instead of setting a flag, so a second or a wrong call shows up
    // when ended is compared whole.
    man->FuncSuccess([this] { ended.push_back("success"); });
    man->FuncFail([this] { ended.push_back("fail"); });
  }
  bool Ended(int limit = 200) {
    return StepUntil([this] { return !ended.empty(); }, limit);
  }
  // A received app request as the Graph reply lists it, asking for item 3 on behalf of game user u<id>.
  static std::string Received(const std::string& id) {
    // For id 111 the sender's Facebook id is 9111 and the encoded game user is u111, so the three
    // ids can be told apart in the stored request.
    return "{\"id\":\"" + id + "\",\"from\":{\"id\":\"9" + id + "\",\"name\":\"Friend\"},\"data\":\"" +
           game::FacebookJsonCodec::EncodeGetItem("u" + id, 3) + "\"}";
  }
  static std::string SavedSlot() {
    return game::PlayerData::GetInstance()->GetUser(game::PlayerData::USER_DATA_KEY::FB_DATA).value_or("");
  }

  FacebookPostMan* man = nullptr;
  std::vector<std::string> ended;
};

// ------------------------------------------------------------------------------ received requests

TEST_F(FacebookPostManTest, ReceivedRequestsAreDeletedOneByOneAndEachStoredAsSoonAsItIsGone) {
  struct Case {
    const char* name;
    Outcome first, second;
    bool timeOut;
    const char* end;
    int stored;
    std::vector<std::string> calls;
  };
  const std::vector<std::string> both{"GraphRequest GET me/apprequests", "GraphRequest DELETE 111",
                                      "GraphRequest DELETE 222"};
  // The stored number counts requests whose deletion succeeded: with 111 gone and 222 failed it is
  // 1, although the run as a whole ends in fail. When the first deletion fails, 222 is not tried
  // at all.
  const Case cases[] = {
      {"both deleted", Outcome::Success, Outcome::Success, false, "success", 2, both},
      {"the second fails", Outcome::Success, Outcome::Failure, false, "fail", 1, both},
      {"the second never answers", Outcome::Success, Outcome::NoAnswer, true, "fail", 1, both},
      {"the first fails",
       Outcome::Failure,
       Outcome::Success,
       false,
       "fail",
       0,
       {"GraphRequest GET me/apprequests", "GraphRequest DELETE 111"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plugin->script().Reset();
    // Both the slot and the record in memory must be emptied, or the requests stored by the
    // previous case would be counted again.
    game::PlayerData::GetInstance()->SetUser(game::PlayerData::USER_DATA_KEY::FB_DATA, std::nullopt);
    game::FacebookSaveData::Reset();
    LoggedIn();
    ended.clear();
    plugin->graphReplies["me/apprequests"] = "{\"data\":[" + Received("111") + "," + Received("222") + "]}";
    // One answer for the GET and one for each DELETE, taken in call order; the last argument is
    // the number of frames before the answer.
    Queue(FacebookStandIn::kGraphRequest, Outcome::Success, 1);
    Queue(FacebookStandIn::kGraphRequest, c.first, 2);
    Queue(FacebookStandIn::kGraphRequest, c.second, 1);
    ASSERT_TRUE(man->RequestGetData());
    // Twenty frames are more than the 1 + 2 + 1 the answers take, so only an unanswered deletion
    // can still be open here.
    Step(20);
    if (c.timeOut) {
      EXPECT_TRUE(ended.empty()) << "the callbacks wait for the deletion";
      LetTheTimeOutPass();
    }
    ASSERT_TRUE(Ended());
    EXPECT_EQ(ended, std::vector<std::string>{c.end});
    EXPECT_EQ(plugin->script().CallLog(), c.calls);
    ASSERT_EQ(game::FacebookSaveData::GetRequestDataCount(), c.stored);
    if (c.stored > 0) {
      const game::FacebookRequestData first = game::FacebookSaveData::GetRequestData(0);
      EXPECT_EQ(first.RequestId, "111");
      EXPECT_EQ(first.FromFBId, "9111");
      EXPECT_EQ(first.FromUserId, "u111");
      EXPECT_EQ(first.ItemId, 3);
      EXPECT_NE(SavedSlot().find("\"RequestId\":\"111\""), std::string::npos) << "saved at once";
    }
    // The second id is in the saved text exactly when both deletions succeeded, so a failed or
    // unanswered deletion leaves no trace there.
    EXPECT_EQ(SavedSlot().find("222") != std::string::npos, c.stored == 2);
    EXPECT_FALSE(log.Contains("Friend"));
  }
}

TEST_F(FacebookPostManTest, ACheckListsTheReceivedRequestsAndAnUnreadableReplyListsNone) {
  LoggedIn();
  plugin->graphReplies["me/apprequests"] = "{\"data\":[" + Received("111") + "]}";
  Queue(FacebookStandIn::kGraphRequest, Outcome::Success);
  ASSERT_TRUE(man->RequestCheckData());
  ASSERT_TRUE(Ended());
  EXPECT_EQ(ended, std::vector<std::string>{"success"});
  EXPECT_EQ(man->RequestData_GetNum(), 1);
  ASSERT_TRUE(man->RequestData_GetData("u111").has_value());
  EXPECT_EQ(man->RequestData_GetData("u111")->RequestId, "111");
  // One request is listed, so index 0 is the only valid one and index 1 gives no value.
  EXPECT_FALSE(man->RequestData_GetData(1).has_value());
  EXPECT_EQ(game::FacebookSaveData::GetRequestDataCount(), 0) << "a check deletes nothing";

  ended.clear();
  plugin->graphReplies["me/apprequests"] = "not json";
  Queue(FacebookStandIn::kGraphRequest, Outcome::Success);
  ASSERT_TRUE(man->RequestGetData());
  ASSERT_TRUE(Ended());
  EXPECT_EQ(ended, std::vector<std::string>{"success"});
  // The count covers both parts of the test: one GET for the check and one for this request, with
  // no DELETE after either.
  EXPECT_EQ(plugin->script().CallCount(FacebookStandIn::kGraphRequest), 2) << "nothing to delete";
}

// --------------------------------------------------------------------------------- friends and me

TEST_F(FacebookPostManTest, FriendsAndTheOwnProfileFillTheirTables) {
  LoggedIn();
  plugin->friends = {{"21", "Bea"}, {"22", "Cid"}};
  plugin->profile = engine::FacebookUser{"20", "Me"};
  Queue(FacebookStandIn::kGetFriends, Outcome::Success);
  ASSERT_TRUE(man->RequestGetFriends());
  ASSERT_TRUE(Ended());
  ended.clear();
  Queue(FacebookStandIn::kGetMe, Outcome::Success, 1);
  ASSERT_TRUE(man->RequestMyData());
  ASSERT_TRUE(Ended());
  EXPECT_EQ(ended, std::vector<std::string>{"success"});
  // The own profile is added to the friends' table too, after the friends already there, while the
  // own table holds it alone.
  EXPECT_EQ(game::FacebookDataMan::FriendData()->GetUserIds(), (std::vector<std::string>{"21", "22", "20"}));
  EXPECT_EQ(game::FacebookDataMan::FriendData()->GetUserName("22").value_or(""), "Cid");
  EXPECT_EQ(game::FacebookDataMan::MyData()->GetUserIds(), std::vector<std::string>{"20"});
  EXPECT_FALSE(log.Contains("Bea"));
  // The quote after the name keeps log words that merely contain Me from matching.
  EXPECT_FALSE(log.Contains("Me\""));
}

TEST_F(FacebookPostManTest, ARequestWhileOneRunsIsRefusedAndTheRunningOneKeepsItsCallbacks) {
  LoggedIn();
  // Three frames of delay keep the first request open while the others are tried after one step.
  Queue(FacebookStandIn::kGetFriends, Outcome::Success, 3);
  ASSERT_TRUE(man->RequestGetFriends());
  Step();
  EXPECT_FALSE(man->RequestMyData());
  EXPECT_FALSE(man->RequestGetProfileImage("42", game::FacebookDataMan::FriendData(), false));
  // A refused request must leave the running one's state alone: the kind stays GET_FRIENDS, and
  // neither the plug-in nor HTTP sees a call from the refused ones.
  EXPECT_EQ(man->m_Request, FacebookPostMan::eRequest::GET_FRIENDS);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(ended, std::vector<std::string>{"success"});
  EXPECT_EQ(plugin->script().CallLog(), std::vector<std::string>{"GetFriends"});
  EXPECT_TRUE(http->requests().empty());

  // Initialised already: nothing starts and no callback follows.
  ended.clear();
  EXPECT_FALSE(man->RequestInitFacebook());
  EXPECT_EQ(man->m_Sequence, Sequence::STANDBY);
  Step(5);
  EXPECT_TRUE(ended.empty());
}

// -------------------------------------------------------------------------------- profile pictures

TEST_F(FacebookPostManTest, OneUsersPictureComesFromTheGraphAddressOrTheStoredOne) {
  http->reply = {engine::HttpError::None, 200, testsupport::TinyPng()};
  auto table = std::make_shared<FacebookUserData>();
  table->SetUserData("42", "Dee", nullptr);
  // The flag picks the address: false builds it from the user id, true takes the one stored in the
  // table. For a single user, ?type=normal is added in both cases.
  ASSERT_TRUE(man->RequestGetProfileImage("42", table, false));
  ASSERT_TRUE(Ended());
  EXPECT_EQ(ended, std::vector<std::string>{"success"});
  ASSERT_EQ(http->requests().size(), 1u);
  EXPECT_EQ(http->requests()[0].url, "https://graph.test/v2.0/42/picture?type=normal");
  EXPECT_GT(http->requests()[0].maxReplyBytes, 0u);
  ASSERT_NE(table->GetUserProfileImage("42"), nullptr);
  EXPECT_EQ(table->GetUserProfileImage("42")->width(), 2);
  EXPECT_EQ(table->GetUserName("42").value_or(""), "Dee");

  ended.clear();
  auto invite = std::make_shared<FacebookUserData>();
  invite->SetUserData("x1", "Eve", std::string("https://cdn.test/p/eve.png"));
  ASSERT_TRUE(man->RequestGetProfileImage("x1", invite, true));
  ASSERT_TRUE(Ended());
  ASSERT_EQ(http->requests().size(), 2u);
  EXPECT_EQ(http->requests()[1].url, "https://cdn.test/p/eve.png?type=normal");
  EXPECT_NE(invite->GetUserProfileImage("x1"), nullptr);
}

TEST_F(FacebookPostManTest, AListOfPicturesDownloadsOnlyTheMissingOnesAndAFailedOneIsNoFailure) {
  http->reply = {engine::HttpError::None, 200, testsupport::TinyPng()};
  auto table = std::make_shared<FacebookUserData>();
  // User 41 starts with a picture, so of the four ids only 43 and 45 lead to a download; the slash
  // in 4/4 would change the path of the address.
  table->SetUserData("41", "", std::make_shared<engine::Texture>(1, 1));
  ASSERT_TRUE(man->RequestGetProfileImage(std::vector<std::string>{"41", "43", "4/4", "45"}, table, false));
  ASSERT_TRUE(Ended());
  EXPECT_EQ(ended, std::vector<std::string>{"success"});
  ASSERT_EQ(http->requests().size(), 2u) << "41 has a picture; 4/4 is no user id";
  EXPECT_EQ(http->requests()[0].url, "https://graph.test/v2.0/43/picture?height=64&width=64");
  EXPECT_EQ(http->requests()[1].url, "https://graph.test/v2.0/45/picture?height=64&width=64");
  EXPECT_TRUE(log.Contains("GetProfileImage: End REFLECTION"));
  EXPECT_FALSE(log.Contains("graph.test")) << "addresses carry user ids";

  // All present: nothing downloaded. A 404 stores no picture but the request succeeds.
  ended.clear();
  // 43 got its picture from the first list, so the request count stays at 2.
  ASSERT_TRUE(man->RequestGetProfileImage(std::vector<std::string>{"41", "43"}, table, false));
  ASSERT_TRUE(Ended());
  EXPECT_EQ(ended, std::vector<std::string>{"success"});
  EXPECT_EQ(http->requests().size(), 2u);

  ended.clear();
  // The 404 carries a readable picture, so only the status can be what keeps it out of the table.
  http->reply = {engine::HttpError::None, 404, testsupport::TinyPng()};
  auto invite = std::make_shared<FacebookUserData>();
  invite->SetUserData("y1", "", std::string("http://cdn.test/plain.png"));
  invite->SetUserData("y2", "", std::string(""));
  invite->SetUserData("y3", "", std::string("https://cdn.test/y3.png"));
  ASSERT_TRUE(man->RequestGetProfileImage(std::vector<std::string>{"y1", "y2", "y3"}, invite, true));
  ASSERT_TRUE(Ended());
  EXPECT_EQ(ended, std::vector<std::string>{"success"});
  ASSERT_EQ(http->requests().size(), 3u) << "plain http and no address: no request";
  // In a list the stored address is used as it stands, while addresses built from a user id ask
  // for 64 by 64 pixels.
  EXPECT_EQ(http->requests()[2].url, "https://cdn.test/y3.png");
  EXPECT_EQ(invite->GetUserProfileImage("y3"), nullptr);
}

TEST_F(FacebookPostManTest, APictureRequestWithoutATableFailsOnTheNextFrameWithoutADownload) {
  // The request is accepted and reports its failure through the callback a frame later, so a
  // caller must not take true for success.
  ASSERT_TRUE(man->RequestGetProfileImage("42", nullptr, false));
  Step();
  EXPECT_EQ(ended, std::vector<std::string>{"fail"});
  EXPECT_TRUE(http->requests().empty());
}

}  // namespace
