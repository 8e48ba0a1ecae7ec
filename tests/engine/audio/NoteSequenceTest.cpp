/*
 * Checks the two steps that turn tune text into notes: Frequency maps one note name to hertz or to
 * no value, and Parse splits a string into notes with a pitch and a length in beats. Bad input
 * never drops a token, because a missing note would shift all later ones in time.
 */
#include "engine/audio/synth/NoteSequence.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

TEST(NoteSequenceTest, NoteNamesGiveEqualTemperedFrequencies) {
  // Reference pitches from the standard A4 = 440 Hz table.
  struct Case {
    const char* name;
    double hz;
  };
  // The octave belongs to the letter, before the sharp or flat is applied: B#3 is the same pitch
  // as C4, and Cb4 lies a semitone below it.
  const Case cases[] = {{"A4", 440.0},     {"C4", 261.6256},  {"F#3", 184.9972}, {"Gb3", 184.9972},
                        {"Bb2", 116.5409}, {"A0", 27.5},      {"C8", 4186.009},  {"E5", 659.2551},
                        {"B#3", 261.6256}, {"Cb4", 246.9417}, {"D6", 1174.659}};
  for (const Case& c : cases) {
    const auto hz = NoteSequence::Frequency(c.name);
    ASSERT_TRUE(hz.has_value()) << c.name;
    EXPECT_NEAR(*hz, c.hz, 0.001) << c.name;
  }
  for (const char* bad : {"", "C", "H4", "c4", "C9", "C#", "Cx4", "C44", "#4", "R"})
    EXPECT_FALSE(NoteSequence::Frequency(bad).has_value()) << bad;
}

TEST(NoteSequenceTest, ParsesLengthsRestsAndBars) {
  const auto notes = NoteSequence::Parse("C4:0.5 E4 | R:2\n  G4:0.25", "test");
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_NEAR(notes[0].frequency, 261.6256, 0.001);
  EXPECT_DOUBLE_EQ(notes[0].beats, 0.5);
  EXPECT_DOUBLE_EQ(notes[1].beats, 1.0) << "no length means one beat";
  EXPECT_EQ(notes[2].frequency, 0.0);
  EXPECT_DOUBLE_EQ(notes[2].beats, 2.0);
  EXPECT_DOUBLE_EQ(notes[3].beats, 0.25);
  EXPECT_TRUE(NoteSequence::Parse("  ", "test").empty());
}

TEST(NoteSequenceTest, BadTokensKeepTheTimeAndAreLogged) {
  LogRecorder log;
  // The last six tokens name good notes with unusable lengths, 0.001 among them, so each keeps its
  // pitch and falls back to one beat.
  const auto notes = NoteSequence::Parse("H4:2 C4:x C4:-1 C4:0 C4:0.001 C4:nan E4:", "tune");
  ASSERT_EQ(notes.size(), 7u);
  EXPECT_EQ(notes[0].frequency, 0.0) << "an unknown note is a rest";
  EXPECT_DOUBLE_EQ(notes[0].beats, 2.0) << "of its own length";
  for (size_t i = 1; i < notes.size(); ++i) {
    EXPECT_DOUBLE_EQ(notes[i].beats, 1.0) << i;
    EXPECT_GT(notes[i].frequency, 0.0) << i;
  }
  EXPECT_EQ(log.Count("in tune"), 7);
}

}  // namespace
}  // namespace engine
