/*
 * Plays animation clips on an object and its children. Each added clip has a State with its own
 * time, speed and wrap mode; Advance moves the playing ones, Apply writes their curve values
 * through bindings that Bind resolved, and StepState then sends the events passed. Events and
 * property setters can run code that replays, removes or destroys things in mid-step. So every
 * start, stop or jump gives the state a new session number, and the step goes on only while its
 * session and the component's life token still hold.
 */
#include "engine/anim/Animation.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipTimeline.h"
#include "engine/core/AnimatedProperties.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// More laps than this in one step is a runaway speed or a clip of almost no length; the earlier
// laps are skipped rather than stalling the frame.
constexpr long long kMaxLapsPerStep = 1000;

// Splits a name such as "localPosition.y" into channel 0 and axis 1. Exactly one letter from x to
// z may follow the prefix, so "localScale.xy" is refused. On false both outputs are left
// untouched, and Bind relies on that to tell vector properties from the others.
bool ParseTransformProperty(const std::string& property, int& channel, int& axis) {
  static const char* const kPrefixes[] = {"localPosition.", "localEulerAngles.", "localScale."};
  for (int c = 0; c < 3; ++c) {
    const std::string prefix = kPrefixes[c];
    if (property.size() != prefix.size() + 1 || property.compare(0, prefix.size(), prefix) != 0) continue;
    const char a = property.back();
    if (a < 'x' || a > 'z') return false;
    channel = c;
    axis = a - 'x';
    return true;
  }
  return false;
}

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g s", s);
  return buf;
}
}  // namespace

Animation::~Animation() = default;

// ---- clips ----

Animation::State* Animation::FindState(const std::string& name) const {
  for (auto& s : states_)
    if (s->name == name) return s.get();
  return nullptr;
}

// Finds the state of the default clip, or makes it on first need. Null only when no default clip
// is set.
Animation::State* Animation::DefaultState() {
  if (!clip) return nullptr;
  for (auto& s : states_)
    if (s->clip == clip) return s.get();
  // The clip itself is looked for first, so a default clip added under another name plays under
  // that name. Failing that, a state that bears the clip's name is used even if it holds a
  // different clip.
  if (State* s = FindState(clip->name)) return s;
  AddClip(clip, clip->name);
  return FindState(clip->name);
}

// Lets the default clip be used by name before it has a state. Other unknown names give null.
Animation::State* Animation::StateOrDefault(const std::string& name) {
  if (State* s = FindState(name)) return s;
  if (clip && clip->name == name) return DefaultState();
  return nullptr;
}

Animation::State* Animation::StateOrWarn(const std::string& name, const char* action) {
  State* s = StateOrDefault(name);
  if (!s)
    WarnOnce(std::string("no clip:") + name,
             "Animation on \"" + gameObject().name + "\": " + action + ": no clip named \"" + name + "\"");
  return s;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name) {
  if (!newClip) {
    Debug::LogWarning("Animation on \"" + gameObject().name + "\": AddClip(\"" + name + "\") without a clip; ignored");
    return;
  }
  // A name already taken keeps its state, along with its speed and wrap mode, and only the clip is
  // swapped. The swap stops it, so it must be played again.
  if (State* s = FindState(name)) {
    Halt(*s);
    s->clip = std::move(newClip);
    s->bound = false;
    return;
  }
  auto s = std::make_unique<State>();
  s->name = name;
  s->clip = std::move(newClip);
  states_.push_back(std::move(s));
}

void Animation::AddClip(const std::shared_ptr<AnimationClip>& source, const std::string& newName, int firstFrame,
                        int lastFrame) {
  if (!source) {
    Debug::LogWarning("Animation on \"" + gameObject().name + "\": AddClip(\"" + newName +
                      "\") from frames of no clip; ignored");
    return;
  }
  AddClip(source->CopyFrames(newName, firstFrame, lastFrame), newName);
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
  if (State* s = FindState(name)) return s->clip;
  if (clip && clip->name == name) return clip;
  return nullptr;
}

void Animation::RemoveClip(const std::string& name) {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i]->name != name) continue;
    Halt(*states_[i]);
    // A step further up the call stack may still hold a reference to this state, so it is kept
    // until EndBusy sees the last step finish.
    if (busy_ > 0) retired_.push_back(std::move(states_[i]));
    states_.erase(states_.begin() + static_cast<long>(i));
    return;
  }
}

// ---- playing ----

void Animation::Begin(State& s) {
  s.playing = true;
  // Backward play starts at the end: at speed -1 a 2 second clip begins at 2.
  s.time = s.speed < 0 ? s.clip->length() : 0.0;
  s.fresh = true;
  s.atPlayStart = true;
  // The new number makes a step already under way for this state give up, even though the state is
  // playing again.
  s.session = ++nextSession_;
  s.bound = false;  // paths are looked up again: children may have come or gone since
}

// Stops and rewinds the state but writes nothing to the objects, which keep the pose last applied.
void Animation::Halt(State& s) {
  s.playing = false;
  s.time = 0;
  s.fresh = false;
  s.atPlayStart = false;
  s.session = ++nextSession_;
}

bool Animation::Play() {
  State* s = DefaultState();
  if (!s) {
    WarnOnce("no default clip", "Animation on \"" + gameObject().name + "\": Play() without a default clip");
    return false;
  }
  return Play(s->name);
}

bool Animation::Play(const std::string& name) {
  State* s = StateOrWarn(name, "Play");
  if (!s) return false;
  // One clip plays at a time: starting one halts the others, and playing a clip that is already
  // running restarts it.
  for (auto& other : states_)
    if (other.get() != s && other->playing) Halt(*other);
  Begin(*s);
  return true;
}

void Animation::Stop() {
  for (auto& s : states_)
    if (s->playing) Halt(*s);
}

void Animation::Stop(const std::string& name) {
  if (State* s = StateOrWarn(name, "Stop")) Halt(*s);
}

bool Animation::IsPlaying() const {
  for (auto& s : states_)
    if (s->playing) return true;
  return false;
}

bool Animation::IsPlaying(const std::string& name) const {
  const State* s = FindState(name);
  return s && s->playing;
}

void Animation::SetSpeed(const std::string& name, float speed) {
  State* s = StateOrWarn(name, "SetSpeed");
  if (!s) return;
  if (!std::isfinite(speed)) {
    WarnOnce("speed:" + name,
             "Animation on \"" + gameObject().name + "\": speed of \"" + name + "\" is not a number; unchanged");
    return;
  }
  const double length = s->clip->length();
  // Until the first step after Play, a change of direction also moves the starting point. With a 2
  // second clip, Play puts the time at 0, SetSpeed to -1 moves it to 2, and back to 1 returns it
  // to 0. Later changes turn round from where the clip is.
  if (s->atPlayStart) {
    if (speed < 0 && s->time == 0) s->time = length;
    if (speed >= 0 && s->time == length) s->time = 0;
  }
  s->speed = speed;
}

float Animation::GetSpeed(const std::string& name) const {
  // A default clip that has no state yet answers 1, an unknown name 0; being const, this cannot
  // add the state.
  if (const State* s = FindState(name)) return s->speed;
  return clip && clip->name == name ? 1.0f : 0.0f;
}

void Animation::SetTime(const std::string& name, float seconds) {
  State* s = StateOrWarn(name, "SetTime");
  if (!s) return;
  if (!std::isfinite(seconds)) {
    WarnOnce("time:" + name,
             "Animation on \"" + gameObject().name + "\": time of \"" + name + "\" is not a number; unchanged");
    return;
  }
  // Does not start the clip, and Begin sets the time afresh, so a chosen start time has to be set
  // after Play.
  s->time = seconds;
  s->fresh = true;
  s->atPlayStart = false;
  s->session = ++nextSession_;  // a step under way fires none of its remaining events
}

float Animation::GetTime(const std::string& name) const {
  const State* s = FindState(name);
  return s ? static_cast<float>(s->time) : 0.0f;
}

void Animation::SetWrapMode(const std::string& name, WrapMode mode) {
  if (State* s = StateOrWarn(name, "SetWrapMode")) s->wrapMode = mode;
}

WrapMode Animation::GetWrapMode(const std::string& name) const {
  if (const State* s = FindState(name)) return EffectiveWrap(*s);
  return WrapMode::Once;
}

// The state's own mode comes first, then the clip's, then the component's. Playable has the last
// word, given the clip's length.
WrapMode Animation::EffectiveWrap(const State& s) const {
  WrapMode mode = s.wrapMode;
  if (mode == WrapMode::Default) mode = s.clip->wrapMode;
  if (mode == WrapMode::Default) mode = wrapMode;
  return ClipTimeline::Playable(mode, s.clip->length());
}

// Compares the pointer with the live states before reading through it, so a state removed
// meanwhile is simply not found.
bool Animation::Current(const State* s, uint64_t session) const {
  for (auto& p : states_)
    if (p.get() == s) return s->session == session && s->playing;
  return false;
}

// ---- stepping ----

void Animation::Advance(float deltaSeconds) {
  // A bad delta would stay in the stored times for good, so the whole step is dropped.
  if (!std::isfinite(deltaSeconds)) return;
  const std::shared_ptr<bool> life = LifeToken();
  // A snapshot, because callbacks may change the list. A clip started by a callback is not in it,
  // or has a new session, and so waits for the next Advance.
  std::vector<std::pair<State*, uint64_t>> running;
  for (auto& s : states_)
    if (s->playing) running.emplace_back(s.get(), s->session);
  if (running.empty()) return;
  ++busy_;
  for (auto& [s, session] : running) {
    if (!Current(s, session)) continue;
    StepState(*s, session, deltaSeconds, life);
    if (!*life) return;  // destroyed by a callback: touch nothing more
    // Switched off during the step: the remaining clips keep their times, and the loop still
    // leaves through EndBusy.
    if (!gameObject().activeInHierarchy()) break;
  }
  EndBusy();
}

// Writes the pose of the playing clips at their present times, without moving the time or sending
// events.
void Animation::Sample() {
  const std::shared_ptr<bool> life = LifeToken();
  std::vector<std::pair<State*, uint64_t>> running;
  for (auto& s : states_)
    if (s->playing) running.emplace_back(s.get(), s->session);
  ++busy_;
  for (auto& [s, session] : running) {
    if (!Current(s, session)) continue;
    Apply(*s, session, ClipTimeline::LocalTime(s->time, s->clip->length(), EffectiveWrap(*s)), life);
    if (!*life) return;
  }
  EndBusy();
}

// Steps can nest when a handler calls Advance or Sample, so removed states are freed only when the
// outermost one ends.
void Animation::EndBusy() {
  if (--busy_ == 0) retired_.clear();
}

void Animation::StepState(State& s, uint64_t session, float deltaSeconds, const std::shared_ptr<bool>& life) {
  const std::shared_ptr<AnimationClip> clip = s.clip;  // kept alive through the callbacks below
  const double length = clip->length();
  const WrapMode wrap = EffectiveWrap(s);
  const bool fresh = s.fresh;
  const ClipTimeline::Move move = ClipTimeline::Step(s.time, static_cast<double>(deltaSeconds) * s.speed, length, wrap);
  // The state is brought up to date before any callback runs, so a Play or SetTime made by a
  // handler is not overwritten afterwards.
  s.time = move.to;
  s.fresh = false;
  s.atPlayStart = false;
  if (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) {
    // Whole periods dropped, so a clip that loops for hours keeps its precision.
    const double period = wrap == WrapMode::PingPong ? 2 * length : length;
    // Rounding down also serves backward play. For a 2 second clip, a ping-pong time of 9.5 has
    // period 4 and becomes 1.5, and a looping time of -0.5 becomes 1.5 as well. The period must be
    // above zero.
    s.time -= std::floor(s.time / period) * period;
  }

  // The pose is written before the events go out, so handlers see the objects as this step leaves
  // them.
  if (!Apply(s, session, ClipTimeline::LocalTime(move.to, length, wrap), life)) return;
  if (!gameObject().activeInHierarchy()) return;  // switched off by a curve: resumes when back on

  if (!clip->events().empty()) {
    bool capped = false;
    const auto passed =
        ClipTimeline::PassedEvents(clip->events(), length, wrap, move, fresh, s.speed >= 0, kMaxLapsPerStep, &capped);
    if (capped)
      WarnOnce("laps:" + s.name, "Animation on \"" + gameObject().name + "\": clip \"" + s.name +
                                     "\" passed more than 1000 laps in one frame; the earlier ones fired no events");
    // Copies: a handler may add events to this very clip.
    std::vector<AnimationEvent> due;
    due.reserve(passed.size());
    for (const auto& p : passed) due.push_back(clip->events()[p.eventIndex]);
    for (const AnimationEvent& e : due) {
      // The life token must be tested first: once the component is destroyed, its states and
      // members may no longer be read.
      if (!*life || !Current(&s, session) || !gameObject().activeInHierarchy()) return;
      gameObject().SendMessage(e.functionName, e.parameter);
    }
    // A handler that played the clip again or moved its time has changed the session, and the halt
    // below must not undo that.
    if (!*life || !Current(&s, session)) return;
  }
  if (move.ended) Halt(s);
}

bool Animation::Apply(State& s, uint64_t session, double clipTime, const std::shared_ptr<bool>& life) {
  // Bindings hold indexes into the clip's curves, so a new play, another clip or an edited clip
  // means binding again.
  if (!s.bound || s.boundClip != s.clip.get() || s.boundRevision != s.clip->revision()) Bind(s);
  const std::shared_ptr<AnimationClip> clip = s.clip;
  const uint64_t revision = clip->revision();
  const float t = static_cast<float>(clipTime);
  auto value = [&](int index) { return clip->curves()[static_cast<size_t>(index)].curve.Evaluate(t); };
  // True while the bindings being walked still fit the clip. It is asked after each write that can
  // run other code; if it fails, Apply returns false and the step ends without events.
  auto undisturbed = [&] { return *life && Current(&s, session) && s.clip == clip && clip->revision() == revision; };

  for (size_t i = 0; i < s.bindings.size(); ++i) {
    Binding& b = s.bindings[i];
    GameObject* target = b.target.Get();
    if (!target) continue;
    Transform& tr = target->transform();
    switch (b.channel) {
      case Channel::Position:
      case Channel::Scale: {
        // Starts from the present value, so axes without a curve keep what other code gave them.
        Vector3 v = b.channel == Channel::Position ? tr.localPosition() : tr.localScale();
        for (int a = 0; a < 3; ++a)
          if (b.axisCurve[a] >= 0) v[a] = value(b.axisCurve[a]);
        if (b.channel == Channel::Position)
          tr.setLocalPosition(v);
        else
          tr.setLocalScale(v);
        break;
      }
      case Channel::Euler: {
        // Angles read back from a rotation can come out as a different but equal set: 100, 0, 0
        // can be the same as 80, 180, 180. With a curve on x alone, those other y and z would
        // spoil the next write. While nobody else has turned the object, the angles last written
        // are used instead.
        const bool untouched = b.wroteRotation && tr.localRotation() == b.writtenRotation;
        Vector3 e = untouched ? b.writtenEuler : tr.localEulerAngles();
        for (int a = 0; a < 3; ++a)
          if (b.axisCurve[a] >= 0) e[a] = value(b.axisCurve[a]);
        tr.setLocalEulerAngles(e);
        b.wroteRotation = true;
        b.writtenEuler = e;
        // Read back rather than computed, so the equality test above compares with exactly what
        // the transform stores.
        b.writtenRotation = tr.localRotation();
        break;
      }
      case Channel::Active:
        target->SetActive(value(b.curve) >= 0.5f);
        if (!undisturbed()) return false;
        break;
      case Channel::Float: {
        // The setter may destroy the target, and its name is needed for the warning, so the
        // warning is given only if it still exists.
        Ref<GameObject> keep(target);
        const bool taken = SetComponentFloat(*target, b.property, value(b.curve));
        if (!undisturbed()) return false;
        if (!taken && keep)
          WarnOnce("property:" + clip->name + ":" + target->name + ":" + b.property,
                   "Animation on \"" + gameObject().name + "\": no component on \"" + target->name +
                       "\" takes the property \"" + b.property + "\" of clip \"" + s.name + "\"; skipped");
        break;
      }
    }
  }
  return true;
}

// Offers the value to the components in order; the first that accepts it ends the search. The
// reference stops the loop if a setter destroys the object.
bool Animation::SetComponentFloat(GameObject& target, const std::string& property, float value) {
  Ref<GameObject> keep(&target);
  // By index, re-reading the size: a setter may add components.
  for (size_t i = 0; keep && i < target.components().size(); ++i) {
    Component* c = target.components()[i].get();
    if (!c || !c->IsAlive()) continue;
    if (auto* props = dynamic_cast<AnimatedProperties*>(c))
      if (props->SetAnimatedFloat(property, value)) return true;
  }
  return false;
}

// Resolves the clip's curves to target objects, so that Apply need not look up paths on each step.
// Curves that are empty or whose child is not found get no binding.
void Animation::Bind(State& s) {
  s.bindings.clear();
  s.bound = true;
  s.boundClip = s.clip.get();
  s.boundRevision = s.clip->revision();
  const auto& curves = s.clip->curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    const AnimationClip::Curve& c = curves[i];
    if (c.curve.empty()) continue;
    GameObject* target = &gameObject();
    if (!c.path.empty()) {
      Transform* found = transform().Find(c.path);
      // Remembered for the life of the component, across clips and later binds.
      if (found) boundPaths_.insert(c.path);
      // A child that was there at an earlier bind has since been destroyed (a part broken away):
      // its curves go quietly. Only a path never found is a fault of the clip.
      if (!found && boundPaths_.count(c.path)) continue;
      if (!found) {
        WarnOnce("path:" + s.name + ":" + c.path, "Animation on \"" + gameObject().name + "\": clip \"" + s.name +
                                                      "\" animates \"" + c.path +
                                                      "\", which is not among its children; skipped");
        continue;
      }
      target = &found->gameObject();
    }
    int vector = -1;
    int axis = 0;
    Channel channel = Channel::Float;
    if (ParseTransformProperty(c.property, vector, axis))
      channel = vector == 0 ? Channel::Position : vector == 1 ? Channel::Euler : Channel::Scale;
    else if (c.property == "active")
      channel = Channel::Active;
    const bool isVector = vector >= 0;
    Binding* b = nullptr;
    // The x, y and z curves of one property on one object share a binding, so Apply writes that
    // vector once per step. If two curves drive the same axis, the later one wins.
    if (isVector)
      for (Binding& existing : s.bindings)
        if (existing.channel == channel && existing.target == target) b = &existing;
    if (!b) {
      s.bindings.emplace_back();
      b = &s.bindings.back();
      b->target = Ref<GameObject>(target);
      b->channel = channel;
      b->property = c.property;
    }
    if (isVector)
      b->axisCurve[axis] = static_cast<int>(i);
    else
      b->curve = static_cast<int>(i);
  }
  const double length = s.clip->length();
  for (const AnimationEvent& e : s.clip->events())
    if (e.time > length + ClipTimeline::kTolerance)
      WarnOnce("late event:" + s.name + ":" + e.functionName,
               "Animation on \"" + gameObject().name + "\": event \"" + e.functionName + "\" at " + Seconds(e.time) +
                   " lies past the end of clip \"" + s.name + "\" (" + Seconds(length) + ") and never fires");
}

// ---- lifecycle ----

void Animation::EnsureRegistered() {
  // Called from both Awake and OnEnable; the flag keeps it to one registration, and a failed
  // attempt is tried again at the next call.
  if (registered_ || !World::Exists()) return;
  AnimationSystem* system = World::Get().GetSystem<AnimationSystem>();
  if (!system) {
    WarnOnce("no system",
             "Animation on \"" + gameObject().name + "\": the world has no AnimationSystem; its clips do not play");
    return;
  }
  system->Register(*this);
  registered_ = true;
}

void Animation::Awake() {
  EnsureRegistered();
  DefaultState();
}

void Animation::OnEnable() {
  EnsureRegistered();
  // This is a full Play, so the default clip starts over and other playing clips are halted.
  if (playAutomatically && clip) Play();
}

void Animation::OnDestroy() {
  // Without a world there is no system left to unregister from.
  if (!registered_ || !World::Exists()) return;
  if (AnimationSystem* system = World::Get().GetSystem<AnimationSystem>()) system->Unregister(*this);
  registered_ = false;
}

void Animation::WarnOnce(const std::string& key, const std::string& text) {
  // Only the key counts, not the text: Play and then Stop with the same unknown name share a key,
  // so only the first is logged.
  if (warned_.insert(key).second) Debug::LogWarning(text);
}

}  // namespace engine
