/*
 * Checks how FacebookSaveData turns its lists into JSON text in one PlayerData slot and back. The
 * record is read from the slot on the first access and then kept in memory. SetSaveData writes the
 * lists back to the slot and PlayerData's Save takes the slot to the file, while a deleted request
 * reaches the file without either call. Tests therefore plant their text before the first access,
 * or start a new run to force a fresh read.
 */
#include "game/online/FacebookSaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/PlayerData.h"
#include "game/online/FacebookDataMan.h"
#include "game/online/FacebookJsonCodec.h"
#include "tests/game/online/FacebookTestSupport.h"
#include "tests/support/GameFixture.h"

namespace {

using game::FacebookDataMan;
using game::FacebookRequestData;
using game::FacebookSaveData;
using game::PlayerData;
using Kind = game::FacebookJsonCodec::eDataKind;
using facebooktest::Request;
using Texts = std::vector<std::string>;

// Members come in a fixed order and empty lists are written as [] instead of being left out, which
// matters because the slot is compared as text.
constexpr const char* kEmptyRecord =
    R"({"RequestData":[],"PleadIds":[],"InviteIds":[],"InviteName":[],"InviteUrl":[]})";

// The social save on a data folder of its own; a "new run" forgets everything in memory and reads
// the save file again.
class FacebookSaveDataTest : public testsupport::GameFixture {
 protected:
  static std::optional<std::string> Slot() {
    return PlayerData::GetInstance()->GetUser(PlayerData::USER_DATA_KEY::FB_DATA);
  }
  static void SetSlot(const std::string& text) {
    PlayerData::GetInstance()->SetUser(PlayerData::USER_DATA_KEY::FB_DATA, text);
  }
  // All three hold state in memory: the slots, the record and the friend tables. Leaving one out
  // would let old values answer in place of the file.
  static void NewRun() {
    PlayerData::Reset();
    FacebookSaveData::Reset();
    FacebookDataMan::Reset();
  }
  static std::vector<FacebookRequestData> StoredRequests() {
    std::vector<FacebookRequestData> stored;
    for (int i = 0; i < FacebookSaveData::GetRequestDataCount(); ++i)
      stored.push_back(FacebookSaveData::GetRequestData(i));
    return stored;
  }
};

TEST_F(FacebookSaveDataTest, AnEmptySlotGivesTheEmptyRecord) {
  EXPECT_FALSE(Slot().has_value());
  EXPECT_EQ(FacebookSaveData::GetRequestDataCount(), 0);
  FacebookSaveData::SetSaveData();
  EXPECT_EQ(Slot(), kEmptyRecord);

  NewRun();
  // An empty text counts as no record, not as a damaged one, so no error is logged.
  SetSlot("");
  EXPECT_TRUE(FacebookSaveData::GetPleadIds().empty());
  EXPECT_FALSE(log.Contains("FacebookSaveData: LoadError"));
}

TEST_F(FacebookSaveDataTest, SetSaveDataWritesNothingBeforeTheRecordIsRead) {
  // Nothing has read the record at this point, so the lists in memory do not reflect the slot;
  // writing them would lose the saved text.
  SetSlot("kept as it is");
  FacebookSaveData::SetSaveData();
  EXPECT_EQ(Slot(), "kept as it is");
}

TEST_F(FacebookSaveDataTest, RoundTripsThroughTheSaveFileWithEveryKindOfCharacter) {
  FacebookSaveData::SetRequestData({Request("1_2", Kind::GET_ITEM, "u\"q", -3)});
  FacebookSaveData::AddPleadId("a\\b");
  FacebookSaveData::AddPleadId("ctl\b\f\r\t\n");
  // 山田, a control character, DEL and a character beyond U+FFFF.
  FacebookSaveData::AddInviteId("7", "\xE5\xB1\xB1\xE7\x94\xB0\x01\x7F\xF0\x9F\x98\x80", "https://p.example/7?a=1&b=2");
  FacebookSaveData::SetSaveData();
  EXPECT_EQ(Slot(),
            R"({"RequestData":[{"RequestId":"1_2","FromFBId":"900","FromUserId":"u\"q","DataKind":1,"ItemId":-3}],)"
            R"("PleadIds":["a\\b","ctl\b\f\r\t\n"],"InviteIds":["7"],)"
            R"("InviteName":["\u5C71\u7530\u0001\u007F\uD83D\uDE00"],"InviteUrl":["https://p.example/7?a=1&b=2"]})");
  PlayerData::GetInstance()->Save();

  NewRun();
  EXPECT_EQ(StoredRequests(), (std::vector<FacebookRequestData>{Request("1_2", Kind::GET_ITEM, "u\"q", -3)}));
  EXPECT_EQ(FacebookSaveData::GetPleadIds(), (Texts{"a\\b", "ctl\b\f\r\t\n"}));
  EXPECT_EQ(FacebookSaveData::GetInviteIds(), Texts{"7"});
  EXPECT_EQ(FacebookSaveData::GetInviteName(), Texts{"\xE5\xB1\xB1\xE7\x94\xB0\x01\x7F\xF0\x9F\x98\x80"});
  EXPECT_EQ(FacebookSaveData::GetInviteUrl(), Texts{"https://p.example/7?a=1&b=2"});
  // Loading the record fills the invitable friends' table.
  EXPECT_EQ(FacebookDataMan::InviteData()->GetUserProfileImageUrl("7"), "https://p.example/7?a=1&b=2");
  EXPECT_FALSE(log.Contains("FacebookSaveData: LoadError"));
}

TEST_F(FacebookSaveDataTest, AnUnreadableSaveGivesAnEmptyRecord) {
  // One wrong value spoils the whole record, not just its own member. 4294967296 is 2^32 and does
  // not fit a 32-bit number, the byte FF cannot occur in UTF-8, and the last text breaks off in
  // the middle.
  const std::string damaged[] = {
      "not JSON",
      "[]",
      "\"text\"",
      R"({"PleadIds":"1"})",
      R"({"PleadIds":[1]})",
      R"({"RequestData":{}})",
      R"({"RequestData":["1"]})",
      R"({"RequestData":[{"RequestId":5}]})",
      R"({"RequestData":[{"DataKind":"1"}]})",
      R"({"RequestData":[{"ItemId":4294967296}]})",
      "{\"PleadIds\":[\"a\xFF\"]}",
      R"({"PleadIds":["a"],)",
  };
  for (const std::string& text : damaged) {
    NewRun();
    SetSlot(text);
    log.Clear();
    EXPECT_EQ(FacebookSaveData::GetPleadIds(), Texts{}) << text;
    EXPECT_EQ(FacebookSaveData::GetRequestDataCount(), 0) << text;
    // Two reads but one error line: a failed load is not tried again. It still counts as a read,
    // so SetSaveData then replaces the damaged text.
    EXPECT_EQ(log.Count("FacebookSaveData: LoadError"), 1) << text;
    FacebookSaveData::SetSaveData();
    EXPECT_EQ(Slot(), kEmptyRecord) << text;
  }
}

TEST_F(FacebookSaveDataTest, MissingAndNullMembersReadAsEmptyLists) {
  // A null inside a list becomes an empty text and keeps its place, while a null or missing list
  // is empty. An unknown member such as Other is passed over without an error.
  SetSlot(
      R"({"PleadIds":["a",null],"InviteIds":null,"RequestData":[{"RequestId":"3","FromUserId":null,"DataKind":2}],"Other":1})");
  EXPECT_EQ(FacebookSaveData::GetPleadIds(), (Texts{"a", ""}));
  EXPECT_TRUE(FacebookSaveData::GetInviteIds().empty());
  FacebookRequestData expected;
  expected.RequestId = "3";
  expected.DataKind = Kind::POST_ITEM;
  EXPECT_EQ(StoredRequests(), std::vector<FacebookRequestData>{expected});
  EXPECT_FALSE(log.Contains("FacebookSaveData: LoadError"));
}

TEST_F(FacebookSaveDataTest, InviteListsOfDifferentLengthsAreCutToTheShortest) {
  // The three lists belong together by index, so the lengths 3, 2 and 3 are cut to 2. This logs
  // one LoadError but, unlike a damaged record, keeps what remains.
  SetSlot(R"({"InviteIds":["1","2","3"],"InviteName":["a","b"],"InviteUrl":["u1","u2","u3"]})");
  EXPECT_EQ(FacebookSaveData::GetInviteIds(), (Texts{"1", "2"}));
  EXPECT_EQ(FacebookSaveData::GetInviteName(), (Texts{"a", "b"}));
  EXPECT_EQ(FacebookSaveData::GetInviteUrl(), (Texts{"u1", "u2"}));
  EXPECT_EQ(FacebookDataMan::InviteData()->GetUserIds(), (Texts{"1", "2"}));
  EXPECT_EQ(log.Count("FacebookSaveData: LoadError"), 1);

  FacebookSaveData::DeleteInviteId(0);
  EXPECT_EQ(FacebookSaveData::GetInviteName(), Texts{"b"});
  FacebookSaveData::DeleteInviteId(5);  // outside the lists: nothing changes
  EXPECT_EQ(FacebookSaveData::GetInviteIds(), Texts{"2"});
  FacebookSaveData::ClearInviteIds();
  EXPECT_TRUE(FacebookSaveData::GetInviteUrl().empty());
}

TEST_F(FacebookSaveDataTest, SetRequestDataStoresNewRequestsThatCarryAnItem) {
  // Request 2 carries no item and the second 1 repeats a stored id, so 1 and 3 are left; the next
  // call skips 3 and appends 4.
  FacebookSaveData::SetRequestData({Request("1", Kind::GET_ITEM), Request("2", Kind::NONE),
                                    Request("3", Kind::POST_ITEM), Request("1", Kind::GET_ITEM)});
  FacebookSaveData::SetRequestData({Request("3", Kind::POST_ITEM), Request("4", Kind::GET_ITEM)});
  EXPECT_EQ(StoredRequests(),
            (std::vector<FacebookRequestData>{Request("1", Kind::GET_ITEM), Request("3", Kind::POST_ITEM),
                                              Request("4", Kind::GET_ITEM)}));
  FacebookSaveData::DeleteRequestData(1);
  EXPECT_EQ(StoredRequests(),
            (std::vector<FacebookRequestData>{Request("1", Kind::GET_ITEM), Request("4", Kind::GET_ITEM)}));
  FacebookSaveData::DeleteRequestData(2);  // outside the list: nothing changes
  EXPECT_EQ(FacebookSaveData::GetRequestDataCount(), 2);
  EXPECT_EQ(FacebookSaveData::GetRequestData(-1), FacebookRequestData{});
}

TEST_F(FacebookSaveDataTest, EachDeletedRequestReachesTheSaveFileAtOnceAndOnce) {
  // The first deletion succeeds, the second fails: the first is in the file already.
  FacebookSaveData::AddDeletedRequest(Request("10", Kind::GET_ITEM));
  // No SetSaveData or Save comes before the new run, so the request can only come from
  // AddDeletedRequest's own write.
  NewRun();
  EXPECT_EQ(StoredRequests(), std::vector<FacebookRequestData>{Request("10", Kind::GET_ITEM)});

  // The retry deletes both; the end of the deletion stores the whole list again.
  FacebookSaveData::AddDeletedRequest(Request("10", Kind::GET_ITEM));
  FacebookSaveData::AddDeletedRequest(Request("11", Kind::POST_ITEM));
  FacebookSaveData::AddDeletedRequest(Request("12", Kind::NONE));
  FacebookSaveData::SetRequestData({Request("10", Kind::GET_ITEM), Request("11", Kind::POST_ITEM)});
  NewRun();
  EXPECT_EQ(StoredRequests(),
            (std::vector<FacebookRequestData>{Request("10", Kind::GET_ITEM), Request("11", Kind::POST_ITEM)}));
}

TEST_F(FacebookSaveDataTest, DeletePleadIdsRemovesEveryEqualEntryAndLogsNoId) {
  // The neighbouring y entries would expose a removal that skips the entry after each removed one.
  for (const char* id : {"x", "y", "y", "z", "y"}) FacebookSaveData::AddPleadId(id);
  log.Clear();
  FacebookSaveData::DeletePleadIds("y");
  EXPECT_EQ(FacebookSaveData::GetPleadIds(), (Texts{"x", "z"}));
  EXPECT_EQ(log.Count("=000= REMOVE DATA CHECK_ID"), 1);
  EXPECT_TRUE(log.Contains("COUNT 5"));
  EXPECT_EQ(log.Count("= CHECK = "), 5);
  EXPECT_EQ(log.Count("=1= REMOVE DATA"), 3);
  // Ids are searched for with a space before them, since single letters occur inside ordinary
  // words.
  for (const engine::LogLine& line : log.Lines()) {
    for (const char* id : {"x", "y", "z"})
      EXPECT_EQ(line.text.find(std::string(" ") + id), std::string::npos) << line.text;
  }

  FacebookSaveData::DeletePleadIds("absent");
  EXPECT_EQ(FacebookSaveData::GetPleadIds(), (Texts{"x", "z"}));
  FacebookSaveData::ClearPleadIds();
  EXPECT_TRUE(FacebookSaveData::GetPleadIds().empty());
}

TEST_F(FacebookSaveDataTest, ARecordTooLargeForTheSaveKeepsTheLastOneThatFits) {
  FacebookSaveData::AddPleadId("1");
  FacebookSaveData::SetSaveData();
  const std::optional<std::string> fitting = Slot();
  // The id alone is as long as the limit, so the JSON around it pushes the record over.
  FacebookSaveData::AddPleadId(std::string(PlayerData::MAX_TEXT_BYTES, '9'));
  FacebookSaveData::SetSaveData();
  EXPECT_EQ(Slot(), fitting);
  EXPECT_TRUE(log.Contains("FacebookSaveData: SaveError"));
}

}  // namespace
