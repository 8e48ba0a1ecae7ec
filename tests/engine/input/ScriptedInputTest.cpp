/*
 * Feeds touch scripts to ScriptedInput as text through Parse or as files through LoadFile and
 * LoadFiles, then checks the events kept, the problems listed and the lines logged. A script line
 * holds a frame number, an action, x, y and an optional finger. The playing tests call FeedFrame
 * and then Input::NewFrame for a frame, and only after that read the touches back from Input.
 * Script positions count y from the top of the 400 pixel screen, while Input reports it from the
 * bottom, so expected positions go through FromTop. A load replaces the events and problems of the
 * one before it, even when it fails.
 */
#include "engine/input/ScriptedInput.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "InputTestFixture.h"
#include "tests/support/TempFolder.h"

using engine::Input;
using engine::ScriptedInput;
using engine::TouchPhase;

namespace {

class ScriptedInputTest : public InputTestFixture {};

TEST_F(ScriptedInputTest, ParsesEventsSkippingBlankAndCommentLines) {
  ScriptedInput script;
  engine::LogRecorder log;
  ASSERT_TRUE(
      script.Parse("# a tap and a drag\n"
                   "\n"
                   "2 down 10 20\n"
                   "   # indented comment\n"
                   "3 move 12.5 20 1\r\n"  // CRLF files work too
                   "  4\tup   12.5 20.25  \n"
                   "\t \n"
                   "0 down 1e2 3"));  // no final newline
  EXPECT_TRUE(log.Lines().empty());

  // Events come out sorted by frame, not in text order: the last line, for frame 0, is events[0],
  // and the line for frame 2 is events[1].
  const auto& events = script.Events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].frame, 0u);
  // Coordinates may use an exponent, so 1e2 reads as 100.
  EXPECT_EQ(events[0].x, 100.0f);
  EXPECT_EQ(events[0].y, 3.0f);
  EXPECT_EQ(events[1].frame, 2u);
  EXPECT_EQ(events[1].action, ScriptedInput::Action::Down);
  // The line has no fourth field after the frame, so the finger defaults to 0.
  EXPECT_EQ(events[1].finger, 0);
  EXPECT_EQ(events[2].action, ScriptedInput::Action::Move);
  // 12.5 and 20.25 have exact binary forms, so comparing floats for equality is sound here.
  EXPECT_EQ(events[2].x, 12.5f);
  EXPECT_EQ(events[2].finger, 1);
  EXPECT_EQ(events[3].action, ScriptedInput::Action::Up);
  EXPECT_EQ(events[3].y, 20.25f);
}

TEST_F(ScriptedInputTest, MalformedLinesAreLoggedWithTheirLineNumberAndSkipped) {
  const std::vector<std::string> bad = {
      "x down 1 2",                        // frame not a number
      "-1 down 1 2",                       // negative frame
      "1.5 down 1 2",                      // fractional frame
      "5 tap 1 2",                         // unknown action
      "5 DOWN 1 2",                        // actions are lower case
      "5 down 1",                          // too few fields
      "5 down 1 2 3 4",                    // too many fields
      "5 down a 2",                        // bad x
      "5 down 1 2px",                      // bad y
      "5 down nan 2",                      // not finite
      "5 down 1 inf",                      // not finite
      "5 down 1 2 0.5",                    // fractional finger
      "99999999999999999999999 down 1 2",  // frame out of range
  };
  // A good line before and after the bad ones shows that parsing neither stops at a bad line nor
  // loses what surrounds it.
  std::string text = "1 down 10 10\n";
  for (const auto& line : bad) text += line + "\n";
  text += "9 up 10 10\n";

  ScriptedInput script;
  engine::LogRecorder log;
  EXPECT_FALSE(script.Parse(text));
  // The loop below indexes the log by the same i, so the sizes must match first. The 13 bad lines
  // are logged one by one, more than the number that Problems keeps.
  ASSERT_EQ(log.Lines().size(), bad.size());
  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(bad[i]);
    EXPECT_EQ(log.Lines()[i].level, engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[i].text.find("line " + std::to_string(i + 2) + ":"), std::string::npos)
        << log.Lines()[i].text;
  }
  ASSERT_EQ(script.Events().size(), 2u);
  EXPECT_EQ(script.Events()[0].frame, 1u);
  EXPECT_EQ(script.Events()[1].frame, 9u);
}

// The second Parse does not append: the events for frames 1 and 2 are gone and the one for frame 7
// remains.
TEST_F(ScriptedInputTest, ParseReplacesTheScript) {
  ScriptedInput script;
  script.Parse("1 down 1 1\n2 up 1 1\n");
  script.Parse("7 down 5 5\n");
  ASSERT_EQ(script.Events().size(), 1u);
  EXPECT_EQ(script.Events()[0].frame, 7u);
}

TEST_F(ScriptedInputTest, FeedsEachEventOnlyOnItsFrameInScriptOrder) {
  ScriptedInput script;
  // Out of frame order in the file; order within a frame matters (down before up).
  ASSERT_TRUE(script.Parse("5 up 30 40\n2 down 10 20\n2 down 50 60 1\n2 up 50 60 1\n5 move 1 1 9\n"));

  std::vector<int> counts;
  for (uint64_t frame = 0; frame < 7; ++frame) {
    // Feed first, then NewFrame: the fed events become visible to the getters with the NewFrame
    // that follows.
    script.FeedFrame(frame);
    Input::NewFrame();
    // Frame 2 lists fingers 0 and 1, frame 3 still lists both, and finger 1 is gone in frame 4.
    // Finger 0 ends in frame 5 and is gone in frame 6. The move of finger 9 in frame 5 adds
    // nothing, as that finger was never down.
    counts.push_back(Input::touchCount());
    if (frame == 2) {
      ASSERT_EQ(Input::touchCount(), 2);
      EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
      EXPECT_EQ(Input::GetTouch(0).position, FromTop(10, 20));
      EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
      // The up of finger 1 is in the same frame as its down, yet the touch must show as Began for
      // one frame first, or a game would miss the tap.
      EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    }
    if (frame == 5) {
      ASSERT_EQ(Input::touchCount(), 1);
      EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
      EXPECT_EQ(Input::GetTouch(0).position, FromTop(30, 40));
    }
  }
  // Finger 1 tapped inside frame 2, so it is listed as Ended in frame 3.
  EXPECT_EQ(counts, (std::vector<int>{0, 0, 2, 2, 1, 1, 0}));
}

TEST_F(ScriptedInputTest, LoadsAFile) {
  const std::string path = ::testing::TempDir() + "scripted_input_test.txt";
  {
    // The inner block closes the stream, so the text is on disk before LoadFile opens the path.
    std::ofstream out(path);
    out << "# test script\n0 down 4 8 2\nbroken\n1 up 4 8 2\n";
  }
  ScriptedInput script;
  engine::LogRecorder log;
  EXPECT_FALSE(script.LoadFile(path));  // one malformed line
  EXPECT_TRUE(log.Contains(path + " line 3:"));
  ASSERT_EQ(script.Events().size(), 2u);
  EXPECT_EQ(script.Events()[0].finger, 2);
  std::remove(path.c_str());
}

// A run kept in two pieces plays as one script: the frames interleave, a frame in both files
// plays the first file's events first, and a bad piece is named while the good lines stay.
TEST_F(ScriptedInputTest, SeveralFilesPlayAsOneScript) {
  testsupport::TempFolder folder;
  // With an empty folder path the names below would point into the root directory.
  ASSERT_FALSE(folder.path().empty());
  const std::string stage = folder.path() + "/stage.input";
  const std::string after = folder.path() + "/after.input";
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is loaded.
  std::ofstream(stage) << "5 down 1 1\n9 up 1 1\n2 down 7 7 1\n";
  std::ofstream(after) << "9 down 3 3 2\n6 move 2 2\n";

  ScriptedInput script;
  // This event must not show up in the order below, which proves that LoadFiles starts from an
  // empty script.
  script.Parse("0 down 9 9\n");
  EXPECT_TRUE(script.LoadFiles({stage, after}));
  std::vector<std::string> order;
  for (const ScriptedInput::Event& e : script.Events())
    order.push_back(std::to_string(e.frame) + "/" + std::to_string(e.finger));
  // Frame 9 occurs in both files: the up of finger 0 from stage comes before the down of finger 2
  // from after. Within stage, the late line for frame 2 moves to the front.
  EXPECT_EQ(order, (std::vector<std::string>{"2/1", "5/0", "6/0", "9/0", "9/2"}));

  engine::LogRecorder log;
  EXPECT_FALSE(script.LoadFiles({stage, folder.path() + "/missing.input"}));
  // The three events are those of stage; the five from the load before are replaced, not added to.
  EXPECT_EQ(script.Events().size(), 3u) << "the good file's lines are kept";
  ASSERT_EQ(script.Problems().size(), 1u);
  // rfind with position 0 tests for a prefix, so the reason after the colon may vary.
  EXPECT_EQ(script.Problems()[0].rfind(folder.path() + "/missing.input: ", 0), 0u) << script.Problems()[0];
}

TEST_F(ScriptedInputTest, MissingFileIsLoggedAndLeavesAnEmptyScript) {
  ScriptedInput script;
  // Gives the failed load something to clear. If this event survived, FeedFrame(0) below would put
  // a finger down and touchCount would be 1.
  script.Parse("0 down 1 1\n");
  engine::LogRecorder log;
  EXPECT_FALSE(script.LoadFile("/nonexistent/dir/script.txt"));
  EXPECT_TRUE(log.Contains("/nonexistent/dir/script.txt"));
  EXPECT_TRUE(script.Events().empty());
  script.FeedFrame(0);
  Input::NewFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScriptedInputTest, OnlyASmallRegularFileIsRead) {
  testsupport::TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string pipe = folder.path() + "/pipe";
  // Opening a pipe for reading normally blocks until a writer opens it, and none ever does here,
  // so a loader that simply opened the path would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string huge = folder.path() + "/huge.txt";
  // The first line is valid and the file is one byte over the cap, so its size alone must get it
  // refused.
  std::ofstream(huge) << "0 down 1 1\n";
  std::filesystem::resize_file(huge, ScriptedInput::kMaxFileBytes + 1);  // sparse: costs no disk

  struct Case {
    const char* what;
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {"an endless device", "/dev/zero", "/dev/zero: not a regular file"},
      {"a pipe without a writer", pipe, pipe + ": not a regular file"},  // must not wait for one
      {"a folder", folder.path(), folder.path() + ": not a regular file"},
      {"over the size cap", huge, huge + ": larger than 67108864 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedInput script;
    script.Parse("0 down 1 1\n");
    engine::LogRecorder log;
    EXPECT_FALSE(script.LoadFile(c.path));
    EXPECT_TRUE(script.Events().empty());
    // A refused file gives one log line and one problem with the same reason, and no complaints
    // about its contents.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.reason));
    EXPECT_EQ(script.Problems(), std::vector<std::string>{c.reason});
    EXPECT_EQ(script.problemCount(), 1u);
  }
}

TEST_F(ScriptedInputTest, ProblemsNameTheFirstBadLinesAndCountThemAll) {
  std::string text = "0 down 1 1\n";
  for (int i = 0; i < 20; ++i) text += "1 down x 1\n";
  ScriptedInput script;
  EXPECT_FALSE(script.Parse(text));
  EXPECT_EQ(script.problemCount(), 20u);
  ASSERT_EQ(script.Problems().size(), ScriptedInput::kProblemsKept);
  EXPECT_EQ(script.Problems()[0], "script line 2: bad x 'x'");
  EXPECT_EQ(script.Problems().back(), "script line 9: bad x 'x'");

  EXPECT_TRUE(script.Parse("0 down 1 1\n"));  // a new script starts with none
  EXPECT_TRUE(script.Problems().empty());
  EXPECT_EQ(script.problemCount(), 0u);
}

}  // namespace
