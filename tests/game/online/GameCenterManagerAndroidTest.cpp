/*
 * Drives the Android leaderboard client against a loopback server that checks signatures and
 * records what it receives. A test usually sets the saved user slots or the server's reply, calls
 * SetUser or SetScore, then compares the recorded requests, the slots in PlayerData and the log. A
 * score needs a registered user, so SetScore on an unregistered one sends a registration first and
 * the score only if that succeeds. Settings, transport and limits are global, which is why the
 * fixture restores them after each test. Ranking pages are checked through the addresses handed to
 * the browser.
 */
#include "game/online/GameCenterManagerAndroid.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "engine/net/HttpClient.h"
#include "engine/net/null/RecordingHttpTransport.h"
#include "engine/platform/Settings.h"
#include "game/core/PlayerData.h"
#include "game/online/GameCenterManager.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LoopbackLeaderboard.h"

namespace {

using game::GameCenterManagerAndroid;
using game::PlayerData;
using testsupport::LoopbackLeaderboard;
using UserKey = PlayerData::USER_DATA_KEY;

// Test values only: the real ones live in a settings file that is never committed.
constexpr const char* kKey = "TESTKEY0123456789abc";
constexpr const char* kSecret = "TESTSECRET0123456789abcdefghijklmnopqrst";

// The score body in the service's layout, written out by hand.
std::string Body(const std::string& board, const std::string& score, const std::string& userId) {
  // The tabs and line feeds belong to the expected bytes, because the tests compare whole bodies
  // as text. The score stands without quotes, so "42" becomes a JSON number.
  return "{\n\t\t\"leaderboardId\":\"" + board + "\",\n\t\t\"score\":" + score + ",\n\t\t\"userId\":\"" + userId +
         "\"}";
}

void Answer(httplib::Response& res, int status, const std::string& body) {
  res.status = status;
  res.set_content(body, "application/json");
}

// The client against a real leaderboard server on loopback, configured through the settings.
class LeaderboardClientTest : public testsupport::GameFixture {
 protected:
  // The server has to run before its address can go into the settings, since url() carries the
  // port it listens on. It gets the same key and secret as the client, so it can work out each
  // signature for itself.
  void SetUp() override {
    GameFixture::SetUp();
    server = std::make_unique<LoopbackLeaderboard>(kKey, kSecret);
    ASSERT_TRUE(server->ok());
    engine::Settings::Set(GameCenterManagerAndroid::kServiceSetting, server->url());
    engine::Settings::Set(GameCenterManagerAndroid::kProductKeySetting, kKey);
    engine::Settings::Set(GameCenterManagerAndroid::kProductSecretSetting, kSecret);
    client = GameCenterManagerAndroid::GetInstance();
    ASSERT_NE(client, nullptr);
  }
  // The server goes first and the base fixture last. Limits and transport are put back here
  // because single tests replace them, and a 300 ms limit or a recording transport left behind
  // would change the tests that follow.
  void TearDown() override {
    server.reset();
    engine::Settings::Reset();
    engine::HttpClient::ResetLimits();
    engine::HttpClient::SetTransport(nullptr);
    GameFixture::TearDown();
  }

  static PlayerData* Data() { return PlayerData::GetInstance(); }
  static std::optional<std::string> Slot(int key) { return Data()->GetUser(key); }
  // Asks for absent slots, not empty ones: a stored "" would fail here.
  void ExpectNothingStored() {
    EXPECT_FALSE(Slot(UserKey::REGISTER).has_value());
    EXPECT_FALSE(Slot(UserKey::USER_ID).has_value());
    EXPECT_FALSE(Slot(UserKey::USER_NAME).has_value());
  }
  // Writes the three slots directly, so a following SetScore goes straight to the score without a
  // registration request.
  void Registered(const std::string& id, const std::string& number) {
    Data()->SetUser(UserKey::REGISTER, std::string("true"));
    Data()->SetUser(UserKey::USER_ID, id);
    Data()->SetUser(UserKey::USER_NAME, number);
  }
  // Every registration reply is this one.
  void RegistrationAnswers(int status, const std::string& body) {
    // Status and body are captured by value, because the handler runs long after this method has
    // returned.
    server->SetHandler(LoopbackLeaderboard::kRegisterPath,
                       [status, body](const httplib::Request&, httplib::Response& res) { Answer(res, status, body); });
  }
  std::vector<testsupport::LeaderboardRequest> Scores() const {
    return server->RequestsTo(LoopbackLeaderboard::kScorePath);
  }

  std::unique_ptr<LoopbackLeaderboard> server;
  // Not owned by the fixture: GetInstance hands it out and TearDown leaves it alone.
  GameCenterManagerAndroid* client = nullptr;
};

TEST_F(LeaderboardClientTest, RegistrationIsASignedGetWhoseUserIsKept) {
  client->SetUser();

  std::vector<testsupport::LeaderboardRequest> requests = server->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, LoopbackLeaderboard::kRegisterPath);
  EXPECT_TRUE(requests[0].signatureValid) << requests[0].Header("Authorization");
  EXPECT_TRUE(requests[0].body.empty());
  EXPECT_EQ(Slot(UserKey::REGISTER), "true");
  EXPECT_EQ(Slot(UserKey::USER_ID), "tmp-user_1000");
  EXPECT_EQ(Slot(UserKey::USER_NAME), "1000");

  // The flag stored by the first call stops the second before it sends anything, so the count
  // stays at one.
  client->SetUser();
  EXPECT_EQ(server->Requests().size(), 1u) << "a registered user is not registered again";
}

TEST_F(LeaderboardClientTest, HeaderIsFourQuotedPairsWithEncodedValues) {
  client->SetUser();
  // The values as sent, before the server's decoding: each percent-encoded, the Base64 padding too.
  const std::regex layout(
      "timestamp=\"(0|[1-9][0-9]{0,2})\",product_key=\"TESTKEY0123456789abc\","
      "nonce=\"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\","
      "signature=\"([A-Za-z0-9]|%2B|%2F){54}%3D%3D\"");
  // The pattern allows a timestamp from 0 to 999 without leading zeros, and a nonce in the form of
  // a version 4 UUID: the third group starts with 4, the fourth with 8, 9, a or b. In the
  // signature an encoded character such as %2B counts as one, so 54 characters and two encoded "="
  // make the 56 checked next.
  EXPECT_TRUE(std::regex_match(client->authorization, layout)) << client->authorization;
  EXPECT_EQ(client->signature.size(), 56u);
  // Parsing undoes the percent-encoding, so the header's value must equal the plain Base64 text
  // the client keeps.
  EXPECT_EQ(LoopbackLeaderboard::ParseAuthorization(client->authorization).at("signature"), client->signature);
  EXPECT_EQ(LoopbackLeaderboard::ParseAuthorization(server->Requests().at(0).Header("Authorization")),
            LoopbackLeaderboard::ParseAuthorization(client->authorization));
}

TEST_F(LeaderboardClientTest, WrongSecretIsRefusedByTheServiceAndStoresNothing) {
  engine::Settings::Set(GameCenterManagerAndroid::kProductSecretSetting, "NOTTHESECRET0123456789abcdefghijklmnopqr");
  // Nobody is registered yet, so this call starts with a registration. The service refuses its
  // signature, which leaves exactly one request on record and drops the score.
  client->SetScore(1, 100);
  ASSERT_EQ(server->Requests().size(), 1u);
  EXPECT_FALSE(server->Requests()[0].signatureValid);
  ExpectNothingStored();
  EXPECT_TRUE(Scores().empty());
}

TEST_F(LeaderboardClientTest, ScoreIsPostedWithTheExactBodyAndHeaders) {
  struct Case {
    int rank;
    int score;
    std::string board;
    std::string scoreText;
  };
  // Ranks 0 to 4 each add a difficulty word to the board id. The last two rows lie just outside on
  // either side, and the score is still sent.
  const Case cases[] = {
      {0, 0, "RedoziZevidorez-VERYEASY", "0"},
      {1, 42, "RedoziZevidorez-EASY", "42"},
      {2, 12345, "RedoziZevidorez-NORMAL", "12345"},
      {3, 100, "RedoziZevidorez-HARD", "100"},
      {4, 9999999, "RedoziZevidorez-VERYHARD", "9999999"},
      {7, 5, "RedoziZevidorez-", "5"},  // outside 0..4: the board id alone
      {-1, 5, "RedoziZevidorez-", "5"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.board + " " + c.scoreText);
    client->SetScore(c.rank, c.score);
    // All cases share one server, so the count of scores grows by one per round and the last entry
    // belongs to the current case. After the third case, for example, there are three scores.
    ASSERT_EQ(Scores().size(), i + 1);
    const testsupport::LeaderboardRequest sent = Scores().back();
    EXPECT_EQ(sent.method, "POST");
    // Only the first round registers. The later ones use the saved id, so the same user appears in
    // each body.
    EXPECT_EQ(sent.body, Body(c.board, c.scoreText, "tmp-user_1000"));
    EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=utf8");
    EXPECT_EQ(sent.Header("Accept"), "application/json");
    EXPECT_TRUE(sent.signatureValid);
    // The client keeps the rank as it was given, even 7 or -1, and does not clamp it.
    EXPECT_EQ(client->mRank, c.rank);
    EXPECT_EQ(client->mScore, c.score);
  }
  EXPECT_EQ(server->Registrations(), 1) << "one registration before the first score, then none";
  ASSERT_EQ(server->Requests().at(0).path, LoopbackLeaderboard::kRegisterPath);
}

TEST_F(LeaderboardClientTest, EveryRequestCarriesAFreshNonce) {
  client->SetScore(1, 1);
  client->SetScore(1, 2);
  client->SetScore(1, 3);
  std::set<std::string> nonces;
  for (const testsupport::LeaderboardRequest& request : server->Requests())
    nonces.insert(LoopbackLeaderboard::ParseAuthorization(request.Header("Authorization")).at("nonce"));
  // Three scores plus the registration that the first one sets off make four requests, and no two
  // may share a nonce.
  EXPECT_EQ(server->Requests().size(), 4u);
  EXPECT_EQ(nonces.size(), 4u);
}

TEST_F(LeaderboardClientTest, AcceptedRegistrationReplies) {
  struct Case {
    const char* body;
    const char* id;
    const char* number;
  };
  // The number may come as a JSON integer or as a text of digits, and is kept as text either way.
  // "0042" therefore keeps its zeros, and 18446744073709551615, the largest unsigned 64-bit value,
  // must come through without turning negative or being rounded.
  const Case cases[] = {
      {R"({"tmpUserId":"abc","tmpUserNumber":1234})", "abc", "1234"},
      {R"({"tmpUserId":"A-z_9","tmpUserNumber":0})", "A-z_9", "0"},
      {R"({"tmpUserNumber":"0042","tmpUserId":"x","extra":[1,2]})", "x", "0042"},
      {R"({"tmpUserId":"id","tmpUserNumber":18446744073709551615})", "id", "18446744073709551615"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Clearing the flag alone is enough to register again. The id and number of the previous case
    // are still stored, so the checks below also show that they are overwritten.
    Data()->SetUser(UserKey::REGISTER, std::nullopt);
    RegistrationAnswers(200, c.body);
    client->SetUser();
    EXPECT_EQ(Slot(UserKey::REGISTER), "true");
    EXPECT_EQ(Slot(UserKey::USER_ID), c.id);
    EXPECT_EQ(Slot(UserKey::USER_NAME), c.number);
  }
}

// Whatever goes wrong with the registration, nothing is stored, no score is sent and the game
// goes on; the next score tries to register again.
TEST_F(LeaderboardClientTest, FailedRegistrationStoresNothingAndSendsNoScore) {
  const std::string good = R"({"tmpUserId":"abc","tmpUserNumber":1234})";
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  // Each body differs from the good one in a single point, so a row fails for the reason it names.
  // The good body under 400 and 500 shows that the status counts and not just the content. An id
  // may hold neither quotes, slashes, blanks, line feeds nor letters beyond ASCII, and a number
  // must be whole and without a sign. The last row is well-formed JSON and is refused for its
  // length of more than 70000 bytes.
  const Case cases[] = {
      {"400 with a good body", 400, good},
      {"404", 404, R"({"message":"no"})"},
      {"500 with a good body", 500, good},
      {"503", 503, R"({"message":"busy"})"},
      {"not JSON", 200, "<html>tmpUserId</html>"},
      {"an array", 200, "[" + good + "]"},
      {"empty", 200, ""},
      {"no id", 200, R"({"tmpUserNumber":1234})"},
      {"no number", 200, R"({"tmpUserId":"abc"})"},
      {"id a number", 200, R"({"tmpUserId":123,"tmpUserNumber":1234})"},
      {"id null", 200, R"({"tmpUserId":null,"tmpUserNumber":1234})"},
      {"id empty", 200, R"({"tmpUserId":"","tmpUserNumber":1234})"},
      {"id with a quote", 200, R"({"tmpUserId":"a\",\"score\":1","tmpUserNumber":1234})"},
      {"id with a slash", 200, R"({"tmpUserId":"a/../b","tmpUserNumber":1234})"},
      {"id with a blank", 200, R"({"tmpUserId":"a b","tmpUserNumber":1234})"},
      {"id with a line feed", 200, R"({"tmpUserId":"a\nb","tmpUserNumber":1234})"},
      {"id not ASCII", 200, R"({"tmpUserId":"caf\u00e9","tmpUserNumber":1234})"},
      {"id an object", 200, R"({"tmpUserId":{"a":1},"tmpUserNumber":1234})"},
      {"number negative", 200, R"({"tmpUserId":"abc","tmpUserNumber":-5})"},
      {"number a fraction", 200, R"({"tmpUserId":"abc","tmpUserNumber":12.5})"},
      {"number true", 200, R"({"tmpUserId":"abc","tmpUserNumber":true})"},
      {"number null", 200, R"({"tmpUserId":"abc","tmpUserNumber":null})"},
      {"number an empty text", 200, R"({"tmpUserId":"abc","tmpUserNumber":""})"},
      {"number a path", 200, R"({"tmpUserId":"abc","tmpUserNumber":"12/../x"})"},
      {"number a signed text", 200, R"({"tmpUserId":"abc","tmpUserNumber":"-12"})"},
      {"too large", 200, R"({"tmpUserId":"abc","tmpUserNumber":1234,"pad":")" + std::string(70000, 'x') + "\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegistrationAnswers(c.status, c.body);
    // Requests pile up over the cases, so only the difference counts: one more means the
    // registration was tried once and no score followed. As nothing is stored, every case starts
    // unregistered again.
    const std::size_t before = server->Requests().size();
    client->SetScore(2, 500);
    EXPECT_EQ(server->Requests().size(), before + 1) << "one registration try, no score";
    ExpectNothingStored();
  }
  EXPECT_TRUE(Scores().empty());
}

TEST_F(LeaderboardClientTest, RegistrationFailsAtOnceWhenTheServiceIsDown) {
  // Nothing listens on this port, so the connection is refused at once and no time limit has to
  // run out.
  engine::Settings::Set(GameCenterManagerAndroid::kServiceSetting,
                        "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()));
  client->SetScore(1, 100);
  ExpectNothingStored();
  EXPECT_TRUE(log.Contains("refused or unreachable"));
}

TEST_F(LeaderboardClientTest, StalledServiceEndsInATimeOutAndTheGameGoesOn) {
  engine::HttpLimits limits;
  // A short limit keeps the test quick, as each stalled call lasts until the limit ends it.
  limits.totalTimeoutMs = 300;
  engine::HttpClient::SetLimits(limits);
  server->Stall(LoopbackLeaderboard::kRegisterPath);
  client->SetScore(1, 100);
  ExpectNothingStored();
  EXPECT_TRUE(Scores().empty());
  EXPECT_TRUE(log.Contains("time-out"));

  // Registration is still stalled, so the user is entered by hand to let the next score reach its
  // own stalled path.
  Registered("abc", "7");
  server->Stall(LoopbackLeaderboard::kScorePath);
  client->SetScore(1, 100);
  // The server records a request even though it never answers it, so the lost score is still
  // counted.
  EXPECT_EQ(Scores().size(), 1u);
  EXPECT_EQ(Slot(UserKey::REGISTER), "true") << "a lost score changes nothing";
}

TEST_F(LeaderboardClientTest, FirstRunWithoutTheServiceRegistersAtTheFirstScore) {
  // The counter lives in the test body and the handler refers to it, so no request may come after
  // this test returns. The first registration gets 503 and every later one succeeds.
  int calls = 0;
  server->SetHandler(LoopbackLeaderboard::kRegisterPath, [&calls](const httplib::Request&, httplib::Response& res) {
    if (calls++ == 0)
      Answer(res, 503, R"({"message":"down"})");
    else
      Answer(res, 200, R"({"tmpUserId":"late","tmpUserNumber":77})");
  });
  // Init makes the first registration try, which meets the 503. The score below makes the second,
  // and is then sent under the id that try brought.
  Data()->Init();
  ExpectNothingStored();
  client->SetScore(0, 10);
  EXPECT_EQ(Slot(UserKey::USER_ID), "late");
  ASSERT_EQ(Scores().size(), 1u);
  EXPECT_EQ(Scores()[0].body, Body("RedoziZevidorez-VERYEASY", "10", "late"));
}

TEST_F(LeaderboardClientTest, FirstRunRegistersAndSavesTheUser) {
  Data()->Init();
  EXPECT_EQ(server->Registrations(), 1);
  // Drops the player data held in memory. Slot fetches the instance anew on each call, so the
  // values below can only come from what Init saved.
  PlayerData::Reset();
  EXPECT_EQ(Slot(UserKey::REGISTER), "true") << "read back from the file";
  EXPECT_EQ(Slot(UserKey::USER_ID), "tmp-user_1000");
  EXPECT_EQ(Slot(UserKey::USER_NAME), "1000");
}

TEST_F(LeaderboardClientTest, RegisterTextOtherThanTrueCountsAsNotRegistered) {
  // Only the exact text "true" counts: other capitals, a trailing blank, an empty text and "1" all
  // lead to a new registration.
  for (const char* text : {"True", "TRUE", "true ", "", "1"}) {
    SCOPED_TRACE(text);
    Registered("old", "1");
    Data()->SetUser(UserKey::REGISTER, std::string(text));
    const int before = server->Registrations();
    client->SetScore(3, 300);
    EXPECT_EQ(server->Registrations(), before + 1);
    EXPECT_EQ(Slot(UserKey::REGISTER), "true");
    EXPECT_NE(Slot(UserKey::USER_ID), "old");
    // The server gives a new id to each registration, so the expected body is built from the slot
    // as it stands after the call.
    EXPECT_EQ(Scores().back().body, Body("RedoziZevidorez-HARD", "300", *Slot(UserKey::USER_ID)));
  }
}

TEST_F(LeaderboardClientTest, ScoreRepliesAreNotReadAndNotRetried) {
  Registered("abc", "7");
  // The status doubles as the score, so the two rounds send 400 and 500 points. Two requests for
  // two calls mean that neither was repeated.
  for (int status : {400, 500}) {
    server->SetHandler(LoopbackLeaderboard::kScorePath, [status](const httplib::Request&, httplib::Response& res) {
      Answer(res, status, "not even JSON");
    });
    client->SetScore(1, status);
  }
  EXPECT_EQ(Scores().size(), 2u);
  EXPECT_EQ(server->Registrations(), 0);
  EXPECT_EQ(Slot(UserKey::USER_ID), "abc");
}

TEST_F(LeaderboardClientTest, HandEditedSavedIdIsNotSent) {
  // Put into the body as it stands, this id would close the userId text early and add a second
  // score of 9999999. The id is therefore checked again before sending, not only when a reply
  // brings it.
  Registered("a\",\"score\":9999999,\"x\":\"", "7");
  client->SetScore(1, 100);
  EXPECT_TRUE(Scores().empty());
  EXPECT_TRUE(server->Requests().empty());
}

TEST_F(LeaderboardClientTest, WithoutAddressKeyOrSecretNothingTouchesTheNetwork) {
  auto transport = std::make_unique<engine::RecordingHttpTransport>();
  // The pointer is taken before the transport is moved away and stays valid while HttpClient owns
  // the transport, which is until TearDown replaces it.
  const engine::RecordingHttpTransport* recorder = transport.get();
  engine::HttpClient::SetTransport(std::move(transport));
  for (const char* setting : {GameCenterManagerAndroid::kServiceSetting, GameCenterManagerAndroid::kProductKeySetting,
                              GameCenterManagerAndroid::kProductSecretSetting}) {
    SCOPED_TRACE(setting);
    const std::string kept = engine::Settings::Get(setting);
    // One setting is emptied per round while the other two stay good, so each is shown to be
    // needed on its own. The old value goes back at the end of the round.
    engine::Settings::Set(setting, "");
    log.Clear();
    client->SetUser();
    EXPECT_EQ(log.Count("GameCenterManagerAndroid: "), 1);
    client->SetScore(1, 100);
    ExpectNothingStored();
    // The first half of the round has no user, so registration stops it. With a user in place the
    // score itself is the first step that needs the settings, and it must report once as well.
    Registered("abc", "7");
    log.Clear();
    client->SetScore(1, 100);
    EXPECT_EQ(log.Count("GameCenterManagerAndroid: "), 1);
    // The next round expects to start without a user, and ExpectNothingStored would fail if these
    // were left.
    Data()->SetUser(UserKey::REGISTER, std::nullopt);
    Data()->SetUser(UserKey::USER_ID, std::nullopt);
    Data()->SetUser(UserKey::USER_NAME, std::nullopt);
    engine::Settings::Set(setting, kept);
  }
  EXPECT_TRUE(recorder->requests().empty()) << "no request was even tried";
}

TEST_F(LeaderboardClientTest, SecretKeyAndHeaderNeverReachTheLog) {
  // The three calls take different ways: a registration with a score, a registration refused with
  // 500, and one without a secret. The log is read once at the end and so covers them all.
  client->SetScore(2, 10);
  RegistrationAnswers(500, "{}");
  Data()->SetUser(UserKey::REGISTER, std::nullopt);
  client->SetScore(2, 10);
  engine::Settings::Set(GameCenterManagerAndroid::kProductSecretSetting, "");
  client->SetScore(2, 10);
  // Without any line the loop below would pass having checked nothing.
  ASSERT_FALSE(log.Lines().empty());
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("signature="), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(client->signature), std::string::npos) << line.text;
  }
}

TEST_F(LeaderboardClientTest, RankingPageAddresses) {
  const std::string board = server->url() + "/leaderboard/1/";
  struct Case {
    int rank;
    std::optional<std::string> number;
    std::string page;
  };
  // A known rank ends in its own slash, and a number that is present and not empty adds "user",
  // the number and a slash. Rank 7 has neither word nor slash, so the user part follows the hyphen
  // directly. In the last row the number is percent-encoded, so its "/", "?" and "#" stay inside
  // one path segment; dots are left as they are.
  const Case cases[] = {
      {3, "1234", board + "RedoziZevidorez-HARD/user1234/"},
      {0, std::nullopt, board + "RedoziZevidorez-VERYEASY/"},
      {4, "", board + "RedoziZevidorez-VERYHARD/"},
      {7, "1234", board + "RedoziZevidorez-user1234/"},
      {7, std::nullopt, board + "RedoziZevidorez-"},
      {1, "12/../x?a=b#c", board + "RedoziZevidorez-EASY/user12%2F..%2Fx%3Fa%3Db%23c/"},
  };
  for (const Case& c : cases) {
    Data()->SetUser(UserKey::USER_NAME, c.number);
    openedUrls.clear();
    client->ShowLeaderBoard(c.rank);
    ASSERT_EQ(openedUrls.size(), 1u) << c.page;
    EXPECT_EQ(openedUrls[0], c.page);
  }
  Data()->SetUser(UserKey::USER_NAME, std::string("1234"));
  openedUrls.clear();
  // This one takes no rank, so its page has the user part directly after the service's root.
  client->ShowLeaderBorad();
  EXPECT_EQ(openedUrls, std::vector<std::string>{board + "user1234/"});
  EXPECT_TRUE(server->Requests().empty()) << "the page is the browser's to fetch";
}

TEST_F(LeaderboardClientTest, RankingPageOpensOnlyForAWebServiceAddress) {
  // None of these is an http or https address, so neither method may pass a page to the browser.
  for (const char* address : {"", "file:///etc", "javascript:alert(1)//"}) {
    engine::Settings::Set(GameCenterManagerAndroid::kServiceSetting, address);
    client->ShowLeaderBoard(1);
    client->ShowLeaderBorad();
  }
  EXPECT_TRUE(openedUrls.empty());
}

TEST_F(LeaderboardClientTest, ServiceAddressMayEndInASlash) {
  engine::Settings::Set(GameCenterManagerAndroid::kServiceSetting, server->url() + "/");
  client->SetScore(1, 1);
  ASSERT_EQ(server->Requests().size(), 2u);
  // Simply joined, the address and the path would give two slashes in a row. The address is part
  // of what is signed, so the valid signature below shows that the signed and the requested
  // address agree.
  EXPECT_EQ(server->Requests()[0].path, LoopbackLeaderboard::kRegisterPath);
  EXPECT_TRUE(server->Requests()[1].signatureValid);
}

class GameCenterManagerTest : public testsupport::GameFixture {};

TEST_F(GameCenterManagerTest, NamesItsObjectAndDoesNothing) {
  engine::GameObject* holder = engine::GameObject::Create("anything");
  auto* manager = holder->AddComponent<game::GameCenterManager>();
  // Adding the component renames the object that holds it, whatever it was called before.
  EXPECT_EQ(holder->name, "GameCenterManager");
  manager->ProcessAuthenticationCB(true);
  manager->ShowLeaderBoard();
  manager->SetScore(1, 100);
  EXPECT_TRUE(openedUrls.empty());
}

}  // namespace
