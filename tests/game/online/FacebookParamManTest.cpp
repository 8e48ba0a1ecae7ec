/*
 * Pins the parameter maps that FacebookParamMan builds for asking for an item, giving one and
 * inviting friends, and the joining of ids with commas. Each language is forced through the
 * platform override, the three builders are called with the same ids, and whole maps are compared,
 * so a missing or an extra entry fails as much as a wrong text. The fixture takes the override
 * away again after each test.
 */
#include "game/online/FacebookParamMan.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "game/online/FacebookJsonCodec.h"

namespace {

using engine::SystemLanguage;
using game::FacebookParamMan;
using Params = FacebookParamMan::Params;

class FacebookParamManTest : public ::testing::Test {
 protected:
  // The override is set through a static call and would outlast the test, so it is cleared here
  // even when a test stops early.
  void TearDown() override { engine::Platform::ClearLanguageOverride(); }
};

// "…!" with the ASCII mark, "…！" with the full-width one (U+FF01, bytes EF BC 81).
const std::string kAskJa =
    "\xE3\x82\xA8\xE3\x83\x8A\xE3\x82\xB8\xE3\x83\xBC\xE3\x82\x92\xE3\x81\x8F\xE3\x81\xA0"
    "\xE3\x81\x95\xE3\x81\x84!";  // エナジーをください!
const std::string kGiveJa =
    "\xE3\x82\xA8\xE3\x83\x8A\xE3\x82\xB8\xE3\x83\xBC\xE3\x82\x92\xE9\x80\x81\xE3\x82\x8A"
    "\xE3\x81\xBE\xE3\x81\x99";                                                    // エナジーを送ります
const std::string kEnergyJa = "\xE3\x82\xA8\xE3\x83\x8A\xE3\x82\xB8\xE3\x83\xBC";  // エナジー
const std::string kInviteJa =
    "\xE4\xB8\x80\xE7\xB7\x92\xE3\x81\xAB\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4\xE3\x81\x97"
    "\xE3\x82\x88\xE3\x81\x86\xEF\xBC\x81";                     // 一緒にプレイしよう！
const std::string kInviteTitleJa = "\xE6\x8B\x9B\xE5\xBE\x85";  // 招待

// The data entry is percent-encoded JSON with lower-case hex digits: %7b%22data_kind%22%3a1 reads
// {"data_kind":1. Asking carries kind 1 and giving kind 2; sender and item are the same.
const std::string kAskRecord = "%7b%22data_kind%22%3a1%2c%22from_user_id%22%3a%22me%22%2c%22item_id%22%3a4%7d";
const std::string kGiveRecord = "%7b%22data_kind%22%3a2%2c%22from_user_id%22%3a%22me%22%2c%22item_id%22%3a4%7d";

TEST_F(FacebookParamManTest, BuildsTheRequestParametersInEachLanguage) {
  struct Case {
    SystemLanguage language;
    Params ask;
    Params give;
    Params invite;
  };
  // Invitations carry no data entry, and a language that is neither Japanese nor English gets the
  // English texts.
  const Case cases[] = {
      {SystemLanguage::Japanese,
       {{"message", kAskJa}, {"title", kEnergyJa}, {"to", "1,2"}, {"data", kAskRecord}},
       {{"message", kGiveJa}, {"title", kEnergyJa}, {"to", "1,2"}, {"data", kGiveRecord}},
       {{"message", kInviteJa}, {"title", kInviteTitleJa}, {"to", "1,2"}}},
      {SystemLanguage::English,
       {{"message", "Take Energy"}, {"title", "Take Energy"}, {"to", "1,2"}, {"data", kAskRecord}},
       {{"message", "Receive Energy"}, {"title", "Receive Energy"}, {"to", "1,2"}, {"data", kGiveRecord}},
       {{"message", "Let's Play together!"}, {"title", "Invite"}, {"to", "1,2"}}},
      {SystemLanguage::Other,
       {{"message", "Take Energy"}, {"title", "Take Energy"}, {"to", "1,2"}, {"data", kAskRecord}},
       {{"message", "Receive Energy"}, {"title", "Receive Energy"}, {"to", "1,2"}, {"data", kGiveRecord}},
       {{"message", "Let's Play together!"}, {"title", "Invite"}, {"to", "1,2"}}},
  };
  for (const Case& c : cases) {
    engine::Platform::OverrideLanguage(c.language);
    EXPECT_EQ(FacebookParamMan::GetGetItemParam("me", {"1", "2"}, 4), c.ask);
    EXPECT_EQ(FacebookParamMan::GetPostItemParam("me", {"1", "2"}, 4), c.give);
    EXPECT_EQ(FacebookParamMan::GetInviteParam({"1", "2"}), c.invite);
  }
}

TEST_F(FacebookParamManTest, CombinesIdsWithCommasAndNoTrailingComma) {
  struct Case {
    std::vector<std::string> ids;
    std::string combined;
  };
  // Commas at the end go, those inside stay: {"1", ""} gives "1", {"1", "", "3"} keeps its empty
  // place as "1,,3", and the comma that is part of the id "1," is cut as well.
  const Case cases[] = {
      {{}, ""},      {{"1"}, "1"}, {{"1", "2", "3"}, "1,2,3"}, {{"1", ""}, "1"}, {{"1", "", "3"}, "1,,3"},
      {{"1,"}, "1"}, {{""}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FacebookParamMan::CombineUserId(c.ids), c.combined);
}

}  // namespace
