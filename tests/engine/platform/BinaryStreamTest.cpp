/*
 * Fixes the byte layout of the binary writer and checks how the reader and the file helpers treat
 * short, malformed or oversized input. Integers take four bytes, lowest first; a string is its
 * byte count in groups of seven bits, followed by its bytes. Written bytes are compared with fixed
 * values as well as read back, since a writer and a reader sharing one mistake would still agree
 * with each other. The file tests work in a temporary folder and check that a refused read leaves
 * the caller's string alone.
 */
#include "engine/platform/BinaryStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Builds the string from a list rather than a literal, so zero bytes are kept and values above
// 0x7F need no cast.
std::string Bytes(std::initializer_list<unsigned char> list) { return std::string(list.begin(), list.end()); }

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // Reading as unsigned matters: where char is signed, 0xC8 would be negative and the shift below
  // would give a negative index.
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    // The high half comes first, so 0xC8 prints as C8.
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

TEST(BinaryStreamTest, Int32IsLittleEndianTwoComplement) {
  struct Case {
    int32_t value;
    std::string bytes;
  };
  // The values cover zero, the sign bit and both ends of the range; 0x12345678 has four different
  // bytes, so any wrong order shows.
  const Case cases[] = {
      {0, Bytes({0, 0, 0, 0})},
      {1, Bytes({1, 0, 0, 0})},
      {0x12345678, Bytes({0x78, 0x56, 0x34, 0x12})},
      {-1, Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
      {std::numeric_limits<int32_t>::min(), Bytes({0, 0, 0, 0x80})},
      {std::numeric_limits<int32_t>::max(), Bytes({0xFF, 0xFF, 0xFF, 0x7F})},
  };
  for (const Case& c : cases) {
    BinaryWriter writer;
    writer.WriteInt32(c.value);
    EXPECT_EQ(Hex(writer.bytes()), Hex(c.bytes)) << c.value;
    BinaryReader reader(writer.bytes());
    EXPECT_EQ(reader.ReadInt32(), c.value);
    // Nothing left means that the read took exactly four bytes.
    EXPECT_EQ(reader.remaining(), 0u);
  }
}

TEST(BinaryStreamTest, StringLengthPrefixInSevenBitGroups) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  // The lengths sit on both sides of each step: one group holds up to 127, two up to 16383. For
  // 200 the low seven bits are 72 (0x48); with 0x80 added to say that more follows, that gives
  // 0xC8, and the remaining 200 / 128 = 1 gives 0x01.
  const Case cases[] = {
      {0, Bytes({0x00})},         {127, Bytes({0x7F})},         {128, Bytes({0x80, 0x01})},
      {200, Bytes({0xC8, 0x01})}, {16383, Bytes({0xFF, 0x7F})}, {16384, Bytes({0x80, 0x80, 0x01})},
  };
  for (const Case& c : cases) {
    BinaryWriter writer;
    const std::string text(c.length, 'x');
    writer.WriteString(text);
    EXPECT_EQ(Hex(writer.bytes().substr(0, c.prefix.size())), Hex(c.prefix)) << c.length;
    // Prefix plus text is the whole output, with no terminator or padding.
    EXPECT_EQ(writer.bytes().size(), c.prefix.size() + c.length);
    BinaryReader reader(writer.bytes());
    EXPECT_EQ(reader.ReadString(), text);
    EXPECT_EQ(reader.remaining(), 0u);
  }
}

TEST(BinaryStreamTest, KnownStringBytes) {
  BinaryWriter writer;
  // The word is ordinary text here: a length of 4, then its four ASCII letters.
  writer.WriteString("null");
  EXPECT_EQ(Hex(writer.bytes()), "04 6E 75 6C 6C");
}

TEST(BinaryStreamTest, MixedRecordRoundTripsWithUtf8) {
  BinaryWriter writer;
  writer.WriteInt32(3);
  writer.WriteString("\xE3\x82\xB9\xE3\x82\xB3\xE3\x82\xA2");  // three Japanese characters, nine bytes
  // An empty string still takes one byte, its zero length, so the integer after it stays in step.
  writer.WriteString("");
  writer.WriteInt32(-42);
  // The integer fills bytes 0 to 3, which puts the string's prefix at index 4.
  EXPECT_EQ(static_cast<unsigned char>(writer.bytes()[4]), 9) << "the prefix counts bytes, not characters";

  BinaryReader reader(writer.bytes());
  EXPECT_EQ(reader.ReadInt32(), 3);
  EXPECT_EQ(reader.ReadString(), "\xE3\x82\xB9\xE3\x82\xB3\xE3\x82\xA2");
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.ReadInt32(), -42);
  // All values have been read, so one more must throw rather than return a default.
  EXPECT_THROW(reader.ReadInt32(), StreamError);
}

TEST(BinaryStreamTest, ShortDataThrowsEndOfStream) {
  const std::string endMessage = "Unable to read beyond the end of the stream.";
  struct Case {
    const char* what;
    std::string bytes;
    bool readString;
  };
  // The data runs out at each possible place: inside an integer, before or inside a prefix, and
  // inside the text. 0x80 promises another prefix byte that never comes.
  const Case cases[] = {
      {"empty int", "", false},
      {"three bytes of an int", Bytes({1, 2, 3}), false},
      {"empty string", "", true},
      {"prefix cut after a continuation byte", Bytes({0x80}), true},
      {"text shorter than its prefix", Bytes({0x05, 'a', 'b'}), true},
      {"text one byte shorter than its prefix", Bytes({0x03, 'a', 'b'}), true},
      {"200-byte prefix with one byte", Bytes({0xC8, 0x01, 'a'}), true},
  };
  for (const Case& c : cases) {
    BinaryReader reader(c.bytes);
    try {
      if (c.readString) {
        reader.ReadString();
      } else {
        reader.ReadInt32();
      }
      // Reached only when the read returned normally, which is a failure for every case here.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const StreamError& e) {
      // The left side is a C string and the right a std::string, so this compares the text and not
      // the pointers.
      EXPECT_EQ(e.what(), endMessage) << c.what;
    }
  }
}

TEST(BinaryStreamTest, FailedReadDoesNotConsumeAnInt) {
  BinaryReader reader(Bytes({1, 2, 3}));
  EXPECT_THROW(reader.ReadInt32(), StreamError);
  // An integer read takes all four bytes or none, so the three bytes are still there after the
  // error.
  EXPECT_EQ(reader.remaining(), 3u);
}

TEST(BinaryStreamTest, MalformedLengthPrefixes) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string messagePart;
  };
  // Five groups carry 35 bits, enough for any 32-bit length, so a sixth byte is refused and so are
  // five groups with bits above the 32nd. The last case encodes 1 + 128 = 129, one over the limit,
  // and supplies all 129 bytes so that the limit is what refuses it, not missing data.
  const Case cases[] = {
      {"six-byte prefix", Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), "longer than 5 bytes"},
      {"endless continuation bytes", std::string(64, '\x80'), "longer than 5 bytes"},
      {"five-byte prefix above 32 bits", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "32 bits"},
      {"length above the limit", Bytes({0x81, 0x01}) + std::string(129, 'a'), "limit"},
  };
  for (const Case& c : cases) {
    // The second argument is the longest string, in bytes, that this reader accepts.
    BinaryReader reader(c.bytes, 128);
    try {
      reader.ReadString();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const StreamError& e) {
      // Matching part of the message tells the three refusals apart without fixing their full
      // wording.
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(BinaryStreamTest, LimitIsInclusive) {
  BinaryWriter writer;
  // Exactly the limit must pass; with the refusal of 129 in the test above, this pins the border.
  writer.WriteString(std::string(128, 'a'));
  BinaryReader reader(writer.bytes(), 128);
  EXPECT_EQ(reader.ReadString().size(), 128u);
}

TEST(BinaryStreamTest, ReadWholeFile) {
  testsupport::TempFolder folder;
  // Stop here without a folder, or the paths below would start at the file system root.
  ASSERT_FALSE(folder.path().empty());
  const std::string path = folder.path() + "/data.bin";
  // Begins with a zero byte and ends far past a small buffer, so neither stopping at a zero nor
  // reading a single chunk would return it whole.
  const std::string content = Bytes({0, 1, 2, 0xFF}) + std::string(200000, 'z');
  {
    // The stream lives in its own block, so it is flushed and closed before the file is read.
    std::ofstream file(path, std::ios::binary);
    file << content;
  }
  // Old content must be replaced, not added to.
  std::string out = "old";
  ASSERT_TRUE(ReadWholeFile(path, out));
  EXPECT_EQ(out, content);

  // Each refusal below must leave this text as it is; it is checked once, after all three.
  out = "kept";
  EXPECT_FALSE(ReadWholeFile(folder.path() + "/missing.bin", out));
  EXPECT_FALSE(ReadWholeFile(folder.path(), out)) << "a folder is not a file";
  const std::string pipe = folder.path() + "/pipe";
  // Opening a pipe for reading normally blocks until a writer appears, so a helper that simply
  // opened it would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(ReadWholeFile(pipe, out)) << "a pipe with no writer is refused, not waited on";
  EXPECT_EQ(out, "kept");
}

TEST(BinaryStreamTest, ReadFileUpToRefusesAFileAboveTheCap) {
  testsupport::TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string path = folder.path() + "/data.bin";
  {
    std::ofstream file(path, std::ios::binary);
    file << std::string(1000, 'z');
  }
  std::string out = "kept";
  // One byte over the cap is refused whole, not cut down to 999 bytes.
  EXPECT_EQ(ReadFileUpTo(path, 999, out), FileReadResult::TooLarge);
  EXPECT_EQ(out, "kept");
  EXPECT_EQ(ReadFileUpTo(path, 1000, out), FileReadResult::Read) << "the cap itself is allowed";
  EXPECT_EQ(out, std::string(1000, 'z'));
  EXPECT_EQ(ReadFileUpTo(folder.path() + "/missing.bin", 1000, out), FileReadResult::CannotOpen);

  // A gigabyte that takes no disk: refused before anything is read.
  const std::string huge = folder.path() + "/huge.bin";
  { std::ofstream create(huge); }
  // Growing a file this way leaves a hole, so its size reads as 1 GiB while the cap below is 1
  // MiB.
  ASSERT_EQ(::truncate(huge.c_str(), 1LL << 30), 0);
  out = "kept";
  EXPECT_EQ(ReadFileUpTo(huge, 1 << 20, out), FileReadResult::TooLarge);
  EXPECT_EQ(out, "kept");
}

}  // namespace
}  // namespace engine
