#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Value.h"

namespace engine {

// What playback does at the ends of a clip. Default defers: a clip's Default takes the player's
// mode, and a player's Default means Once.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// Keyframe curves and events over a length of time. Clips are shared (loaded by path, or owned by a
// player); copy one before changing it for a single user.
//
// A curve targets a path of child names from the player's object ("" = the object itself) and a
// property: "localPosition.x/y/z", "localEulerAngles.x/y/z" (degrees, interpolated as numbers),
// "localScale.x/y/z", "active" (on at 0.5 and above) or a float property of a component on the
// target (see AnimatedProperties).
class AnimationClip {
 public:
  struct Curve {
    std::string path;
    std::string property;
    AnimationCurve curve;
  };

  // Model clips come at 30 frames a second, so frame numbers in game code (frame ranges of
  // AddClip, event times of frame / 30 s) read the same as in the modelling tool.
  static constexpr float kModelFrameRate = 30.0f;

  explicit AnimationClip(std::string name = {}, float length = 0.0f, float frameRate = kModelFrameRate);

  std::string name;
  WrapMode wrapMode = WrapMode::Default;

  float length() const { return length_; }
  void setLength(float seconds);
  float frameRate() const { return frameRate_; }
  void setFrameRate(float framesPerSecond);

  // Replaces the curve of the same path and property. The clip grows to cover the curve's last key.
  void SetCurve(const std::string& path, const std::string& property, AnimationCurve curve);
  void ClearCurves();
  const std::vector<Curve>& curves() const { return curves_; }

  // Events are kept in time order; one at the time of another goes after it.
  void AddEvent(const AnimationEvent& event);
  void AddEvent(float time, const std::string& functionName, const Value& parameter = {});
  void ClearEvents();
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Changes with every edit, so that players know to look at the clip again.
  uint64_t revision() const { return revision_; }

  // A copy with events of its own.
  std::shared_ptr<AnimationClip> Copy() const;
  // A new clip of frames firstFrame..lastFrame (at this clip's frame rate): curves cut to that range
  // and events in it kept, all shifted to start at 0.
  std::shared_ptr<AnimationClip> CopyFrames(const std::string& newName, int firstFrame, int lastFrame) const;

 private:
  float length_ = 0.0f;
  float frameRate_ = kModelFrameRate;
  std::vector<Curve> curves_;
  std::vector<AnimationEvent> events_;
  uint64_t revision_ = 0;
};

}  // namespace engine
