/*
 * Checks how command-line flags become an AppOptions. The tests go through Parse, which builds the
 * argument list a real start would have, and cover a full set of valid flags, a table of refused
 * command lines and the defaults when no flag is given.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {
bool Parse(std::vector<const char*> args, app::AppOptions& out, std::string& error) {
  // The program name goes first, as in a real argv; args is a copy, so the caller's list stays as
  // it was.
  args.insert(args.begin(), "orvane");
  return app::ParseAppOptions(static_cast<int>(args.size()), args.data(), out, error);
}
}  // namespace

TEST(AppOptionsTest, ReadsEveryFlag) {
  app::AppOptions o;
  std::string error;
  ASSERT_TRUE(
      Parse({"--headless", "--frames", "120",      "--seed",      "7",          "--data-dir",  "D",    "--input",
             "in.txt",     "--input",  "more.txt", "--save-slot", "61=2",       "--save-slot", "3=-1", "--screenshot",
             "t.png",      "--scene",  "play",     "--log",       "--language", "ja"},
            o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120u);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, "D");
  // A repeated flag adds to its list in the order given, and a save slot splits at the equals
  // sign, with a negative value allowed.
  EXPECT_EQ(o.inputFiles, (std::vector<std::string>{"in.txt", "more.txt"}));
  EXPECT_EQ(o.saveSlots, (std::vector<app::SaveSlot>{{61, 2}, {3, -1}}));
  EXPECT_EQ(o.screenshotFile, "t.png");
  EXPECT_EQ(o.scene, "play");
  EXPECT_EQ(o.language, "ja");
  EXPECT_TRUE(o.log);
  EXPECT_TRUE(o.FixedClock());

  // This needs a second command line because --headless is refused together with either
  // --offscreen or --overdraw.
  app::AppOptions drawn;
  ASSERT_TRUE(Parse({"--offscreen", "--overdraw"}, drawn, error)) << error;
  EXPECT_TRUE(drawn.overdraw);
}

TEST(AppOptionsTest, RefusesBadInput) {
  // Each row is a whole command line. Numbers must be used up to their last character, so 12x and
  // 3=1x fail, and 3=99999999999 is beyond the 2147483647 a 32-bit int can hold.
  const std::vector<std::vector<const char*>> bad = {
      {"--frames"},
      {"--frames", "-3"},
      {"--frames", "12x"},
      {"--seed", ""},
      {"--bogus"},
      {"--headless", "--offscreen"},
      {"--headless", "--overdraw"},  // nothing is drawn to count
      // An empty value would mean the flag was not given (the user's own data folder, say).
      {"--data-dir", ""},
      {"--input", ""},
      {"--screenshot", ""},
      {"--scene", ""},
      // The screens come in Japanese and English only.
      {"--language", ""},
      {"--language", "fr"},
      {"--language", "JA"},
      // A save slot is one of the save's int slots, given a whole number.
      {"--save-slot", "61"},
      {"--save-slot", "=2"},
      {"--save-slot", "61="},
      {"--save-slot", "66=1"},
      {"--save-slot", "-1=1"},
      {"--save-slot", "3=1x"},
      {"--save-slot", "3=99999999999"}};
  for (const auto& args : bad) {
    app::AppOptions o;
    std::string error;
    EXPECT_FALSE(Parse(args, o, error)) << args[0];
    // A refusal must also give a reason; error is new for each row, so an earlier row's text
    // cannot satisfy this.
    EXPECT_FALSE(error.empty());
  }
}

TEST(AppOptionsTest, NoFlagsMeansAWindowWithTheRealClock) {
  app::AppOptions o;
  std::string error;
  ASSERT_TRUE(Parse({}, o, error));
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.offscreen);
  EXPECT_FALSE(o.FixedClock());
  EXPECT_FALSE(o.frames.has_value());
}
