/*
 * Pins down both directions of the codec: the exact bytes of an encoded item record, and the list
 * of requests decoded from a reply. Small helpers put replies together from the inside out:
 * Encoded makes a record, WithData wraps it as a member, Element places it in a request and Reply
 * in the outer object. The decoding tests also count log lines, since a fault in one record and a
 * fault in the whole reply are told apart there, and a last test checks that reply contents stay
 * out of the log.
 */
#include "game/online/FacebookJsonCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/game/online/FacebookTestSupport.h"

namespace {

using game::FacebookJsonCodec;
using game::FacebookRequestData;
using Kind = FacebookJsonCodec::eDataKind;
using facebooktest::Request;

// The encoded item record around an id and an item id that are encoded already, written out by
// hand from the form-encoding table.
std::string Encoded(int kind, const std::string& encoded_id, const std::string& item) {
  // Both strings go in unchanged, so the caller must pass them encoded. The item id is a string
  // because one case needs 4294967296, which does not fit an int.
  return "%7b%22data_kind%22%3a" + std::to_string(kind) + "%2c%22from_user_id%22%3a%22" + encoded_id +
         "%22%2c%22item_id%22%3a" + item + "%7d";
}

TEST(FacebookJsonCodecTest, EncodesTheItemRecordByteForByte) {
  // Compared with a full literal, so a mistake in the Encoded helper cannot hide here.
  EXPECT_EQ(FacebookJsonCodec::EncodeGetItem("abc", 0),
            "%7b%22data_kind%22%3a1%2c%22from_user_id%22%3a%22abc%22%2c%22item_id%22%3a0%7d");
  struct Case {
    const char* name;
    std::string user_id;
    std::string encoded_id;
  };
  // JSON escaping comes first and form-encoding second: a quote becomes backslash and quote, then
  // %5c%22. A line break of \r\n vanishes whole, but a lone \r is kept as an escape. A byte that
  // is not valid UTF-8 turns into the replacement character, %ef%bf%bd.
  const Case cases[] = {
      {"plain", "u123", "u123"},
      {"blank inside dropped", "ab c ", "abc"},
      {"tab and line breaks dropped", "a\tb\r\nc\nd", "abcd"},
      {"kept characters", "-._~*()", "-._~*()"},
      {"non-ASCII as UTF-8 bytes", "\xC3\xA9\xE3\x81\x82", "%c3%a9%e3%81%82"},
      {"quote escaped", "a\"b", "a%5c%22b"},
      {"backslash escaped", "a\\b", "a%5c%5cb"},
      {"lone carriage return escaped", "a\rb", "a%5crb"},
      {"DEL escaped", "\x7F", "%5cu007F"},
      {"broken UTF-8 mended", "\xFF", "%ef%bf%bd"},
      {"reserved characters", "&=+%/", "%26%3d%2b%25%2f"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FacebookJsonCodec::EncodeGetItem(c.user_id, 7), Encoded(1, c.encoded_id, "7")) << c.name;
    EXPECT_EQ(FacebookJsonCodec::EncodePostItem(c.user_id, -12), Encoded(2, c.encoded_id, "-12")) << c.name;
  }
  EXPECT_EQ(FacebookJsonCodec::EncodePostItem("x", 2147483647), Encoded(2, "x", "2147483647"));
}

TEST(FacebookJsonCodecTest, EncodeJsonDropsWhiteSpaceEverywhereAndFormEncodes) {
  // White space goes even inside strings, so the key "a b" comes out as "ab".
  EXPECT_EQ(FacebookJsonCodec::EncodeJson("{\n\t\"a b\" : 1,\r\n  \"c\":\"\xC3\xA9\"\n}"),
            "%7b%22ab%22%3a1%2c%22c%22%3a%22%c3%a9%22%7d");
}

// An item record as the network hands it back: form-encoded, in either case.
const std::string kAsk = Encoded(1, "abc", "7");
// Upper-case hex digits, where kAsk has lower-case ones, and a negative item id.
const std::string kGive = "%7B%22data_kind%22%3A2%2C%22from_user_id%22%3A%22def%22%2C%22item_id%22%3A-3%7D";

std::string Reply(const std::string& elements) { return "{\"data\":[" + elements + "],\"paging\":{}}"; }

// Nothing is escaped here, so an id must be free of quotes. data_member is either empty or starts
// with its own comma, as WithData supplies it.
std::string Element(const std::string& id, const std::string& data_member) {
  return "{\"id\":\"" + id + "\",\"from\":{\"id\":\"900\",\"name\":\"Sender Name\"},\"message\":\"hello\"" +
         data_member + "}";
}

std::string WithData(const std::string& data) { return ",\"data\":\"" + data + "\""; }

TEST(FacebookJsonCodecTest, DecodesReceivedRequests) {
  struct Case {
    const char* name;
    std::string reply;
    std::vector<FacebookRequestData> expected;
    int whole_errors;  // "DecodeJsonError" lines
    int item_errors;   // "facebookJsonCodec:DecodeJsonError" lines
  };
  // A fault inside an item record costs one item error, but the request stays listed with what was
  // read before it: without an item id, the kind and "abc" remain and the id is 0. A fault in the
  // outer structure empties the whole list, even when an earlier request was good. For 4294967296
  // the error count matters, because cutting 2^32 down to 32 bits would also give 0.
  const Case cases[] = {
      {"asks for an item",
       Reply(Element("111_222", WithData(kAsk))),
       {Request("111_222", Kind::GET_ITEM, "abc", 7)},
       0,
       0},
      {"gives an item", Reply(Element("333", WithData(kGive))), {Request("333", Kind::POST_ITEM, "def", -3)}, 0, 0},
      {"kind 3 is listed without a kind",
       Reply(Element("1", WithData(Encoded(3, "abc", "7")))),
       {Request("1", Kind::NONE, "", 0)},
       0,
       0},
      {"no item record", Reply(Element("1", "")), {Request("1", Kind::NONE, "", 0)}, 0, 0},
      {"the word data elsewhere only",
       Reply(Element("1", ",\"note\":\"metadata\"")),
       {Request("1", Kind::NONE, "", 0)},
       0,
       1},
      {"item record not JSON", Reply(Element("1", WithData("%7bbroken"))), {Request("1", Kind::NONE, "", 0)}, 0, 1},
      {"item record not a text",
       Reply(Element("1", ",\"data\":{\"data_kind\":1}")),
       {Request("1", Kind::NONE, "", 0)},
       0,
       1},
      {"kind as a string",
       Reply(Element("1",
                     WithData("%7b%22data_kind%22%3a%221%22%2c%22from_user_id%22%3a%22abc%22%2c%22item_id%22%3a7%7d"))),
       {Request("1", Kind::NONE, "", 0)},
       0,
       1},
      {"item id beyond 32 bits",
       Reply(Element("1", WithData(Encoded(1, "abc", "4294967296")))),
       {Request("1", Kind::GET_ITEM, "abc", 0)},
       0,
       1},
      {"no user id",
       Reply(Element("1", WithData("%7b%22data_kind%22%3a1%7d"))),
       {Request("1", Kind::GET_ITEM, "", 0)},
       0,
       1},
      {"no item id",
       Reply(Element("1", WithData("%7b%22data_kind%22%3a1%2c%22from_user_id%22%3a%22abc%22%7d"))),
       {Request("1", Kind::GET_ITEM, "abc", 0)},
       0,
       1},
      {"order kept",
       Reply(Element("5", WithData(kGive)) + "," + Element("4", "")),
       {Request("5", Kind::POST_ITEM, "def", -3), Request("4", Kind::NONE, "", 0)},
       0,
       0},
      {"a bad request id is left out",
       Reply(Element("12/../me", WithData(kAsk)) + "," + Element("6", WithData(kAsk))),
       {Request("6", Kind::GET_ITEM, "abc", 7)},
       0,
       0},
      {"no requests", Reply(""), {}, 0, 0},
      {"not JSON", "<html>error</html>", {}, 1, 0},
      {"no data member", "{\"error\":{\"message\":\"x\"}}", {}, 1, 0},
      {"data not a list", "{\"data\":{}}", {}, 1, 0},
      {"a request without id", Reply(Element("1", "") + ",{\"from\":{\"id\":\"900\"}}"), {}, 1, 0},
      {"a request without sender", Reply(Element("1", "") + ",{\"id\":\"2\"}"), {}, 1, 0},
      {"a sender without id", Reply("{\"id\":\"2\",\"from\":{\"name\":\"n\"}}"), {}, 1, 0},
      {"a numeric request id", Reply("{\"id\":2,\"from\":{\"id\":\"900\"}}"), {}, 1, 0},
  };
  for (const Case& c : cases) {
    engine::LogRecorder log;
    EXPECT_EQ(FacebookJsonCodec::DecodeJson(c.reply), c.expected) << c.name;
    EXPECT_EQ(log.Count("facebookJsonCodec:DecodeJsonError"), c.item_errors) << c.name;
    // The longer text contains the shorter one, so item errors are subtracted to leave the errors
    // of the whole reply.
    EXPECT_EQ(log.Count("DecodeJsonError") - log.Count("facebookJsonCodec:DecodeJsonError"), c.whole_errors) << c.name;
  }
}

// An id is kept if it is a run of digits, or two runs joined by one underscore. "%31" is dropped,
// so ids are not percent-decoded before the check.
TEST(FacebookJsonCodecTest, KeepsOnlyPlainRequestIds) {
  const std::string kept[] = {"0", "123", "123_456"};
  const std::string dropped[] = {"", "_", "_1", "1_", "1_2_3", "12a", " 12", "12 ", "1-2", "me/friends", "%31"};
  for (const std::string& id : kept) EXPECT_EQ(FacebookJsonCodec::DecodeJson(Reply(Element(id, ""))).size(), 1u) << id;
  for (const std::string& id : dropped) {
    engine::LogRecorder log;
    EXPECT_TRUE(FacebookJsonCodec::DecodeJson(Reply(Element(id, ""))).empty()) << id;
    EXPECT_EQ(log.Count("left out"), 1) << id;
  }
}

TEST(FacebookJsonCodecTest, NeverLogsWhatTheReplyHolds) {
  engine::LogRecorder log;
  const std::string reply = Reply(Element("424242", WithData(Encoded(1, "privateuser", "7"))));
  ASSERT_EQ(FacebookJsonCodec::DecodeJson(reply).size(), 1u);
  // Makes sure the decoder did log its data lines; with an empty log the search below would pass
  // without proving anything.
  ASSERT_TRUE(log.Contains("jdata: "));
  ASSERT_TRUE(log.Contains("data: "));
  for (const engine::LogLine& line : log.Lines()) {
    // These are the values Element and Encoded put into the reply, plus the first bytes of the
    // encoded record.
    for (const char* secret : {"424242", "900", "Sender Name", "hello", "privateuser", "%7b"}) {
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
  }
}

}  // namespace
