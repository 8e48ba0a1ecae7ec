/*
 * Checks how Settings reads a JSON file into text values that are looked up by key. The values are
 * static state, so the fixture resets them around each test. Write puts a file named
 * Settings::kFileName into a temporary folder and returns its path for Load. Keys that are
 * unknown, absent or not text read as empty, and the log checks look for the key or file name
 * while making sure that the values stay out.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// ExpectEveryKeyEmpty goes through this list, so a key missing here is not covered by its check.
constexpr const char* kKeys[] = {"leaderboard_url", "leaderboard_product_key", "leaderboard_product_secret",
                                 "catalogue_url", "privacy_policy_url"};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings::Reset(); }
  void TearDown() override {
    Settings::Reset();
    Platform::SetDataFolder("");
  }
  std::string Write(const std::string& text) {
    std::string path = temp_.path() + "/" + Settings::kFileName;
    // Opening truncates the file, so a second Write in a test replaces the first text. The stream
    // closes with the statement, before the path is handed on.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  void ExpectEveryKeyEmpty() {
    for (const char* key : kKeys) EXPECT_EQ(Settings::Get(key), "") << key;
  }

  testsupport::TempFolder temp_;
};

TEST_F(SettingsTest, ReadsTheTextMembersOfAJsonObject) {
  std::string path = Write(R"({
    "leaderboard_url": "http://127.0.0.1:8080",
    "leaderboard_product_key": "TESTKEY0123456789abc",
    "leaderboard_product_secret": "TESTSECRET-not-a-real-one",
    "catalogue_url": "https://example.invalid/catalogue",
    "privacy_policy_url": "https://example.invalid/privacy \u00e9"
  })");
  EXPECT_TRUE(Settings::Load(path));
  EXPECT_EQ(Settings::Get("leaderboard_url"), "http://127.0.0.1:8080");
  EXPECT_EQ(Settings::Get("leaderboard_product_key"), "TESTKEY0123456789abc");
  EXPECT_EQ(Settings::Get("leaderboard_product_secret"), "TESTSECRET-not-a-real-one");
  EXPECT_EQ(Settings::Get("catalogue_url"), "https://example.invalid/catalogue");
  EXPECT_EQ(Settings::Get("privacy_policy_url"), "https://example.invalid/privacy \xC3\xA9");
  EXPECT_EQ(Settings::Get("no_such_key"), "");
}

TEST_F(SettingsTest, MembersThatAreNotTextAreLeftEmptyAndNamedInTheLog) {
  LogRecorder log;
  // Load still succeeds: a member of the wrong type is left out by itself and does not discard its
  // neighbours.
  EXPECT_TRUE(Settings::Load(Write(R"({"leaderboard_url": 8080, "catalogue_url": "https://a.invalid",
                                       "leaderboard_product_secret": ["TOPSECRET"]})")));
  EXPECT_EQ(Settings::Get("leaderboard_url"), "");
  EXPECT_EQ(Settings::Get("leaderboard_product_secret"), "");
  EXPECT_EQ(Settings::Get("catalogue_url"), "https://a.invalid");
  EXPECT_TRUE(log.Contains("\"leaderboard_url\""));
  EXPECT_FALSE(log.Contains("8080"));
  EXPECT_FALSE(log.Contains("TOPSECRET"));
}

TEST_F(SettingsTest, MissingOrBrokenFileLeavesEveryKeyEmptyWithOneLineAndNoValue) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    const char* why;
  };
  const Case cases[] = {
      {"missing", nullptr, "no "},
      {"not json", "leaderboard_product_secret = TOPSECRET", "is not a JSON object"},
      {"cut off", "{\"leaderboard_product_secret\": \"TOPSECRET", "is not a JSON object"},
      {"an array", "[\"TOPSECRET\"]", "is not a JSON object"},
      {"a bare text", "\"TOPSECRET\"", "is not a JSON object"},
      {"empty", "", "is not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shows that a failed load clears old values instead of keeping them.
    Settings::Set("leaderboard_url", "http://left.over");
    std::string path = temp_.path() + "/" + Settings::kFileName;
    // Removes the file of the case before, so a case with null text really has none. On the first
    // pass there is nothing to remove, and the failure is ignored.
    std::remove(path.c_str());
    if (c.text) Write(c.text);
    LogRecorder log;
    EXPECT_FALSE(Settings::Load(path));
    ExpectEveryKeyEmpty();
    // Fatal on a mismatch, because the checks below index the first line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(c.why), std::string::npos) << log.Lines()[0].text;
    EXPECT_FALSE(log.Contains("TOPSECRET"));
  }
}

TEST_F(SettingsTest, ALoadReplacesWhatWasReadBefore) {
  // Both loads read the same path. Only the first text holds catalogue_url, so an empty result
  // shows that the second load did not merge with the first.
  Settings::Load(Write(R"({"leaderboard_url": "http://first", "catalogue_url": "http://first/c"})"));
  Settings::Load(Write(R"({"leaderboard_url": "http://second"})"));
  EXPECT_EQ(Settings::Get("leaderboard_url"), "http://second");
  EXPECT_EQ(Settings::Get("catalogue_url"), "");
}

TEST_F(SettingsTest, LoadFromDataFolderReadsTheChosenFolder) {
  Write(R"({"leaderboard_product_key": "TESTKEY"})");
  Platform::SetDataFolder(temp_.path());
  EXPECT_TRUE(Settings::LoadFromDataFolder());
  EXPECT_EQ(Settings::Get("leaderboard_product_key"), "TESTKEY");

  // This folder has no settings file, so the load has to fail and also drop the key read from the
  // other folder.
  testsupport::TempFolder empty;
  Platform::SetDataFolder(empty.path());
  EXPECT_FALSE(Settings::LoadFromDataFolder());
  EXPECT_EQ(Settings::Get("leaderboard_product_key"), "");
}

}  // namespace
}  // namespace engine
