#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// The clip player: named clips (states) with a speed, a time and a wrap mode each, a default clip
// and the playing flag. The world's AnimationSystem advances it once a frame by the scaled frame
// time; as a behaviour it can be switched off, which freezes it.
//
// Play(name) starts a clip from its beginning (from its end at a negative speed) and stops the
// others. A Once clip applies its last values, fires its last events and stops; ClampForever holds
// its last frame and keeps playing; Loop and PingPong go on. Each event fires once every time
// playback passes its time, as a message to this object (every component, enabled or not).
class Animation : public Behaviour {
 public:
  bool IsScript() const override { return false; }
  Animation() = default;
  ~Animation() override;

  // The clip that Play() plays, and that plays when the object is activated if playAutomatically.
  std::shared_ptr<AnimationClip> clip;
  bool playAutomatically = true;
  // For clips whose own mode is Default; Default here means Once.
  WrapMode wrapMode = WrapMode::Default;

  // Adds a clip under a name (replacing a clip of that name). The clip is shared, not copied.
  void AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name);
  // Adds a new clip made of frames firstFrame..lastFrame of another (see AnimationClip::CopyFrames).
  void AddClip(const std::shared_ptr<AnimationClip>& source, const std::string& newName, int firstFrame, int lastFrame);
  // Null when there is no clip of that name.
  std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  // False (logged once) when there is no such clip.
  bool Play();
  bool Play(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  bool IsPlaying() const;
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const { return IsPlaying(); }

  // Speed 1 plays forward in real time, 0 stands still (and still counts as playing), below 0 plays
  // backwards. The speed stays with the clip across Play and Stop.
  void SetSpeed(const std::string& name, float speed);
  float GetSpeed(const std::string& name) const;
  // Playback time in seconds; an event exactly at the new time fires on the next step.
  void SetTime(const std::string& name, float seconds);
  float GetTime(const std::string& name) const;
  // Overrides the clip's own mode for this player; Default gives it back.
  void SetWrapMode(const std::string& name, WrapMode mode);
  WrapMode GetWrapMode(const std::string& name) const;

  // Applies the playing clips' values at their current times, without moving them or firing events.
  void Sample();
  // Moves the playing clips on by seconds x their speed, applies their values and fires the events
  // passed. Called by the AnimationSystem.
  void Advance(float deltaSeconds);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  enum class Channel { Position, Euler, Scale, Active, Float };
  // The curves of one clip that drive one property (or one vector) of one object.
  struct Binding {
    Ref<GameObject> target;
    Channel channel = Channel::Float;
    int axisCurve[3] = {-1, -1, -1};  // vector channels: curve index per axis, -1 when not animated
    int curve = -1;                   // other channels
    std::string property;             // Float channel
    // The Euler angles last written, so that angles beyond 360 and axes not animated survive the
    // round trip through the rotation.
    bool wroteRotation = false;
    Vector3 writtenEuler{0, 0, 0};
    Quaternion writtenRotation = kIdentityRotation;
  };
  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    double time = 0;
    bool playing = false;
    bool fresh = false;        // no step since Play or SetTime: an event at the current time fires
    bool atPlayStart = false;  // set by Play: a negative speed set now starts from the end instead
    uint64_t session = 0;      // changes with Play, Stop, SetTime and removal
    std::vector<Binding> bindings;
    const AnimationClip* boundClip = nullptr;
    uint64_t boundRevision = 0;
    bool bound = false;
  };

  State* FindState(const std::string& name) const;
  // The state of the default clip, added under the clip's name when missing. Null without a clip.
  State* DefaultState();
  // FindState, falling back to the default clip when the name is its name.
  State* StateOrDefault(const std::string& name);
  State* StateOrWarn(const std::string& name, const char* action);
  void Begin(State& s);
  void Halt(State& s);
  WrapMode EffectiveWrap(const State& s) const;
  // True while s is still ours and still playing the session that began before a callback.
  bool Current(const State* s, uint64_t session) const;
  void StepState(State& s, uint64_t session, float deltaSeconds, const std::shared_ptr<bool>& life);
  // Returns false when a callback (an object switched on or off, a component's property setter)
  // stopped, restarted or removed the clip, edited it or destroyed this player.
  bool Apply(State& s, uint64_t session, double clipTime, const std::shared_ptr<bool>& life);
  void Bind(State& s);
  bool SetComponentFloat(GameObject& target, const std::string& property, float value);
  void EnsureRegistered();
  void WarnOnce(const std::string& key, const std::string& text);
  void EndBusy();

  std::vector<std::unique_ptr<State>> states_;
  // States removed while a step is under way; freed when it ends, so no callback leaves one dangling.
  std::vector<std::unique_ptr<State>> retired_;
  int busy_ = 0;
  uint64_t nextSession_ = 0;
  bool registered_ = false;
  std::set<std::string> warned_;
  // Paths of this object's clips found at a bind: missing later, they were destroyed, not mistyped.
  std::set<std::string> boundPaths_;
};

}  // namespace engine
