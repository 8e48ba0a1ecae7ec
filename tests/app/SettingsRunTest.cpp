// The real executable reads the settings file of its data folder at start.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/AppRun.h"
#include "tests/support/LoopbackLeaderboard.h"

namespace {
using apptest::AppRun;
using apptest::RunOrvane;
using apptest::RunResult;
using testsupport::LoopbackLeaderboard;

// Test values only.
constexpr const char* kKey = "TESTKEY0123456789abc";
constexpr const char* kSecret = "TESTSECRET0123456789abcdefghijklmnopqrst";

// Reads the bytes unchanged. A file that can't be opened gives an empty string, so a search in it
// finds nothing and the check fails.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteSettings(const std::string& dir, const std::string& text) {
  // The temporary stream closes here, so the executable started next finds the whole file.
  std::ofstream(dir + "/settings.json", std::ios::binary) << text;
}

TEST_F(AppRun, FirstRunRegistersWithTheLeaderboardNamedInTheSettings) {
  // The server has to be up first, because its address goes into the settings.
  LoopbackLeaderboard server(kKey, kSecret);
  ASSERT_TRUE(server.ok());
  WriteSettings(dir, "{\"leaderboard_url\": \"" + server.url() + "\", \"leaderboard_product_key\": \"" + kKey +
                         "\", \"leaderboard_product_secret\": \"" + kSecret + "\"}");
  RunResult r = RunOrvane("--headless --frames 60 --data-dir " + dir + " --log");
  ASSERT_EQ(r.exitCode, 0) << r.out;

  std::vector<testsupport::LeaderboardRequest> requests = server.Requests();
  // Exactly one request: a second registration in the 60 frames would fail here. The ASSERT also
  // guards the indexing below.
  ASSERT_EQ(requests.size(), 1u) << r.out;
  EXPECT_EQ(requests[0].path, LoopbackLeaderboard::kRegisterPath);
  EXPECT_TRUE(requests[0].signatureValid);
  const std::string save = ReadFile(saveFile);
  EXPECT_NE(save.find("tmp-user_1000"), std::string::npos) << "the user is saved";
  // The log is plain text that may be passed around, so neither the key nor the secret may appear
  // in it.
  EXPECT_EQ(r.out.find(kSecret), std::string::npos);
  EXPECT_EQ(r.out.find(kKey), std::string::npos);
}

TEST_F(AppRun, BrokenSettingsFileIsNamedInTheLogAndTheGamePlaysOffline) {
  // The text ends inside the secret, with no closing quote or brace, so it isn't valid JSON. An
  // error message that quoted the file would print the secret, which the last check rules out.
  WriteSettings(dir, std::string("{\"leaderboard_product_secret\": \"") + kSecret);
  RunResult r = RunOrvane("--headless --frames 120 --data-dir " + dir + " --log");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find(dir + "/settings.json is not a JSON object"), std::string::npos) << r.out;
  // Reaching the title shows that the game went on after the error.
  EXPECT_NE(r.out.find("scene: title"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(kSecret), std::string::npos);
}

}  // namespace
