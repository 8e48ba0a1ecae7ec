/*
 * Renders sound effects and music through one path: both Render overloads describe their sounds as
 * SoundLayers, AddLayer sums each one into a shared float mix, and Normalise scales the finished
 * mix to 16 bits. Scaling has to come last, because the peak is not known until the layers are
 * summed. The music overload parses the voices before mixing, since the longest one fixes the loop
 * length that AddLayer wraps around.
 */
#include "engine/audio/synth/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/synth/LowPassFilter.h"
#include "engine/audio/synth/NoteSequence.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {
constexpr double kRate = AudioClipData::kSampleRate;
// 300 seconds at 44100 Hz come to 13,230,000 samples.
const size_t kMaxSamples = static_cast<size_t>(SoundSynth::kMaxSeconds * kRate);

double FiniteOr(float value, double fallback) { return std::isfinite(value) ? static_cast<double>(value) : fallback; }

// Progress goes from 0 to 1. Halfway from 440 to 880 Hz, the exponential sweep is at about 622 Hz
// and the linear one at 660.
double SweptFrequency(const SoundLayer& layer, double progress) {
  const double start = std::max(FiniteOr(layer.startFrequency, 0.0), 0.0);
  // A NaN end is not below 0, so it reaches FiniteOr and becomes the start, which holds the pitch.
  const double end = layer.endFrequency < 0 ? start : std::max(FiniteOr(layer.endFrequency, start), 0.0);
  if (start == end) return start;
  if (layer.sweep == SoundLayer::Sweep::Exponential && start > 0 && end > 0)
    return start * std::pow(end / start, progress);
  return start + (end - start) * progress;
}
}  // namespace

void SoundSynth::AddLayer(const SoundLayer& layer, uint32_t seed, size_t startSample, std::vector<float>& mix,
                          size_t loopLength, const std::string& context) {
  if (!(layer.duration >= 0) || !std::isfinite(layer.duration)) {
    Debug::LogWarning("audio: a layer of " + context + " has a bad duration; left out");
    return;
  }
  const double gain = FiniteOr(layer.gain, 0.0);
  // Leaving before the mix grows means a layer with no gain adds no length to the sound.
  if (gain == 0) return;
  const double gate = layer.duration;
  // This is above 0 even for a zero gate, because Length adds a minimum release; the division by
  // seconds below relies on that.
  const double seconds = layer.envelope.Length(gate);
  size_t length = static_cast<size_t>(std::ceil(seconds * kRate));
  if (loopLength == 0) {
    if (startSample >= kMaxSamples) return;
    if (startSample + length > kMaxSamples) {
      Debug::LogError("audio: " + context + " is longer than the longest clip allowed; cut short");
      length = kMaxSamples - startSample;
    }
    // The mix only ever grows here, so layers may arrive in any order of start or length.
    if (mix.size() < startSample + length) mix.resize(startSample + length, 0.0f);
  }

  Oscillator oscillator(layer.waveform, layer.duty, seed);
  LowPassFilter filter(FiniteOr(layer.lowPass, 0.0));
  const double vibratoDepth = FiniteOr(layer.vibratoDepth, 0.0);
  const double vibratoRate = FiniteOr(layer.vibratoRate, 0.0);
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Progress covers the hold and the release together, so the pitch is still moving while the
    // note fades.
    double frequency = SweptFrequency(layer, std::min(t / seconds, 1.0));
    // The depth is in semitones: a depth of 1 swings 440 Hz up to about 466 Hz and down to about
    // 415.
    if (vibratoDepth != 0 && vibratoRate > 0)
      frequency *= std::pow(2.0, vibratoDepth * std::sin(2.0 * std::numbers::pi * vibratoRate * t) / 12.0);
    // The filter runs before the envelope, so its lag does not smear the attack or hold up the
    // final fade.
    const float wave = filter.Next(oscillator.Next(frequency));
    const double value = wave * layer.envelope.Level(t, gate) * gain;
    // In a loop of 1000 samples, a note starting at 900 puts its sample 150 at 50.
    const size_t at = loopLength == 0 ? startSample + i : (startSample + i) % loopLength;
    mix[at] += static_cast<float>(value);
  }
}

AudioClipData SoundSynth::Normalise(const std::string& name, const std::vector<float>& mix, float level) {
  AudioClipData clip{name, std::vector<int16_t>(mix.size(), 0)};
  float peak = 0;
  for (float v : mix)
    if (std::isfinite(v)) peak = std::max(peak, std::fabs(v));
  // This also keeps the division by peak below from dividing by 0, and returns an empty clip for
  // an empty mix.
  if (peak == 0) return clip;  // silence stays silence
  const double relative = std::isfinite(level) ? std::clamp(static_cast<double>(level), 0.0, 1.0) : 1.0;
  // Quiet mixes are raised as well as loud ones lowered: with a peak of 0.5 and level 1, the
  // loudest sample becomes about 29163.
  const double scale = kHeadroomPeak * relative * 32767.0 / peak;
  for (size_t i = 0; i < mix.size(); ++i) {
    const double value = std::isfinite(mix[i]) ? mix[i] * scale : 0.0;
    clip.samples[i] = static_cast<int16_t>(std::clamp(std::lround(value), -32767L, 32767L));
  }
  return clip;
}

AudioClipData SoundSynth::Render(const SoundRecipe& recipe) {
  std::vector<float> mix;
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    const SoundLayer& layer = recipe.layers[i];
    const double delay = std::max(FiniteOr(layer.delay, 0.0), 0.0);
    // AddLayer drops a layer that starts at kMaxSamples.
    const size_t start = static_cast<size_t>(std::min(std::lround(delay * kRate), static_cast<long>(kMaxSamples)));
    // Each layer its own noise, all from the recipe's seed.
    AddLayer(layer, recipe.seed + static_cast<uint32_t>(i) * 7919u, start, mix, 0, recipe.name);
  }
  return Normalise(recipe.name, mix, recipe.level);
}

AudioClipData SoundSynth::Render(const MusicRecipe& recipe) {
  double tempo = recipe.tempo;
  // Written as a negation so that a NaN tempo is replaced too.
  if (!(tempo >= kMinTempo && tempo <= kMaxTempo)) {
    Debug::LogWarning("audio: " + recipe.name + " has a tempo out of range; played at 120");
    tempo = 120;
  }
  const double secondsPerBeat = 60.0 / tempo;

  std::vector<std::vector<NoteSequence::Note>> parts;
  double longestBeats = 0;
  for (const MusicVoice& voice : recipe.voices) {
    parts.push_back(NoteSequence::Parse(voice.notes, recipe.name));
    double beats = 0;
    for (const auto& note : parts.back()) beats += note.beats;
    longestBeats = std::max(longestBeats, beats);
  }
  if (longestBeats * secondsPerBeat > kMaxSeconds) {
    Debug::LogError("audio: " + recipe.name + " is longer than the longest clip allowed; cut short");
    // At 120 beats per minute the cut falls at 600 beats.
    longestBeats = kMaxSeconds / secondsPerBeat;
  }
  // Positions are rounded from the absolute beat, so rounding errors do not build up from note to
  // note. At 120 beats per minute, beat 1.5 is sample 33075.
  auto sampleAt = [&](double beat) { return static_cast<size_t>(std::lround(beat * secondsPerBeat * kRate)); };
  const size_t loopLength = recipe.loop ? sampleAt(longestBeats) : 0;
  std::vector<float> mix(loopLength, 0.0f);
  // Returning here matters because AddLayer would take a loopLength of 0 as a piece that does not
  // loop.
  if (recipe.loop && loopLength == 0) return Normalise(recipe.name, mix, recipe.level);

  for (size_t v = 0; v < recipe.voices.size(); ++v) {
    const MusicVoice& voice = recipe.voices[v];
    const auto& notes = parts[v];
    double partBeats = 0;
    for (const auto& note : notes) partBeats += note.beats;
    // A repeating voice with no notes would never move beat forward, and the loop below would not
    // end.
    if (partBeats <= 0) continue;
    const double articulation = std::clamp(FiniteOr(voice.articulation, 0.9), 0.01, 2.0);

    SoundLayer layer;
    layer.waveform = voice.waveform;
    layer.duty = voice.duty;
    layer.envelope = voice.envelope;
    layer.gain = voice.gain;
    layer.vibratoDepth = voice.vibratoDepth;
    layer.vibratoRate = voice.vibratoRate;
    layer.lowPass = voice.lowPass;

    double beat = 0;
    uint32_t index = 0;
    // A repeating voice goes round until the longest part ends; the others play once.
    for (bool first = true; first || voice.repeat; first = false) {
      for (const auto& note : notes) {
        if (beat >= longestBeats) break;
        // The last note is trimmed to the piece: a 2-beat note reached at beat 7 of 8 lasts 1
        // beat.
        const double beats = std::min(note.beats, longestBeats - beat);
        if (note.frequency > 0) {
          layer.startFrequency = static_cast<float>(note.frequency);
          layer.endFrequency = -1.0f;
          // At 120 beats per minute and articulation 0.9, one beat is held for 0.45 seconds. Above
          // 1 the note overlaps the next one.
          layer.duration = static_cast<float>(beats * secondsPerBeat * articulation);
          // The index counts rests too and runs on through repeats, so successive noise notes in a
          // voice get different seeds.
          const uint32_t seed = recipe.seed + static_cast<uint32_t>(v) * 104729u + index;
          AddLayer(layer, seed, sampleAt(beat), mix, loopLength, recipe.name);
        }
        beat += beats;
        ++index;
      }
      if (beat >= longestBeats) break;
    }
  }
  return Normalise(recipe.name, mix, recipe.level);
}

}  // namespace engine
