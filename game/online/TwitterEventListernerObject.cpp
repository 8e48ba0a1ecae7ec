/*
 * Turns plug-in events into flags that a waiting routine can poll. The subscribed handlers set a
 * flag, EventResultWait ends once one is set or time runs out, and the caller then asks
 * GetEventState which answer came. Flags stay set until Clear, so a caller clears them before each
 * new call; otherwise an old answer ends the next wait at once.
 */
#include "game/online/TwitterEventListernerObject.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/social/TwitterPlugin.h"
#include "game/scenes/Result.h"

namespace game {

void TwitterEventListernerObject::OnEnable() {
  if (!subscribed_) Subscribe();
}

void TwitterEventListernerObject::Subscribe() {
  subscribed_ = true;
  engine::TwitterPlugin& plugin = engine::TwitterPlugin::Current();
  plugin.initialised.Subscribe(this, [] { engine::Debug::Log("twitterInitializedEvent"); });
  plugin.loginSucceeded.Subscribe(this, [this](const std::string&) { m_State[LOGIN_SUCCEED] = true; });
  plugin.loginFailed.Subscribe(this, [this](const std::string&) { m_State[LOGIN_FAILED] = true; });
  plugin.requestFinished.Subscribe(this, [this](const std::string& reply) {
    m_State[REQUEST_FINISH] = true;
    // The reply is the service's data: its length only.
    engine::Debug::Log("Twitter_reponce: " + std::to_string(reply.size()) + " bytes");
  });
  plugin.requestFailed.Subscribe(this, [this](const std::string&) { m_State[REQUEST_FAILED] = true; });
  // Completing the tweet sheet sets no flag, so it cannot end an EventResultWait.
  plugin.tweetSheetCompleted.Subscribe(this, [](bool) { OnTweetSheetCompleted(); });
}

void TwitterEventListernerObject::OnTweetSheetCompleted() {
  // The share is reported by the result screen's own wait; here it is only looked for.
  if (!engine::FindObjectOfType<Result>()) engine::Debug::Log("*** Not found pame_result_scene1 ***");
}

void TwitterEventListernerObject::Clear() { m_State.fill(false); }

bool TwitterEventListernerObject::GetEventState(eState state) const {
  // MAX is the array's size, not a flag, so it and values outside the enum answer false instead of
  // indexing past the end.
  return state >= 0 && state < MAX && m_State[static_cast<size_t>(state)];
}

bool TwitterEventListernerObject::AnyEventState() const {
  for (bool flag : m_State)
    if (flag) return true;
  return false;
}

engine::Routine TwitterEventListernerObject::EventResultWait() {
  engine::Debug::Log("EventResultWait");
  if (AnyEventState()) co_return;
  // With a start at 12.0 seconds, the wait gives up in the first frame at 42.0 or later.
  const float start = engine::Time::realtimeSinceStartup();
  const auto timedOut = [start] { return engine::Time::realtimeSinceStartup() - start >= kAnswerTimeOutSeconds; };
  co_await engine::Wait::Until([this, timedOut] { return AnyEventState() || timedOut(); });
  // A time-out leaves the flags clear, so whichever flag the caller tests reads false and the call
  // counts as failed.
  if (!AnyEventState()) engine::Debug::Log("EventResultWait: no answer from the plug-in in time");
}

}  // namespace game
