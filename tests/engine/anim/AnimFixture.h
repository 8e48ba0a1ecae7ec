#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace animtest {

// Writes each message it gets into a journal as "Name@frame" (frames counted from 1 after
// frameOrigin), with the argument in brackets when there is one. Listening again to a message
// replaces its handler; the optional action runs after the note.
class Listener : public engine::Behaviour {
 public:
  Listener(std::vector<std::string>* journal, std::initializer_list<std::string> messages) : journal_(journal) {
    for (const auto& m : messages) Listen(m);
  }
  void Listen(const std::string& message, std::function<void(const engine::Value&)> then = {}) {
    On(message, [this, message, then](const engine::Value& v) {
      const auto frame = engine::World::Get().frameIndex() + 1 - frameOrigin;
      journal_->push_back(message + "@" + std::to_string(frame) + Argument(v));
      if (then) then(v);
    });
  }

  static inline uint64_t frameOrigin = 0;

 private:
  static std::string Argument(const engine::Value& v) {
    if (v.IsNone()) return "";
    if (!v.AsString().empty()) return "(" + v.AsString() + ")";
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%g)", v.AsFloat());
    return buf;
  }
  std::vector<std::string>* journal_;
};

// A world with the clip players' system, a log recorder and a journal for events.
class AnimTest : public testing::Test {
 protected:
  engine::LogRecorder log;
  std::vector<std::string> journal;  // before the world: its teardown may still write here
  engine::World world;
  engine::AnimationSystem* system = world.AddSystem(std::make_unique<engine::AnimationSystem>());

  AnimTest() { Listener::frameOrigin = 0; }
  // Frames in the journal count from the next one on.
  void RestartFrameCount() { Listener::frameOrigin = world.frameIndex(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step();
  }
};

// A clip of `frames` frames at 60 per second whose localPosition.x reads the frame number.
inline std::shared_ptr<engine::AnimationClip> FrameRamp(const std::string& name, int frames,
                                                        engine::WrapMode wrap = engine::WrapMode::Default,
                                                        const std::string& path = "") {
  auto clip = std::make_shared<engine::AnimationClip>(name, 0.0f, 60.0f);
  clip->SetCurve(path, "localPosition.x", engine::AnimationCurve{{0, 0}, {frames / 60.0f, static_cast<float>(frames)}});
  clip->wrapMode = wrap;
  return clip;
}

// An active object with a clip player holding `clip` as its default clip (not playing yet).
inline engine::Animation* MakePlayer(const std::string& name, std::shared_ptr<engine::AnimationClip> clip) {
  auto* animation = engine::GameObject::Create(name)->AddComponent<engine::Animation>();
  animation->clip = std::move(clip);
  return animation;
}

inline float X(const engine::Component* c) { return c->gameObject().transform().localPosition().x; }

}  // namespace animtest
