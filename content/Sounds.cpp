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

std::string PathOf(int soundId) { return std::string("Sound/") + kSoundNames[soundId]; }

// ---- building blocks ----------------------------------------------------------------------

Envelope Shape(float attack, float decay, float sustain, float release) {
  Envelope e;
  e.attack = attack;
  e.decay = decay;
  e.sustain = sustain;
  e.release = release;
  return e;
}

// Struck: an instant attack that dies away over `decay`.
Envelope Struck(float decay, float release = 0.02f) { return Shape(0.002f, decay, 0.0f, release); }

SoundLayer Tone(Waveform wave, float from, float to, float seconds, Envelope envelope, float gain = 1.0f,
                float delay = 0.0f) {
  SoundLayer layer;
  layer.waveform = wave;
  layer.startFrequency = from;
  layer.endFrequency = to;
  layer.duration = seconds;
  layer.envelope = envelope;
  layer.gain = gain;
  layer.delay = delay;
  return layer;
}

SoundLayer Filtered(SoundLayer layer, float cutoff) {
  layer.lowPass = cutoff;
  return layer;
}

SoundLayer WithDuty(SoundLayer layer, float duty) {
  layer.duty = duty;
  return layer;
}

SoundLayer WithVibrato(SoundLayer layer, float semitones, float rate) {
  layer.vibratoDepth = semitones;
  layer.vibratoRate = rate;
  return layer;
}

SoundRecipe Effect(int soundId, std::initializer_list<SoundLayer> layers, float level, uint32_t seed) {
  SoundRecipe recipe;
  recipe.name = PathOf(soundId);
  recipe.layers = layers;
  recipe.level = level;
  recipe.seed = seed;
  return recipe;
}

MusicVoice Voice(std::string notes, Waveform wave, Envelope envelope, float gain, float articulation = 0.9f) {
  MusicVoice voice;
  voice.notes = std::move(notes);
  voice.waveform = wave;
  voice.envelope = envelope;
  voice.gain = gain;
  voice.articulation = articulation;
  return voice;
}

MusicVoice Repeating(MusicVoice voice) {
  voice.repeat = true;
  return voice;
}

MusicVoice Shaped(MusicVoice voice, float duty, float lowPass) {
  voice.duty = duty;
  voice.lowPass = lowPass;
  return voice;
}

MusicVoice Singing(MusicVoice voice, float semitones, float rate) {
  voice.vibratoDepth = semitones;
  voice.vibratoRate = rate;
  return voice;
}

// The same note an octave up ("A2" -> "A3"); notes are written letter, accidental, octave digit.
std::string OctaveUp(const std::string& note) {
  std::string up = note;
  if (!up.empty() && up.back() >= '0' && up.back() < '8') ++up.back();
  return up;
}

// Eight quavers a bar on each chord's root; an 'h' in the bar's rhythm lifts that quaver an octave.
std::string QuaverBass(std::initializer_list<const char*> roots, const char (&rhythm)[9]) {
  std::string out;
  for (const char* root : roots) {
    const std::string low = root;
    const std::string high = OctaveUp(low);
    for (int i = 0; i < 8; ++i) out += (rhythm[i] == 'h' ? high : low) + ":0.5 ";
    out += "| ";
  }
  return out;
}

// Sixteen semiquavers a bar over each chord's three notes, up and back down.
std::string Arpeggio(std::initializer_list<std::array<const char*, 3>> chords) {
  static constexpr int kOrder[16] = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 2, 1, 2};
  std::string out;
  for (const auto& chord : chords) {
    for (int step : kOrder) out += std::string(chord[step]) + ":0.25 ";
    out += "| ";
  }
  return out;
}

std::string Times(const std::string& bar, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += bar + " | ";
  return out;
}

// A kick is a low sine struck hard, a snare a burst of mid noise, a hat a tick of high noise.
// Their notes are held only about as long as they ring, which keeps the synthesis quick.
MusicVoice Kick(std::string notes, float gain) {
  return Voice(std::move(notes), Waveform::Sine, Struck(0.16f), gain, 0.45f);
}
MusicVoice Snare(std::string notes, float gain) {
  return Shaped(Voice(std::move(notes), Waveform::Noise, Struck(0.12f, 0.03f), gain, 0.35f), 0.5f, 7000.0f);
}
MusicVoice Hat(std::string notes, float gain) {
  return Voice(std::move(notes), Waveform::Noise, Struck(0.03f, 0.01f), gain, 0.3f);
}

MusicRecipe Piece(int soundId, float tempo, std::vector<MusicVoice> voices, bool loop, float level) {
  MusicRecipe recipe;
  recipe.name = PathOf(soundId);
  recipe.tempo = tempo;
  recipe.voices = std::move(voices);
  recipe.loop = loop;
  recipe.level = level;
  recipe.seed = static_cast<uint32_t>(1000 + soundId);
  return recipe;
}

// ---- music ----------------------------------------------------------------------------------

// Stage: A minor at 150, sixteen bars (25.6 s), a square lead over a pumping bass and a driving beat.
// The loops' leads carry no vibrato: it would double the time they take to make.
MusicRecipe StageMusic() {
  const std::string melody =
      "A4:0.5 C5:0.5 E5 D5:0.5 C5:0.5 B4:0.5 C5:0.5 | A4:1.5 F4:0.5 A4:0.5 C5:0.5 F5 | "
      "E5:0.5 D5:0.5 C5:0.5 E5:0.5 G5:1.5 E5:0.5 | D5:2 B4:0.5 G4:0.5 B4:0.5 D5:0.5 | "
      "A4:0.5 C5:0.5 E5 A5 G5:0.5 E5:0.5 | F5 E5:0.5 D5:0.5 C5 A4 | "
      "B4:0.5 C5:0.5 D5 G5 F5:0.5 D5:0.5 | E5 G#4 B4 E5:0.5 R:0.5 | "
      "C5 F5 A5:1.5 G5:0.5 | G5:1.5 F5:0.5 D5 B4 | "
      "E5:0.5 G5:0.5 B5 A5:0.5 G5:0.5 E5 | A5:2 E5 C5 | "
      "D5:0.5 F5:0.5 A5 G5:0.5 F5:0.5 E5:0.5 D5:0.5 | B4:0.5 D5:0.5 G5 F5 D5 | "
      "E5:1.5 D5:0.5 C5 B4 | E5:1.5 B4:0.5 G#4 E4";
  const std::string bass = QuaverBass(
      {"A2", "F2", "C3", "G2", "A2", "F2", "G2", "E2", "F2", "G2", "E2", "A2", "D2", "G2", "E2", "E2"}, "lhlhlhlh");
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
  return Piece(
      MySound::BGM_01, 150.0f,
      {
          Shaped(Voice(melody, Waveform::Square, Shape(0.005f, 0.08f, 0.7f, 0.06f), 0.45f, 0.85f), 0.25f, 6000.0f),
          Shaped(Voice(arpeggio, Waveform::Square, Struck(0.07f, 0.03f), 0.14f, 0.6f), 0.125f, 4000.0f),
          Shaped(Voice(bass, Waveform::Saw, Shape(0.004f, 0.1f, 0.6f, 0.03f), 0.5f, 0.8f), 0.5f, 900.0f),
          Repeating(Kick("A1 A1 A1 A1", 0.9f)),
          Repeating(Snare("R C7 R C7 | R C7 R C7:0.5 C7:0.25 C7:0.25", 0.32f)),
          Repeating(Hat("R:0.5 B8:0.5 R:0.5 B8:0.5 R:0.5 B8:0.5 R:0.5 B8:0.5", 0.1f)),
      },
      true, 0.7f);
}

// Boss: D minor at 172, sixteen bars (22.3 s), a biting saw lead, a relentless bass, semiquaver hats.
MusicRecipe BossMusic() {
  const std::string melody =
      "D5:0.5 R:0.5 D5:0.5 F5:0.5 E5:0.5 D5:0.5 C#5 | D5:0.5 E5:0.5 F5:0.5 G5:0.5 A5:1.5 G#5:0.5 | "
      "A5:0.5 G5:0.5 F5 D5:0.5 F5:0.5 Bb5 | A5:2 G5:0.5 F5:0.5 E5:0.5 C#5:0.5 | "
      "D5:0.5 R:0.5 D5:0.5 F5:0.5 A5:0.5 D6:0.5 C#6 | Bb5 A5:0.5 G5:0.5 D5 G5 | "
      "F5:0.5 G5:0.5 F5:0.5 D5:0.5 Bb4 D5 | C#5 E5 A5:1.5 R:0.5 | "
      "G5:0.5 Bb5:0.5 D6 C6:0.5 Bb5:0.5 A5 | A5:0.5 C#6:0.5 E6 D6:0.5 C#6:0.5 A5 | "
      "D6:1.5 A5:0.5 F5 D5 | F5:0.5 Bb5:0.5 D6 C6 Bb5 | "
      "G5 Bb5 D5 G5 | G5:0.5 F5:0.5 Eb5 Bb4 Eb5 | "
      "E5 C#5 E5:0.5 G5:0.5 Bb5 | A5:2 G#5:0.5 A5:0.5 C#5:0.5 E5:0.5";
  const std::string bass = QuaverBass(
      {"D2", "D2", "Bb1", "A1", "D2", "G1", "Bb1", "A1", "G1", "A1", "D2", "Bb1", "G1", "Eb2", "A1", "A1"}, "lllhllhl");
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
  return Piece(MySound::BGM_02, 172.0f,
               {
                   Shaped(Voice(melody, Waveform::Saw, Shape(0.004f, 0.1f, 0.6f, 0.05f), 0.4f, 0.85f), 0.5f, 3500.0f),
                   Shaped(Voice(pulse, Waveform::Square, Struck(0.05f, 0.02f), 0.13f, 0.6f), 0.5f, 2500.0f),
                   Shaped(Voice(bass, Waveform::Square, Shape(0.003f, 0.08f, 0.5f, 0.03f), 0.5f, 0.75f), 0.3f, 700.0f),
                   Repeating(Kick("A1:0.5 A1:0.5 R A1:0.5 A1:0.5 R", 0.9f)),
                   Repeating(Snare("R C7 R C7 | R C7 R C7:0.25 C7:0.25 C7:0.25 C7:0.25", 0.3f)),
                   Repeating(Hat(Times("B8:0.25", 16), 0.07f)),
               },
               true, 0.7f);
}

// Start: a rising fanfare in C, about 2.6 s.
MusicRecipe StartJingle() {
  return Piece(MySound::JINGLE_START, 150.0f,
               {
                   Shaped(Voice("G4:0.5 C5:0.5 E5:0.5 G5:0.5 E5:0.5 G5:0.5 C6:3", Waveform::Square,
                                Shape(0.005f, 0.3f, 0.6f, 0.4f), 0.5f),
                          0.25f, 6000.0f),
                   Shaped(Voice("E4:0.5 G4:0.5 C5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:3", Waveform::Square,
                                Shape(0.005f, 0.3f, 0.5f, 0.4f), 0.25f),
                          0.5f, 3000.0f),
                   Shaped(Voice("C3 C3 G2 C3:3", Waveform::Saw, Shape(0.004f, 0.2f, 0.6f, 0.3f), 0.45f), 0.5f, 900.0f),
                   Kick("A1 A1 A1 A1:3", 0.8f),
                   Snare("R:2 C7:0.25 C7:0.25 C7:0.25 C7:0.25 C7:3", 0.3f),
               },
               false, 0.8f);
}

// Clear: a triumphant climb to the octave in C, about 3.3 s, with a crash on the last note.
MusicRecipe ClearJingle() {
  return Piece(
      MySound::JINGLE_CLEAR, 140.0f,
      {
          Singing(Shaped(Voice("C5:0.5 D5:0.5 E5:0.5 F5:0.5 G5 A5:0.5 B5:0.5 C6:3", Waveform::Square,
                               Shape(0.005f, 0.3f, 0.65f, 0.5f), 0.5f),
                         0.25f, 6000.0f),
                  0.15f, 5.0f),
          Shaped(Voice("E4 A4 C5:0.5 B4:0.5 D5 E5:3", Waveform::Square, Shape(0.005f, 0.3f, 0.5f, 0.5f), 0.25f), 0.5f,
                 3000.0f),
          Shaped(Voice("C3 F2 E2:0.5 G2:0.5 G2 C3:3", Waveform::Saw, Shape(0.004f, 0.2f, 0.6f, 0.4f), 0.45f), 0.5f,
                 900.0f),
          Kick("A1 A1 A1 A1 A1:3", 0.8f),
          Snare("R:3 C7:0.25 C7:0.25 C7:0.25 C7:0.25 R:3", 0.3f),
          Voice("R:4 F8:3", Waveform::Noise, Struck(1.1f, 0.2f), 0.22f, 1.0f),
      },
      false, 0.8f);
}

// Game over: a slow fall in A minor that comes to rest, about 3.5 s.
MusicRecipe GameOverJingle() {
  return Piece(
      MySound::JINGLE_GAME_OVER, 100.0f,
      {
          Singing(Voice("E5:0.5 C5:0.5 A4:0.5 F4 E4:0.5 D#4:0.5 E4:1.5", Waveform::Triangle,
                        Shape(0.01f, 0.2f, 0.7f, 0.5f), 0.6f),
                  0.3f, 5.0f),
          Shaped(Voice("C4:1.5 A3 B3 G#3:1.5", Waveform::Square, Shape(0.01f, 0.3f, 0.5f, 0.5f), 0.22f), 0.5f, 2000.0f),
          Shaped(Voice("A2:1.5 F2:1.5 E2:2", Waveform::Saw, Shape(0.01f, 0.3f, 0.6f, 0.5f), 0.45f), 0.5f, 700.0f),
      },
      false, 0.8f);
}

// ---- effects --------------------------------------------------------------------------------

SoundRecipe EffectFor(int id) {
  switch (id) {
    // Explosions: a noise burst falling in pitch over a low thump; the bigger, the longer and deeper.
    case MySound::SE_EXPLOSION_ZAKO:
      return Effect(id,
                    {Filtered(Tone(Waveform::Noise, 4000, 500, 0.28f, Struck(0.28f, 0.05f)), 5000),
                     Tone(Waveform::Sine, 140, 40, 0.22f, Struck(0.22f, 0.04f), 0.9f)},
                    0.85f, 11);
    case MySound::SE_EXPLOSION_BOSS:
      return Effect(id,
                    {Filtered(Tone(Waveform::Noise, 2500, 120, 1.6f, Struck(1.6f, 0.3f)), 2500),
                     Tone(Waveform::Sine, 90, 28, 1.3f, Struck(1.3f, 0.3f), 1.0f),
                     Filtered(Tone(Waveform::Noise, 1800, 150, 1.2f, Struck(1.2f, 0.3f), 0.8f, 0.35f), 1800),
                     Filtered(Tone(Waveform::Noise, 1200, 90, 1.0f, Struck(1.0f, 0.4f), 0.7f, 0.8f), 1200),
                     Tone(Waveform::Sine, 70, 25, 0.9f, Struck(0.9f, 0.3f), 0.8f, 0.8f)},
                    1.0f, 12);
    case MySound::SE_EXPLOSION_BOSS_CHILD:
      return Effect(id,
                    {Filtered(Tone(Waveform::Noise, 3000, 250, 0.42f, Struck(0.42f, 0.06f)), 3500),
                     Tone(Waveform::Sine, 110, 35, 0.38f, Struck(0.38f, 0.06f), 0.9f),
                     Filtered(Tone(Waveform::Noise, 2000, 300, 0.2f, Struck(0.2f, 0.04f), 0.5f, 0.12f), 2500)},
                    0.9f, 13);
    case MySound::SE_EXPLOSION_BOSS_JIKI:
      // The player hit: raw, unfiltered and buzzing, so it cuts through everything.
      return Effect(id,
                    {WithDuty(Tone(Waveform::Square, 95, 40, 0.35f, Struck(0.35f, 0.04f), 0.8f), 0.1f),
                     Tone(Waveform::Noise, 6000, 700, 0.3f, Struck(0.3f, 0.04f), 0.9f),
                     Tone(Waveform::Saw, 320, 60, 0.25f, Struck(0.25f, 0.03f), 0.6f)},
                    1.0f, 14);
    // Hits: short ticks and thuds.
    case MySound::SE_HIT_VALCAN:
      return Effect(id,
                    {WithDuty(Tone(Waveform::Square, 1400, 350, 0.035f, Struck(0.035f, 0.01f), 0.7f), 0.25f),
                     Tone(Waveform::Noise, 7000, -1, 0.02f, Struck(0.02f, 0.01f), 0.5f)},
                    0.6f, 21);
    case MySound::SE_HIT_LASER:
      return Effect(id,
                    {Tone(Waveform::Noise, 7902, -1, 0.05f, Struck(0.05f, 0.01f), 0.6f),
                     Tone(Waveform::Sine, 2200, 900, 0.05f, Struck(0.05f, 0.01f), 0.7f)},
                    0.6f, 22);
    case MySound::SE_HIT_LAUNCHAR:
      return Effect(id,
                    {Tone(Waveform::Sine, 200, 55, 0.1f, Struck(0.1f, 0.02f)),
                     Filtered(Tone(Waveform::Noise, 1500, 400, 0.07f, Struck(0.07f, 0.02f), 0.6f), 1800)},
                    0.7f, 23);
    // Shots: the guns fire all the time, so these are short and sit lower.
    case MySound::SE_SHOT_VULCAN_MIN:
      return Effect(id, {WithDuty(Tone(Waveform::Square, 1800, 600, 0.055f, Shape(0.001f, 0.04f, 0.3f, 0.02f)), 0.25f)},
                    0.45f, 31);
    case MySound::SE_SHOT_VULCAN_MAX:
      return Effect(id,
                    {WithDuty(Tone(Waveform::Square, 2400, 700, 0.07f, Shape(0.001f, 0.05f, 0.3f, 0.02f)), 0.25f),
                     Filtered(Tone(Waveform::Saw, 1200, 380, 0.07f, Shape(0.001f, 0.05f, 0.3f, 0.02f), 0.6f), 5000)},
                    0.5f, 32);
    case MySound::SE_SHOT_LASER_MIN:
      return Effect(
          id,
          {WithVibrato(Filtered(Tone(Waveform::Saw, 3200, 800, 0.22f, Shape(0.002f, 0.1f, 0.5f, 0.05f)), 6000), 0.5f,
                       30.0f),
           Tone(Waveform::Sine, 1600, 400, 0.2f, Struck(0.2f, 0.05f), 0.5f)},
          0.5f, 33);
    case MySound::SE_SHOT_LASER_MAX:
      return Effect(
          id,
          {WithVibrato(WithDuty(Tone(Waveform::Square, 220, 1800, 0.45f, Shape(0.01f, 0.1f, 0.7f, 0.1f), 0.6f), 0.5f),
                       0.4f, 24.0f),
           Filtered(Tone(Waveform::Saw, 1800, 300, 0.5f, Shape(0.005f, 0.2f, 0.5f, 0.1f), 0.7f), 4500),
           Filtered(Tone(Waveform::Noise, 5000, 1500, 0.4f, Struck(0.4f, 0.1f), 0.25f), 6000)},
          0.7f, 34);
    // Launchers: whooshes of swept noise over a low push.
    case MySound::SE_SHOT_LAUNCHAR_MIN:
      return Effect(id,
                    {Filtered(Tone(Waveform::Noise, 800, 4000, 0.28f, Shape(0.06f, 0.22f, 0.0f, 0.04f)), 3000),
                     Tone(Waveform::Sine, 160, 80, 0.2f, Struck(0.2f, 0.04f), 0.6f)},
                    0.55f, 35);
    case MySound::SE_SHOT_LAUNCHAR_MAX:
      return Effect(id,
                    {Filtered(Tone(Waveform::Noise, 600, 6000, 0.42f, Shape(0.08f, 0.34f, 0.0f, 0.05f)), 4000),
                     Tone(Waveform::Triangle, 220, 90, 0.3f, Struck(0.3f, 0.05f), 0.6f)},
                    0.65f, 36);
    // Menus and pick-ups: clean tones.
    case MySound::SE_POWER_UP:
      return Effect(
          id,
          {WithDuty(Tone(Waveform::Square, 523.25f, -1, 0.06f, Struck(0.07f, 0.02f)), 0.25f),
           WithDuty(Tone(Waveform::Square, 659.26f, -1, 0.06f, Struck(0.07f, 0.02f), 1.0f, 0.06f), 0.25f),
           WithDuty(Tone(Waveform::Square, 783.99f, -1, 0.06f, Struck(0.07f, 0.02f), 1.0f, 0.12f), 0.25f),
           WithDuty(Tone(Waveform::Square, 1046.5f, -1, 0.06f, Struck(0.07f, 0.02f), 1.0f, 0.18f), 0.25f),
           WithDuty(Tone(Waveform::Square, 1318.5f, -1, 0.16f, Shape(0.002f, 0.1f, 0.4f, 0.08f), 1.0f, 0.24f), 0.25f)},
          0.7f, 41);
    case MySound::SE_CHANGE:
      return Effect(id,
                    {Filtered(Tone(Waveform::Noise, 500, 5000, 0.26f, Shape(0.08f, 0.18f, 0.0f, 0.05f)), 4500),
                     Tone(Waveform::Sine, 300, 900, 0.24f, Shape(0.05f, 0.19f, 0.0f, 0.04f), 0.5f)},
                    0.6f, 42);
    case MySound::SE_UNION: {
      // A rising chord with a clangy, not-quite-harmonic partial: metal locking together.
      const Envelope swell = Shape(0.03f, 0.3f, 0.6f, 0.25f);
      return Effect(id,
                    {Filtered(Tone(Waveform::Saw, 262, 523, 0.7f, swell, 0.6f), 5000),
                     WithDuty(Tone(Waveform::Square, 392, 784, 0.7f, swell, 0.45f), 0.3f),
                     Tone(Waveform::Triangle, 659, 1319, 0.7f, swell, 0.6f),
                     WithVibrato(Tone(Waveform::Sine, 930, 1860, 0.7f, swell, 0.4f), 0.3f, 9.0f),
                     Tone(Waveform::Sine, 2637, 2637, 0.35f, Struck(0.35f, 0.1f), 0.3f, 0.6f)},
                    0.8f, 43);
    }
    case MySound::SE_DECIDE:
      return Effect(
          id,
          {Filtered(Tone(Waveform::Square, 880, -1, 0.06f, Shape(0.002f, 0.03f, 0.6f, 0.02f)), 4000),
           Filtered(Tone(Waveform::Square, 1318.5f, -1, 0.1f, Shape(0.002f, 0.05f, 0.5f, 0.06f), 1.0f, 0.07f), 4000)},
          0.6f, 44);
    case MySound::SE_CANCEL:
      return Effect(
          id,
          {Filtered(Tone(Waveform::Square, 880, -1, 0.06f, Shape(0.002f, 0.03f, 0.6f, 0.02f)), 3000),
           Filtered(Tone(Waveform::Square, 587.3f, -1, 0.1f, Shape(0.002f, 0.05f, 0.5f, 0.06f), 1.0f, 0.07f), 3000)},
          0.6f, 45);
    case MySound::SE_SELECT:
      return Effect(id, {Tone(Waveform::Triangle, 1320, 1500, 0.035f, Shape(0.002f, 0.02f, 0.5f, 0.03f))}, 0.5f, 46);
    case MySound::SE_BOOST:
      // An engine winding up: a filtered saw and a square climbing two octaves under rising hiss.
      return Effect(id,
                    {Filtered(Tone(Waveform::Saw, 60, 240, 1.1f, Shape(0.15f, 0.2f, 0.85f, 0.3f)), 1500),
                     WithDuty(Tone(Waveform::Square, 120, 480, 1.1f, Shape(0.2f, 0.2f, 0.7f, 0.3f), 0.35f), 0.3f),
                     Filtered(Tone(Waveform::Noise, 300, 2000, 1.1f, Shape(0.3f, 0.2f, 0.8f, 0.3f), 0.5f), 2500)},
                    0.8f, 47);
    default:
      break;
  }
  engine::Debug::LogWarning("Sounds: no effect for sound id " + std::to_string(id));
  return SoundRecipe{};
}
}  // namespace

bool IsMusicSound(int soundId) { return soundId >= MySound::BGM_01 && soundId <= MySound::JINGLE_GAME_OVER; }

engine::MusicRecipe MusicRecipeOf(int soundId) {
  switch (soundId) {
    case MySound::BGM_01:
      return StageMusic();
    case MySound::BGM_02:
      return BossMusic();
    case MySound::JINGLE_START:
      return StartJingle();
    case MySound::JINGLE_CLEAR:
      return ClearJingle();
    case MySound::JINGLE_GAME_OVER:
      return GameOverJingle();
    default:
      break;
  }
  engine::Debug::LogWarning("Sounds: no music for sound id " + std::to_string(soundId));
  return MusicRecipe{};
}

engine::SoundRecipe EffectRecipeOf(int soundId) { return EffectFor(soundId); }

std::vector<std::string> SoundClipTable() {
  std::vector<std::string> table(MySound::MAX);
  for (int id = MySound::NO_SOUND + 1; id < MySound::MAX; ++id) table[id] = PathOf(id);
  return table;
}

void RegisterSounds() {
  for (int id = MySound::NO_SOUND + 1; id < MySound::MAX; ++id) {
    engine::AudioClip::Register(PathOf(id), [id] {
      return IsMusicSound(id) ? engine::SoundSynth::Render(MusicRecipeOf(id))
                              : engine::SoundSynth::Render(EffectFor(id));
    });
  }
}

}  // namespace content
