/*
 * Builds the game's music and effects from recipes written in code. Small helpers turn chord lists
 * and rhythm patterns into note strings, the composing functions gather those into music recipes,
 * and one table holds the effects as layers of swept tones and noise. A sound id ties it together:
 * it picks the name, the clip path and the row that describes the sound. RegisterSounds gives each
 * path a maker that chooses music or effect by id and hands the recipe to the synthesiser. The
 * name table, the music id range and the two recipe tables must therefore stay in step.
 */
#include "content/Sounds.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SoundSynth.h"
#include "engine/core/Debug.h"
#include "game/core/MySound.h"

namespace content {
namespace {
using engine::Envelope;
using engine::MusicRecipe;
using engine::MusicVoice;
using engine::SoundLayer;
using engine::SoundRecipe;
using engine::Waveform;
using game::MySound;

// Names as MySound lists its ids; the clip of id i lives under "Sound/" + its name.
constexpr std::array<const char*, MySound::MAX> kSoundNames = {
    "",
    "BGM_01",
    "BGM_02",
    "JINGLE_START",
    "JINGLE_CLEAR",
    "JINGLE_GAME_OVER",
    "SE_EXPLOSION_ZAKO",
    "SE_EXPLOSION_BOSS",
    "SE_EXPLOSION_BOSS_CHILD",
    "SE_EXPLOSION_BOSS_JIKI",
    "SE_HIT_VALCAN",
    "SE_HIT_LASER",
    "SE_HIT_LAUNCHAR",
    "SE_SHOT_VULCAN_MIN",
    "SE_SHOT_VULCAN_MAX",
    "SE_SHOT_LASER_MIN",
    "SE_SHOT_LASER_MAX",
    "SE_SHOT_LAUNCHAR_MIN",
    "SE_SHOT_LAUNCHAR_MAX",
    "SE_POWER_UP",
    "SE_CHANGE",
    "SE_UNION",
    "SE_DECIDE",
    "SE_CANCEL",
    "SE_SELECT",
    "SE_BOOST",
};

// Indexes the name table directly with no range check, so the caller must pass an id from 0 up to
// but not including MySound::MAX. The tables and the registering loop both go through here, so a
// recipe's name and the path its clip is registered under come out the same, for example
// "Sound/BGM_01".
std::string PathOf(int soundId) { return std::string("Sound/") + kSoundNames[soundId]; }

// ---- building blocks ----------------------------------------------------------------------

Envelope Shape(float attack, float decay, float sustain, float release) {
  // Named fields keep the four floats from being mixed up, since a call site shows bare numbers
  // only. Struck passes a sustain of zero, so a struck note fades to silence by itself and its
  // release matters only when the note ends before the decay has finished.
  return Envelope{.attack = attack, .decay = decay, .sustain = sustain, .release = release};
}

// Struck: an instant attack that dies away over `decay`.
Envelope Struck(float decay, float release = 0.02f) { return Shape(0.002f, decay, 0.0f, release); }

// The same note an octave up ("A2" -> "A3"); notes are written letter, accidental, octave digit.
std::string OctaveUp(const std::string& note) {
  // Works on a copy because QuaverBass goes on using the low note beside the raised one.
  std::string up = note;
  // Only the last character changes, so an accidental is kept: "Bb1" becomes "Bb2". The bound of
  // '8' keeps the octave a single digit, since adding one to '9' would give ':', the character
  // that separates a note from its length. A note in octave 8 or 9, an empty string, or one that
  // doesn't end in a digit comes back unchanged.
  if (!up.empty() && up.back() >= '0' && up.back() < '8') ++up.back();
  return up;
}

// Eight quavers a bar on each chord's root; an 'h' in the bar's rhythm lifts that quaver an octave.
std::string QuaverBass(std::initializer_list<const char*> roots, const char (&rhythm)[9]) {
  // The rhythm is taken as an array of nine characters, eight quavers and the terminating zero, so
  // a pattern of any other length doesn't compile and the loop below can't run past its end.
  std::string out;
  for (const char* root : roots) {
    const std::string low = root;
    // Worked out once a bar, before the quavers, as both pitches stay the same for the whole bar.
    const std::string high = OctaveUp(low);
    // Any letter other than 'h' plays the low note; the 'l' in the patterns is just a readable
    // filler. With root "A2" and "lhlhlhlh" the bar reads A2 A3 A2 A3 A2 A3 A2 A3, each 0.5 of a
    // beat, which makes four beats. The trailing space keeps neighbouring notes apart.
    for (int i = 0; i < 8; ++i) out += (rhythm[i] == 'h' ? high : low) + ":0.5 ";
    // The bar mark follows the last bar too, so the finished string ends in "| ".
    out += "| ";
  }
  return out;
}

// Sixteen semiquavers a bar over each chord's three notes, up and back down.
std::string Arpeggio(std::initializer_list<std::array<const char*, 3>> chords) {
  // Positions in the chord, not pitches, so every value must be 0, 1 or 2. The first twelve steps
  // are the figure 0 1 2 1 three times; the last four, 0 2 1 2, break the pattern at the end of
  // the bar. A4 C5 E5 therefore plays A4 C5 E5 C5 three times, then A4 E5 C5 E5.
  static constexpr int kOrder[16] = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 2, 1, 2};
  std::string out;
  for (const auto& chord : chords) {
    // Sixteen steps of 0.25 fill the same four beats as a bar of QuaverBass, so the two line up
    // when given the same number of chords. A chord must name all three notes: one left out would
    // be a null pointer, from which no std::string can be made.
    for (int step : kOrder) out += std::string(chord[step]) + ":0.25 ";
    out += "| ";
  }
  return out;
}

// Writes the separator after each copy, the last included, so Times("B8:0.25", 2) gives "B8:0.25 |
// B8:0.25 | ". A count of zero or less gives an empty string.
std::string Times(const std::string& bar, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += bar + " | ";
  return out;
}

// Played over and over until the longest voice ends: the drums under a loop.
MusicVoice Repeating(MusicVoice voice) {
  // The voice came in by value, so the flag is set on this function's own copy, and a drum
  // helper's result can be wrapped directly in the recipe. Kick, Snare and Hat leave the flag
  // alone, which lets the jingles use the same drums played once through.
  voice.repeat = true;
  return voice;
}

// A kick is a low sine struck hard, a snare a burst of mid noise, a hat a tick of high noise.
// Their notes are held only about as long as they ring, which keeps the synthesis quick.
MusicVoice Kick(std::string notes, float gain) {
  // The articulation is matched to the envelope. A one-beat kick at tempo 150 has 0.4 s; 0.45 of
  // that is 0.18 s, just over the 0.162 s of attack and decay. If the decay is lengthened, raise
  // the articulation with it, or the note is let go before it has died away.
  return {.notes = std::move(notes),
          .waveform = Waveform::Sine,
          .envelope = Struck(0.16f),
          .gain = gain,
          .articulation = 0.45f};
}
MusicVoice Snare(std::string notes, float gain) {
  // Shorter than the kick in both decay and articulation. The low-pass takes the top off the noise
  // and leaves the highest band to the hats, which have no filter set here.
  return {.notes = std::move(notes),
          .waveform = Waveform::Noise,
          .envelope = Struck(0.12f, 0.03f),
          .gain = gain,
          .articulation = 0.35f,
          .lowPass = 7000.0f};
}
MusicVoice Hat(std::string notes, float gain) {
  // The decay is a quarter of the snare's, so even the boss piece's semiquaver hats, about 0.087 s
  // apart at tempo 172, stay separate ticks rather than a steady hiss.
  return {.notes = std::move(notes),
          .waveform = Waveform::Noise,
          .envelope = Struck(0.03f, 0.01f),
          .gain = gain,
          .articulation = 0.3f};
}

// ---- music ----------------------------------------------------------------------------------

// A piece's noise comes from this plus its id.
constexpr uint32_t kMusicSeedBase = 1000;

// Stage: A minor at 150, sixteen bars (25.6 s), a square lead over a pumping bass and a driving beat.
// The loops' leads carry no vibrato: it would double the time they take to make.
MusicRecipe StageMusic() {
  // A note is a pitch with an optional length in beats after the colon; without one it lasts one
  // beat, and R is a rest. Each bar must add up to four beats or this voice slides against the
  // others. The first bar is 0.5 + 0.5 + 1 + 0.5 + 0.5 + 0.5 + 0.5 = 4, and sixteen such bars are
  // 64 beats, which at 150 a minute take 25.6 s.
  const std::string melody =
      "A4:0.5 C5:0.5 E5 D5:0.5 C5:0.5 B4:0.5 C5:0.5 | A4:1.5 F4:0.5 A4:0.5 C5:0.5 F5 | "
      "E5:0.5 D5:0.5 C5:0.5 E5:0.5 G5:1.5 E5:0.5 | D5:2 B4:0.5 G4:0.5 B4:0.5 D5:0.5 | "
      "A4:0.5 C5:0.5 E5 A5 G5:0.5 E5:0.5 | F5 E5:0.5 D5:0.5 C5 A4 | "
      "B4:0.5 C5:0.5 D5 G5 F5:0.5 D5:0.5 | E5 G#4 B4 E5:0.5 R:0.5 | "
      "C5 F5 A5:1.5 G5:0.5 | G5:1.5 F5:0.5 D5 B4 | "
      "E5:0.5 G5:0.5 B5 A5:0.5 G5:0.5 E5 | A5:2 E5 C5 | "
      "D5:0.5 F5:0.5 A5 G5:0.5 F5:0.5 E5:0.5 D5:0.5 | B4:0.5 D5:0.5 G5 F5 D5 | "
      "E5:1.5 D5:0.5 C5 B4 | E5:1.5 B4:0.5 G#4 E4";
  // One root for each bar of the melody, in the same order. Adding or dropping a bar means
  // changing the melody, these roots and the chords below together, because the piece lasts as
  // long as its longest voice and a shorter one would fall silent before the loop comes round.
  const std::string bass = QuaverBass(
      {"A2", "F2", "C3", "G2", "A2", "F2", "G2", "E2", "F2", "G2", "E2", "A2", "D2", "G2", "E2", "E2"}, "lhlhlhlh");
  // The chords follow the bass bar by bar, but their notes are often turned so that the figure
  // stays between D4 and E5: the third bar has C3 in the bass under E4 G4 C5, not C4 E4 G4.
  const std::string arpeggio = Arpeggio({{"A4", "C5", "E5"},
                                         {"F4", "A4", "C5"},
                                         {"E4", "G4", "C5"},
                                         {"D4", "G4", "B4"},
                                         {"A4", "C5", "E5"},
                                         {"F4", "A4", "C5"},
                                         {"D4", "G4", "B4"},
                                         {"E4", "G#4", "B4"},
                                         {"F4", "A4", "C5"},
                                         {"D4", "G4", "B4"},
                                         {"E4", "G4", "B4"},
                                         {"A4", "C5", "E5"},
                                         {"D4", "F4", "A4"},
                                         {"D4", "G4", "B4"},
                                         {"E4", "G#4", "B4"},
                                         {"E4", "G#4", "B4"}});
  // The kick and hat patterns last one bar and the snare two, and both lengths divide sixteen, so
  // the drums finish a whole pattern exactly where the piece loops. A three-bar pattern would be
  // cut off there. The arpeggio's gain is well under the lead's because the two overlap in pitch.
  return {.name = PathOf(MySound::BGM_01),
          .tempo = 150.0f,
          .voices =
              {
                  {.notes = melody,
                   .waveform = Waveform::Square,
                   .duty = 0.25f,
                   .envelope = Shape(0.005f, 0.08f, 0.7f, 0.06f),
                   .gain = 0.45f,
                   .articulation = 0.85f,
                   .lowPass = 6000.0f},
                  {.notes = arpeggio,
                   .waveform = Waveform::Square,
                   .duty = 0.125f,
                   .envelope = Struck(0.07f, 0.03f),
                   .gain = 0.14f,
                   .articulation = 0.6f,
                   .lowPass = 4000.0f},
                  {.notes = bass,
                   .waveform = Waveform::Saw,
                   .duty = 0.5f,
                   .envelope = Shape(0.004f, 0.1f, 0.6f, 0.03f),
                   .gain = 0.5f,
                   .articulation = 0.8f,
                   .lowPass = 900.0f},
                  Repeating(Kick("A1 A1 A1 A1", 0.9f)),
                  Repeating(Snare("R C7 R C7 | R C7 R C7:0.5 C7:0.25 C7:0.25", 0.32f)),
                  Repeating(Hat("R:0.5 B8:0.5 R:0.5 B8:0.5 R:0.5 B8:0.5 R:0.5 B8:0.5", 0.1f)),
              },
          .loop = true,
          .seed = kMusicSeedBase + MySound::BGM_01,
          .level = 0.7f};
}

// Boss: D minor at 172, sixteen bars (22.3 s), a biting saw lead, a relentless bass, semiquaver hats.
MusicRecipe BossMusic() {
  // Written to the same rule of four beats a bar. The half-beat rests in bars one and five count
  // towards the sum: 0.5 + 0.5 + 0.5 + 0.5 + 0.5 + 0.5 + 1 = 4. Sixteen bars are again 64 beats,
  // which at 172 a minute take about 22.3 s.
  const std::string melody =
      "D5:0.5 R:0.5 D5:0.5 F5:0.5 E5:0.5 D5:0.5 C#5 | D5:0.5 E5:0.5 F5:0.5 G5:0.5 A5:1.5 G#5:0.5 | "
      "A5:0.5 G5:0.5 F5 D5:0.5 F5:0.5 Bb5 | A5:2 G5:0.5 F5:0.5 E5:0.5 C#5:0.5 | "
      "D5:0.5 R:0.5 D5:0.5 F5:0.5 A5:0.5 D6:0.5 C#6 | Bb5 A5:0.5 G5:0.5 D5 G5 | "
      "F5:0.5 G5:0.5 F5:0.5 D5:0.5 Bb4 D5 | C#5 E5 A5:1.5 R:0.5 | "
      "G5:0.5 Bb5:0.5 D6 C6:0.5 Bb5:0.5 A5 | A5:0.5 C#6:0.5 E6 D6:0.5 C#6:0.5 A5 | "
      "D6:1.5 A5:0.5 F5 D5 | F5:0.5 Bb5:0.5 D6 C6 Bb5 | "
      "G5 Bb5 D5 G5 | G5:0.5 F5:0.5 Eb5 Bb4 Eb5 | "
      "E5 C#5 E5:0.5 G5:0.5 Bb5 | A5:2 G#5:0.5 A5:0.5 C#5:0.5 E5:0.5";
  // This rhythm lifts the fourth and seventh quavers, so a bar on D2 runs D2 D2 D2 D3 D2 D2 D3 D2.
  // The uneven accents push harder than the plain alternation of the stage piece. The sixteen
  // roots must match the melody's bars.
  const std::string bass = QuaverBass(
      {"D2", "D2", "Bb1", "A1", "D2", "G1", "Bb1", "A1", "G1", "A1", "D2", "Bb1", "G1", "Eb2", "A1", "A1"}, "lllhllhl");
  // Arpeggio steps through a chord in the order written, not by pitch. The second bar lists D4 A4
  // F4, so it leaps to A4 and falls back to F4, where the first bar climbs from D4 through A4 to
  // D5. Sorting the notes would change the tune.
  const std::string pulse = Arpeggio({{"D4", "A4", "D5"},
                                      {"D4", "A4", "F4"},
                                      {"D4", "F4", "Bb4"},
                                      {"C#4", "E4", "A4"},
                                      {"D4", "A4", "D5"},
                                      {"D4", "G4", "Bb4"},
                                      {"D4", "F4", "Bb4"},
                                      {"C#4", "E4", "A4"},
                                      {"D4", "G4", "Bb4"},
                                      {"C#4", "E4", "A4"},
                                      {"D4", "F4", "A4"},
                                      {"D4", "F4", "Bb4"},
                                      {"D4", "G4", "Bb4"},
                                      {"Eb4", "G4", "Bb4"},
                                      {"C#4", "E4", "G4"},
                                      {"C#4", "E4", "A4"}});
  // The hat line is one bar made from a single note: sixteen times 0.25 is four beats, with a
  // separator after each note instead of at the bar's end. The kick, 0.5 + 0.5 + 1 + 0.5 + 0.5 +
  // 1, is also one bar and the snare is two, so the repeats close on the sixteenth bar.
  return {.name = PathOf(MySound::BGM_02),
          .tempo = 172.0f,
          .voices =
              {
                  {.notes = melody,
                   .waveform = Waveform::Saw,
                   .duty = 0.5f,
                   .envelope = Shape(0.004f, 0.1f, 0.6f, 0.05f),
                   .gain = 0.4f,
                   .articulation = 0.85f,
                   .lowPass = 3500.0f},
                  {.notes = pulse,
                   .waveform = Waveform::Square,
                   .duty = 0.5f,
                   .envelope = Struck(0.05f, 0.02f),
                   .gain = 0.13f,
                   .articulation = 0.6f,
                   .lowPass = 2500.0f},
                  {.notes = bass,
                   .waveform = Waveform::Square,
                   .duty = 0.3f,
                   .envelope = Shape(0.003f, 0.08f, 0.5f, 0.03f),
                   .gain = 0.5f,
                   .articulation = 0.75f,
                   .lowPass = 700.0f},
                  Repeating(Kick("A1:0.5 A1:0.5 R A1:0.5 A1:0.5 R", 0.9f)),
                  Repeating(Snare("R C7 R C7 | R C7 R C7:0.25 C7:0.25 C7:0.25 C7:0.25", 0.3f)),
                  Repeating(Hat(Times("B8:0.25", 16), 0.07f)),
              },
          .loop = true,
          .seed = kMusicSeedBase + MySound::BGM_02,
          .level = 0.7f};
}

// Start: a rising fanfare in C, about 2.6 s.
MusicRecipe StartJingle() {
  // Every voice adds up to six beats: the lead has six quavers and a note of three beats, the bass
  // three single beats and then three. At tempo 150 that is 2.4 s, and the last note's release
  // rings on after it. The snare's four semiquavers fill the third beat and lead into the final
  // chord, which all five voices reach together. The drums aren't wrapped in Repeating, as each
  // pattern is already written out to the end.
  return {.name = PathOf(MySound::JINGLE_START),
          .tempo = 150.0f,
          .voices =
              {
                  {.notes = "G4:0.5 C5:0.5 E5:0.5 G5:0.5 E5:0.5 G5:0.5 C6:3",
                   .waveform = Waveform::Square,
                   .duty = 0.25f,
                   .envelope = Shape(0.005f, 0.3f, 0.6f, 0.4f),
                   .gain = 0.5f,
                   .lowPass = 6000.0f},
                  {.notes = "E4:0.5 G4:0.5 C5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:3",
                   .waveform = Waveform::Square,
                   .duty = 0.5f,
                   .envelope = Shape(0.005f, 0.3f, 0.5f, 0.4f),
                   .gain = 0.25f,
                   .lowPass = 3000.0f},
                  {.notes = "C3 C3 G2 C3:3",
                   .waveform = Waveform::Saw,
                   .duty = 0.5f,
                   .envelope = Shape(0.004f, 0.2f, 0.6f, 0.3f),
                   .gain = 0.45f,
                   .lowPass = 900.0f},
                  Kick("A1 A1 A1 A1:3", 0.8f),
                  Snare("R:2 C7:0.25 C7:0.25 C7:0.25 C7:0.25 C7:3", 0.3f),
              },
          .loop = false,
          .seed = kMusicSeedBase + MySound::JINGLE_START,
          .level = 0.8f};
}

// Clear: a triumphant climb to the octave in C, about 3.3 s, with a crash on the last note.
MusicRecipe ClearJingle() {
  // Each voice lasts seven beats, 3.0 s at tempo 140, before its release. The first four beats
  // climb, the snare roll fills the fourth, and the last note starts after it; the crash waits out
  // the same time with R:4. Its articulation of 1.0 keeps the noise sounding for the full three
  // beats, about 1.29 s, which leaves room for the 1.1 s decay. Shortening the final note would
  // cut the crash off.
  return {.name = PathOf(MySound::JINGLE_CLEAR),
          .tempo = 140.0f,
          .voices =
              {
                  {.notes = "C5:0.5 D5:0.5 E5:0.5 F5:0.5 G5 A5:0.5 B5:0.5 C6:3",
                   .waveform = Waveform::Square,
                   .duty = 0.25f,
                   .envelope = Shape(0.005f, 0.3f, 0.65f, 0.5f),
                   .gain = 0.5f,
                   .vibratoDepth = 0.15f,
                   .vibratoRate = 5.0f,
                   .lowPass = 6000.0f},
                  {.notes = "E4 A4 C5:0.5 B4:0.5 D5 E5:3",
                   .waveform = Waveform::Square,
                   .duty = 0.5f,
                   .envelope = Shape(0.005f, 0.3f, 0.5f, 0.5f),
                   .gain = 0.25f,
                   .lowPass = 3000.0f},
                  {.notes = "C3 F2 E2:0.5 G2:0.5 G2 C3:3",
                   .waveform = Waveform::Saw,
                   .duty = 0.5f,
                   .envelope = Shape(0.004f, 0.2f, 0.6f, 0.4f),
                   .gain = 0.45f,
                   .lowPass = 900.0f},
                  Kick("A1 A1 A1 A1 A1:3", 0.8f),
                  Snare("R:3 C7:0.25 C7:0.25 C7:0.25 C7:0.25 R:3", 0.3f),
                  {.notes = "R:4 F8:3",
                   .waveform = Waveform::Noise,
                   .envelope = Struck(1.1f, 0.2f),
                   .gain = 0.22f,
                   .articulation = 1.0f},
              },
          .loop = false,
          .seed = kMusicSeedBase + MySound::JINGLE_CLEAR,
          .level = 0.8f};
}

// Game over: a slow fall in A minor that comes to rest, about 3.5 s.
MusicRecipe GameOverJingle() {
  // Three pitched voices without drums, each five beats long: 3.0 s at tempo 100, with the 0.5 s
  // release bringing it to about 3.5 s. Their notes change at different moments, the lead moving
  // in quavers over a bass that holds 1.5, 1.5 and 2 beats, so a change to one voice's lengths has
  // to keep the total at five.
  return {.name = PathOf(MySound::JINGLE_GAME_OVER),
          .tempo = 100.0f,
          .voices =
              {
                  {.notes = "E5:0.5 C5:0.5 A4:0.5 F4 E4:0.5 D#4:0.5 E4:1.5",
                   .waveform = Waveform::Triangle,
                   .envelope = Shape(0.01f, 0.2f, 0.7f, 0.5f),
                   .gain = 0.6f,
                   .vibratoDepth = 0.3f,
                   .vibratoRate = 5.0f},
                  {.notes = "C4:1.5 A3 B3 G#3:1.5",
                   .waveform = Waveform::Square,
                   .duty = 0.5f,
                   .envelope = Shape(0.01f, 0.3f, 0.5f, 0.5f),
                   .gain = 0.22f,
                   .lowPass = 2000.0f},
                  {.notes = "A2:1.5 F2:1.5 E2:2",
                   .waveform = Waveform::Saw,
                   .duty = 0.5f,
                   .envelope = Shape(0.01f, 0.3f, 0.6f, 0.5f),
                   .gain = 0.45f,
                   .lowPass = 700.0f},
              },
          .loop = false,
          .seed = kMusicSeedBase + MySound::JINGLE_GAME_OVER,
          .level = 0.8f};
}

// The pieces by sound id.
struct PieceRow {
  // The key MusicRecipeOf searches for. It must also fall in the range that IsMusicSound tests, or
  // the maker in RegisterSounds treats the id as an effect and never reaches this row.
  int id;
  // A function pointer rather than a finished recipe, so the table can be constexpr and the note
  // strings are built only for the piece that is asked for.
  MusicRecipe (*compose)();
};
// Searched by id, so the order of the rows doesn't matter; with a duplicate id the first row would
// win.
constexpr PieceRow kPieces[] = {
    {.id = MySound::BGM_01, .compose = StageMusic},
    {.id = MySound::BGM_02, .compose = BossMusic},
    {.id = MySound::JINGLE_START, .compose = StartJingle},
    {.id = MySound::JINGLE_CLEAR, .compose = ClearJingle},
    {.id = MySound::JINGLE_GAME_OVER, .compose = GameOverJingle},
};

// ---- effects --------------------------------------------------------------------------------

// An effect by sound id: its layers mixed, normalised to `level`; `seed` makes its noise.
struct EffectRow {
  // The key EffectFor compares. The clip's name isn't stored in the row; it is derived from this
  // id when the recipe is made.
  int id;
  // Sounded together, except that a layer with a delay comes in later. In SE_EXPLOSION_BOSS the
  // last noise layer starts at 0.8 and lasts 1.0, so it outlasts the opening burst of 1.6.
  std::vector<SoundLayer> layers;
  // The rows use distinct values from 11 to 47, below the music's, which start above 1000, so no
  // two sounds here share a seed.
  uint32_t seed;
  // Sets how loud the effect is against the others, while a layer's gain only weighs it against
  // its neighbours in the same row. To make a whole effect quieter, lower this, not the gains.
  float level;
};

// The swell every voice of the union chord shares.
constexpr Envelope kUnionSwell{.attack = 0.03f, .decay = 0.3f, .sustain = 0.6f, .release = 0.25f};

// Hands out a reference to the one table, which lives until the program ends, so callers may keep
// pointers into it but can't alter it.
const std::vector<EffectRow>& Effects() {
  // Built on the first call, not at program start, and C++ makes that first build happen once even
  // if several threads arrive together. Designated initialisers must follow the order in which
  // SoundLayer declares its fields, and a field left out takes its default. Where a decay equals
  // its layer's duration, as in all the explosions, change both together: a longer duration alone
  // adds silence, a shorter one clips the fade. SE_UNION's four swelling voices each rise one
  // octave, 262 to 523 for the lowest, and the 2637 tone joins at 0.6, shortly before they end at
  // 0.7.
  static const std::vector<EffectRow> effects = {
      // Explosions: a noise burst falling in pitch over a low thump; the bigger, the longer and deeper.
      {.id = MySound::SE_EXPLOSION_ZAKO,
       .layers = {{.waveform = Waveform::Noise,
                   .startFrequency = 4000,
                   .endFrequency = 500,
                   .duration = 0.28f,
                   .envelope = Struck(0.28f, 0.05f),
                   .lowPass = 5000},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 140,
                   .endFrequency = 40,
                   .duration = 0.22f,
                   .envelope = Struck(0.22f, 0.04f),
                   .gain = 0.9f}},
       .seed = 11,
       .level = 0.85f},
      {.id = MySound::SE_EXPLOSION_BOSS,
       .layers = {{.waveform = Waveform::Noise,
                   .startFrequency = 2500,
                   .endFrequency = 120,
                   .duration = 1.6f,
                   .envelope = Struck(1.6f, 0.3f),
                   .lowPass = 2500},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 90,
                   .endFrequency = 28,
                   .duration = 1.3f,
                   .envelope = Struck(1.3f, 0.3f),
                   .gain = 1.0f},
                  {.waveform = Waveform::Noise,
                   .startFrequency = 1800,
                   .endFrequency = 150,
                   .duration = 1.2f,
                   .envelope = Struck(1.2f, 0.3f),
                   .lowPass = 1800,
                   .gain = 0.8f,
                   .delay = 0.35f},
                  {.waveform = Waveform::Noise,
                   .startFrequency = 1200,
                   .endFrequency = 90,
                   .duration = 1.0f,
                   .envelope = Struck(1.0f, 0.4f),
                   .lowPass = 1200,
                   .gain = 0.7f,
                   .delay = 0.8f},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 70,
                   .endFrequency = 25,
                   .duration = 0.9f,
                   .envelope = Struck(0.9f, 0.3f),
                   .gain = 0.8f,
                   .delay = 0.8f}},
       .seed = 12,
       .level = 1.0f},
      {.id = MySound::SE_EXPLOSION_BOSS_CHILD,
       .layers = {{.waveform = Waveform::Noise,
                   .startFrequency = 3000,
                   .endFrequency = 250,
                   .duration = 0.42f,
                   .envelope = Struck(0.42f, 0.06f),
                   .lowPass = 3500},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 110,
                   .endFrequency = 35,
                   .duration = 0.38f,
                   .envelope = Struck(0.38f, 0.06f),
                   .gain = 0.9f},
                  {.waveform = Waveform::Noise,
                   .startFrequency = 2000,
                   .endFrequency = 300,
                   .duration = 0.2f,
                   .envelope = Struck(0.2f, 0.04f),
                   .lowPass = 2500,
                   .gain = 0.5f,
                   .delay = 0.12f}},
       .seed = 13,
       .level = 0.9f},
      // The player hit: raw, unfiltered and buzzing, so it cuts through everything.
      {.id = MySound::SE_EXPLOSION_BOSS_JIKI,
       .layers = {{.waveform = Waveform::Square,
                   .duty = 0.1f,
                   .startFrequency = 95,
                   .endFrequency = 40,
                   .duration = 0.35f,
                   .envelope = Struck(0.35f, 0.04f),
                   .gain = 0.8f},
                  {.waveform = Waveform::Noise,
                   .startFrequency = 6000,
                   .endFrequency = 700,
                   .duration = 0.3f,
                   .envelope = Struck(0.3f, 0.04f),
                   .gain = 0.9f},
                  {.waveform = Waveform::Saw,
                   .startFrequency = 320,
                   .endFrequency = 60,
                   .duration = 0.25f,
                   .envelope = Struck(0.25f, 0.03f),
                   .gain = 0.6f}},
       .seed = 14,
       .level = 1.0f},
      // Hits: short ticks and thuds.
      {.id = MySound::SE_HIT_VALCAN,
       .layers = {{.waveform = Waveform::Square,
                   .duty = 0.25f,
                   .startFrequency = 1400,
                   .endFrequency = 350,
                   .duration = 0.035f,
                   .envelope = Struck(0.035f, 0.01f),
                   .gain = 0.7f},
                  {.waveform = Waveform::Noise,
                   .startFrequency = 7000,
                   .duration = 0.02f,
                   .envelope = Struck(0.02f, 0.01f),
                   .gain = 0.5f}},
       .seed = 21,
       .level = 0.6f},
      {.id = MySound::SE_HIT_LASER,
       .layers = {{.waveform = Waveform::Noise,
                   .startFrequency = 7902,
                   .duration = 0.05f,
                   .envelope = Struck(0.05f, 0.01f),
                   .gain = 0.6f},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 2200,
                   .endFrequency = 900,
                   .duration = 0.05f,
                   .envelope = Struck(0.05f, 0.01f),
                   .gain = 0.7f}},
       .seed = 22,
       .level = 0.6f},
      {.id = MySound::SE_HIT_LAUNCHAR,
       .layers = {{.waveform = Waveform::Sine,
                   .startFrequency = 200,
                   .endFrequency = 55,
                   .duration = 0.1f,
                   .envelope = Struck(0.1f, 0.02f)},
                  {.waveform = Waveform::Noise,
                   .startFrequency = 1500,
                   .endFrequency = 400,
                   .duration = 0.07f,
                   .envelope = Struck(0.07f, 0.02f),
                   .lowPass = 1800,
                   .gain = 0.6f}},
       .seed = 23,
       .level = 0.7f},
      // Shots: the guns fire all the time, so these are short and sit lower.
      {.id = MySound::SE_SHOT_VULCAN_MIN,
       .layers = {{.waveform = Waveform::Square,
                   .duty = 0.25f,
                   .startFrequency = 1800,
                   .endFrequency = 600,
                   .duration = 0.055f,
                   .envelope = Shape(0.001f, 0.04f, 0.3f, 0.02f)}},
       .seed = 31,
       .level = 0.45f},
      {.id = MySound::SE_SHOT_VULCAN_MAX,
       .layers = {{.waveform = Waveform::Square,
                   .duty = 0.25f,
                   .startFrequency = 2400,
                   .endFrequency = 700,
                   .duration = 0.07f,
                   .envelope = Shape(0.001f, 0.05f, 0.3f, 0.02f)},
                  {.waveform = Waveform::Saw,
                   .startFrequency = 1200,
                   .endFrequency = 380,
                   .duration = 0.07f,
                   .envelope = Shape(0.001f, 0.05f, 0.3f, 0.02f),
                   .lowPass = 5000,
                   .gain = 0.6f}},
       .seed = 32,
       .level = 0.5f},
      {.id = MySound::SE_SHOT_LASER_MIN,
       .layers = {{.waveform = Waveform::Saw,
                   .startFrequency = 3200,
                   .endFrequency = 800,
                   .duration = 0.22f,
                   .envelope = Shape(0.002f, 0.1f, 0.5f, 0.05f),
                   .vibratoDepth = 0.5f,
                   .vibratoRate = 30.0f,
                   .lowPass = 6000},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 1600,
                   .endFrequency = 400,
                   .duration = 0.2f,
                   .envelope = Struck(0.2f, 0.05f),
                   .gain = 0.5f}},
       .seed = 33,
       .level = 0.5f},
      {.id = MySound::SE_SHOT_LASER_MAX,
       .layers = {{.waveform = Waveform::Square,
                   .duty = 0.5f,
                   .startFrequency = 220,
                   .endFrequency = 1800,
                   .duration = 0.45f,
                   .envelope = Shape(0.01f, 0.1f, 0.7f, 0.1f),
                   .vibratoDepth = 0.4f,
                   .vibratoRate = 24.0f,
                   .gain = 0.6f},
                  {.waveform = Waveform::Saw,
                   .startFrequency = 1800,
                   .endFrequency = 300,
                   .duration = 0.5f,
                   .envelope = Shape(0.005f, 0.2f, 0.5f, 0.1f),
                   .lowPass = 4500,
                   .gain = 0.7f},
                  {.waveform = Waveform::Noise,
                   .startFrequency = 5000,
                   .endFrequency = 1500,
                   .duration = 0.4f,
                   .envelope = Struck(0.4f, 0.1f),
                   .lowPass = 6000,
                   .gain = 0.25f}},
       .seed = 34,
       .level = 0.7f},
      // Launchers: whooshes of swept noise over a low push.
      {.id = MySound::SE_SHOT_LAUNCHAR_MIN,
       .layers = {{.waveform = Waveform::Noise,
                   .startFrequency = 800,
                   .endFrequency = 4000,
                   .duration = 0.28f,
                   .envelope = Shape(0.06f, 0.22f, 0.0f, 0.04f),
                   .lowPass = 3000},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 160,
                   .endFrequency = 80,
                   .duration = 0.2f,
                   .envelope = Struck(0.2f, 0.04f),
                   .gain = 0.6f}},
       .seed = 35,
       .level = 0.55f},
      {.id = MySound::SE_SHOT_LAUNCHAR_MAX,
       .layers = {{.waveform = Waveform::Noise,
                   .startFrequency = 600,
                   .endFrequency = 6000,
                   .duration = 0.42f,
                   .envelope = Shape(0.08f, 0.34f, 0.0f, 0.05f),
                   .lowPass = 4000},
                  {.waveform = Waveform::Triangle,
                   .startFrequency = 220,
                   .endFrequency = 90,
                   .duration = 0.3f,
                   .envelope = Struck(0.3f, 0.05f),
                   .gain = 0.6f}},
       .seed = 36,
       .level = 0.65f},
      // Menus and pick-ups: clean tones.
      {.id = MySound::SE_POWER_UP,
       .layers = {{.waveform = Waveform::Square,
                   .duty = 0.25f,
                   .startFrequency = 523.25f,
                   .duration = 0.06f,
                   .envelope = Struck(0.07f, 0.02f)},
                  {.waveform = Waveform::Square,
                   .duty = 0.25f,
                   .startFrequency = 659.26f,
                   .duration = 0.06f,
                   .envelope = Struck(0.07f, 0.02f),
                   .delay = 0.06f},
                  {.waveform = Waveform::Square,
                   .duty = 0.25f,
                   .startFrequency = 783.99f,
                   .duration = 0.06f,
                   .envelope = Struck(0.07f, 0.02f),
                   .delay = 0.12f},
                  {.waveform = Waveform::Square,
                   .duty = 0.25f,
                   .startFrequency = 1046.5f,
                   .duration = 0.06f,
                   .envelope = Struck(0.07f, 0.02f),
                   .delay = 0.18f},
                  {.waveform = Waveform::Square,
                   .duty = 0.25f,
                   .startFrequency = 1318.5f,
                   .duration = 0.16f,
                   .envelope = Shape(0.002f, 0.1f, 0.4f, 0.08f),
                   .delay = 0.24f}},
       .seed = 41,
       .level = 0.7f},
      {.id = MySound::SE_CHANGE,
       .layers = {{.waveform = Waveform::Noise,
                   .startFrequency = 500,
                   .endFrequency = 5000,
                   .duration = 0.26f,
                   .envelope = Shape(0.08f, 0.18f, 0.0f, 0.05f),
                   .lowPass = 4500},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 300,
                   .endFrequency = 900,
                   .duration = 0.24f,
                   .envelope = Shape(0.05f, 0.19f, 0.0f, 0.04f),
                   .gain = 0.5f}},
       .seed = 42,
       .level = 0.6f},
      // A rising chord with a clangy, not-quite-harmonic partial: metal locking together.
      {.id = MySound::SE_UNION,
       .layers = {{.waveform = Waveform::Saw,
                   .startFrequency = 262,
                   .endFrequency = 523,
                   .duration = 0.7f,
                   .envelope = kUnionSwell,
                   .lowPass = 5000,
                   .gain = 0.6f},
                  {.waveform = Waveform::Square,
                   .duty = 0.3f,
                   .startFrequency = 392,
                   .endFrequency = 784,
                   .duration = 0.7f,
                   .envelope = kUnionSwell,
                   .gain = 0.45f},
                  {.waveform = Waveform::Triangle,
                   .startFrequency = 659,
                   .endFrequency = 1319,
                   .duration = 0.7f,
                   .envelope = kUnionSwell,
                   .gain = 0.6f},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 930,
                   .endFrequency = 1860,
                   .duration = 0.7f,
                   .envelope = kUnionSwell,
                   .vibratoDepth = 0.3f,
                   .vibratoRate = 9.0f,
                   .gain = 0.4f},
                  {.waveform = Waveform::Sine,
                   .startFrequency = 2637,
                   .endFrequency = 2637,
                   .duration = 0.35f,
                   .envelope = Struck(0.35f, 0.1f),
                   .gain = 0.3f,
                   .delay = 0.6f}},
       .seed = 43,
       .level = 0.8f},
      {.id = MySound::SE_DECIDE,
       .layers = {{.waveform = Waveform::Square,
                   .startFrequency = 880,
                   .duration = 0.06f,
                   .envelope = Shape(0.002f, 0.03f, 0.6f, 0.02f),
                   .lowPass = 4000},
                  {.waveform = Waveform::Square,
                   .startFrequency = 1318.5f,
                   .duration = 0.1f,
                   .envelope = Shape(0.002f, 0.05f, 0.5f, 0.06f),
                   .lowPass = 4000,
                   .delay = 0.07f}},
       .seed = 44,
       .level = 0.6f},
      {.id = MySound::SE_CANCEL,
       .layers = {{.waveform = Waveform::Square,
                   .startFrequency = 880,
                   .duration = 0.06f,
                   .envelope = Shape(0.002f, 0.03f, 0.6f, 0.02f),
                   .lowPass = 3000},
                  {.waveform = Waveform::Square,
                   .startFrequency = 587.3f,
                   .duration = 0.1f,
                   .envelope = Shape(0.002f, 0.05f, 0.5f, 0.06f),
                   .lowPass = 3000,
                   .delay = 0.07f}},
       .seed = 45,
       .level = 0.6f},
      {.id = MySound::SE_SELECT,
       .layers = {{.waveform = Waveform::Triangle,
                   .startFrequency = 1320,
                   .endFrequency = 1500,
                   .duration = 0.035f,
                   .envelope = Shape(0.002f, 0.02f, 0.5f, 0.03f)}},
       .seed = 46,
       .level = 0.5f},
      // An engine winding up: a filtered saw and a square climbing two octaves under rising hiss.
      {.id = MySound::SE_BOOST,
       .layers = {{.waveform = Waveform::Saw,
                   .startFrequency = 60,
                   .endFrequency = 240,
                   .duration = 1.1f,
                   .envelope = Shape(0.15f, 0.2f, 0.85f, 0.3f),
                   .lowPass = 1500},
                  {.waveform = Waveform::Square,
                   .duty = 0.3f,
                   .startFrequency = 120,
                   .endFrequency = 480,
                   .duration = 1.1f,
                   .envelope = Shape(0.2f, 0.2f, 0.7f, 0.3f),
                   .gain = 0.35f},
                  {.waveform = Waveform::Noise,
                   .startFrequency = 300,
                   .endFrequency = 2000,
                   .duration = 1.1f,
                   .envelope = Shape(0.3f, 0.2f, 0.8f, 0.3f),
                   .lowPass = 2500,
                   .gain = 0.5f}},
       .seed = 47,
       .level = 0.8f},
  };
  return effects;
}

// Puts a row together with its path. The layers are copied, so a caller may change the recipe
// without touching the shared table.
SoundRecipe EffectFor(int id) {
  // A linear search over about twenty rows. PathOf runs only after a match, so an id outside the
  // name table ends in the warning below and never indexes the array.
  for (const EffectRow& row : Effects())
    if (row.id == id) return {.name = PathOf(id), .layers = row.layers, .seed = row.seed, .level = row.level};
  // Music ids arrive here as well, since they have no row in this table. The caller gets a default
  // recipe, with neither the id's path nor any of its layers, and the log line is the only sign of
  // the failure.
  engine::Debug::LogWarning("Sounds: no effect for sound id " + std::to_string(id));
  return SoundRecipe{};
}
}  // namespace

// Relies on the loops and jingles having consecutive ids, from BGM_01 to JINGLE_GAME_OVER. A new
// piece must be placed between those two or this range widened, besides getting its row in
// kPieces. Ids outside the range, NO_SOUND included, give false, so false alone doesn't mean the
// id is an effect.
bool IsMusicSound(int soundId) { return soundId >= MySound::BGM_01 && soundId <= MySound::JINGLE_GAME_OVER; }

// Composes the piece afresh on each call and returns it by value; nothing is cached here, so a
// caller that needs the recipe repeatedly should keep it.
engine::MusicRecipe MusicRecipeOf(int soundId) {
  for (const PieceRow& row : kPieces)
    if (row.id == soundId) return row.compose();
  // Reached for effect ids and for any id without a piece. As with effects, the result is a
  // default recipe instead of an exception.
  engine::Debug::LogWarning("Sounds: no music for sound id " + std::to_string(soundId));
  return MusicRecipe{};
}

// Opens the file-local lookup to other code, with the same warning and default recipe for an id
// that has no effect row.
engine::SoundRecipe EffectRecipeOf(int soundId) { return EffectFor(soundId); }

// The position in the table is the sound id, so a caller can look a path up by id without an
// offset.
std::vector<std::string> SoundClipTable() {
  // Sized to MySound::MAX at once, so each id has its slot before the loop assigns to it.
  std::vector<std::string> table(MySound::MAX);
  // Starts one past NO_SOUND, whose slot stays as constructed because that id has no clip. MAX is
  // the count, not an id, so the loop stops before it.
  for (int id = MySound::NO_SOUND + 1; id < MySound::MAX; ++id) table[id] = PathOf(id);
  return table;
}

// Covers the same ids as SoundClipTable and builds the paths with the same function, so each path
// listed there has a maker registered here.
void RegisterSounds() {
  for (int id = MySound::NO_SOUND + 1; id < MySound::MAX; ++id) {
    // The maker captures the id by value because it can run after this loop has ended, when a
    // reference to the loop variable would dangle. Capturing the id alone also keeps registration
    // cheap: no recipe is composed in this loop itself.
    engine::AudioClip::RegisterMadeWhenNeeded(PathOf(id), [id] {
      // The type of the recipe selects the Render overload, and both calls must yield the same
      // kind of result for the conditional to compile. For BGM_01 the test is true and StageMusic
      // is composed and rendered; for SE_SELECT it is false and the row's single triangle layer is
      // rendered.
      return IsMusicSound(id) ? engine::SoundSynth::Render(MusicRecipeOf(id))
                              : engine::SoundSynth::Render(EffectFor(id));
    });
  }
}

}  // namespace content
