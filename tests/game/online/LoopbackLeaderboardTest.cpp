/*
 * Tests the loopback leaderboard server itself, since the client tests rely on its verdicts.
 * Requests are signed here with the server's own helper and sent through a plain HTTP client, then
 * the replies and the server's record are read. As helper and server share the same computation, a
 * separate test holds the helper against values worked out elsewhere. The last test covers the
 * parser that takes the header apart.
 */
#include "tests/support/LoopbackLeaderboard.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

constexpr const char* kKey = "TESTKEY0123456789abc";
constexpr const char* kSecret = "TESTSECRET0123456789abcdefghijklmnopqrst";
constexpr const char* kNonce = "0f1e2d3c-4b5a-4697-8877-665544332211";

// Signs a request the way the service expects, from the server's own helper.
std::string Authorization(const LoopbackLeaderboard& server, const std::string& method, const std::string& path) {
  // The method, the full address with its port, the key, the nonce and the timestamp all enter the
  // signature, so a header made for one method and path does not fit another.
  std::string signature =
      LoopbackLeaderboard::ExpectedSignature(kSecret, method, server.url() + path, kKey, kNonce, "58");
  std::string encoded;
  // Besides letters and digits, Base64 uses only "+", "/" and "=", so encoding these three is
  // enough.
  for (char c : signature) encoded += c == '=' ? "%3D" : c == '+' ? "%2B" : c == '/' ? "%2F" : std::string(1, c);
  return std::string("timestamp=\"58\",product_key=\"") + kKey + "\",nonce=\"" + kNonce + "\",signature=\"" + encoded +
         "\"";
}

TEST(LoopbackLeaderboardTest, AnswersSignedRegistrationsWithFreshUsersAndRefusesUnsignedOnes) {
  LoopbackLeaderboard server(kKey, kSecret);
  ASSERT_TRUE(server.ok());
  httplib::Client client("127.0.0.1", server.port());

  auto unsigned_ = client.Get(LoopbackLeaderboard::kRegisterPath);
  ASSERT_TRUE(unsigned_);
  EXPECT_EQ(unsigned_->status, 401);

  httplib::Headers headers = {{"Authorization", Authorization(server, "GET", LoopbackLeaderboard::kRegisterPath)}};
  auto first = client.Get(LoopbackLeaderboard::kRegisterPath, headers);
  // The same header is sent twice, nonce included. The server takes it both times and hands out a
  // different user on each call.
  auto second = client.Get(LoopbackLeaderboard::kRegisterPath, headers);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->status, 200);
  nlohmann::json a = nlohmann::json::parse(first->body), b = nlohmann::json::parse(second->body);
  EXPECT_TRUE(a["tmpUserId"].is_string());
  EXPECT_TRUE(a["tmpUserNumber"].is_number_integer());
  EXPECT_NE(a["tmpUserId"], b["tmpUserId"]);
  EXPECT_NE(a["tmpUserNumber"], b["tmpUserNumber"]);
  EXPECT_EQ(server.Registrations(), 2);

  std::vector<LeaderboardRequest> requests = server.RequestsTo(LoopbackLeaderboard::kRegisterPath);
  // The unsigned request is recorded too, in first place and marked as invalid, although it was
  // answered with 401 and counts as no registration.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_FALSE(requests[0].signatureValid);
  EXPECT_TRUE(requests[1].signatureValid);
  // Looks the header up in small letters to show that the case of its name does not matter.
  EXPECT_EQ(LoopbackLeaderboard::ParseAuthorization(requests[1].Header("authorization")),
            LoopbackLeaderboard::ParseAuthorization(headers.begin()->second));
}

TEST(LoopbackLeaderboardTest, ChecksTheScoreBodyAndItsContentType) {
  LoopbackLeaderboard server(kKey, kSecret);
  httplib::Client client("127.0.0.1", server.port());
  httplib::Headers headers = {{"Authorization", Authorization(server, "POST", LoopbackLeaderboard::kScorePath)}};
  const std::string body =
      "{\n\t\t\"leaderboardId\":\"RedoziZevidorez-EASY\",\n\t\t\"score\":10,\n\t\t\"userId\":\"u\"}";

  auto good = client.Post(LoopbackLeaderboard::kScorePath, headers, body, "application/json; charset=utf8");
  // All three requests carry a valid signature, so the two 400 replies come from the content:
  // first a type without the charset, then a body that is not JSON.
  auto wrongType = client.Post(LoopbackLeaderboard::kScorePath, headers, body, "application/json");
  auto notJson = client.Post(LoopbackLeaderboard::kScorePath, headers, "{", "application/json; charset=utf8");
  ASSERT_TRUE(good && wrongType && notJson);
  EXPECT_EQ(good->status, 200);
  EXPECT_EQ(wrongType->status, 400);
  EXPECT_EQ(notJson->status, 400);
  EXPECT_EQ(server.RequestsTo(LoopbackLeaderboard::kScorePath).at(0).body, body);
}

// Reference values worked with another tool (Python's urllib.parse.quote, hmac and base64).
TEST(LoopbackLeaderboardTest, ExpectedSignatureMatchesAnOutsideComputation) {
  // No server is started, so the address with port 8080 is merely text to be signed. The second
  // value changes method, path and timestamp together.
  EXPECT_EQ(LoopbackLeaderboard::ExpectedSignature(kSecret, "GET", "http://127.0.0.1:8080/api/TmpUserRegister/", kKey,
                                                   kNonce, "58"),
            "MDRiOTM0MWUxMGVmNzdmNmM0YzgxMjg5ZTI0ZDc0YWRmYmE1NGM3Mg==");
  EXPECT_EQ(LoopbackLeaderboard::ExpectedSignature(kSecret, "POST", "http://127.0.0.1:8080/api/ScoreRegister/", kKey,
                                                   kNonce, "7"),
            "NzkwYzdhYTdlMWI0N2M2M2YwMzhlMjRkOTM2MjMzNmM1NDdhMjlkMw==");
}

TEST(LoopbackLeaderboardTest, ParsesOnlyTheFourPairsInOrder) {
  EXPECT_EQ(LoopbackLeaderboard::ParseAuthorization("timestamp=\"7\",product_key=\"k\",nonce=\"n\",signature=\"a%3D\"")
                .at("signature"),
            "a=");
  // Each header breaks one rule: nothing at all, a word in front, a blank after a comma, two pairs
  // swapped, a pair missing, a comma at the end and a percent escape cut short. A broken header
  // gives an empty map, never the pairs read so far.
  const char* broken[] = {
      "",
      "OAuth timestamp=\"7\",product_key=\"k\",nonce=\"n\",signature=\"s\"",
      "timestamp=\"7\", product_key=\"k\",nonce=\"n\",signature=\"s\"",
      "product_key=\"k\",timestamp=\"7\",nonce=\"n\",signature=\"s\"",
      "timestamp=\"7\",product_key=\"k\",nonce=\"n\"",
      "timestamp=\"7\",product_key=\"k\",nonce=\"n\",signature=\"s\",",
      "timestamp=\"7\",product_key=\"k\",nonce=\"n\",signature=\"s%3\"",
  };
  for (const char* header : broken) EXPECT_TRUE(LoopbackLeaderboard::ParseAuthorization(header).empty()) << header;
}

}  // namespace
}  // namespace testsupport
