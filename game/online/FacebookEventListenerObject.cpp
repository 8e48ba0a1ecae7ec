/*
 * Turns the plug-in's events into flags that a waiting routine polls. SubscribeOnce ties the
 * events to handlers that log a line and raise a flag through Set; the two for game dialogs only
 * log. A caller runs Clear before a request and then waits on EventResultWait, which looks at the
 * flags frame by frame until AnswerArrived finds one. Flags stay up until the next Clear, so
 * without it an old answer would end a new wait at once.
 */
#include "game/online/FacebookEventListenerObject.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/social/FacebookPlugin.h"
#include "game/scenes/Result.h"

namespace game {
namespace {
constexpr const char* kFrame = "*************** ";
constexpr const char* kFrameEnd = " ***************";
std::string Framed(const std::string& text) { return kFrame + text + kFrameEnd; }
}  // namespace

void FacebookEventListenerObject::OnEnable() {
  SubscribeOnce();
  // The result screen is looked for on the first enable only, while the subscription is checked on
  // every one.
  if (!enabledBefore_) {
    enabledBefore_ = true;
    FindResultScreen();
  }
}

void FacebookEventListenerObject::SubscribeOnce() {
  engine::FacebookPlugin& plugin = engine::FacebookPlugin::Current();
  // OnEnable and Clear both come here, so the plug-in's address decides whether there is anything
  // to do.
  if (subscribedTo_ == &plugin) return;
  subscribedTo_ = &plugin;
  plugin.sessionOpenedEvent.Subscribe(this, [this] { Set(eState::LOGIN_SUCCEED, Framed("facebook LOGIN_SUCCEED")); });
  plugin.loginFailedEvent.Subscribe(
      this, [this](const std::string&) { Set(eState::LOGIN_FAILED, Framed("facebook loginFailedEvent")); });
  plugin.graphRequestCompletedEvent.Subscribe(this, [this](const engine::FacebookResult&) {
    Set(eState::REQUEST_SUCCEED, Framed("facebook graphRequestCompletedEvent"));
  });
  plugin.graphRequestFailedEvent.Subscribe(this, [this](const std::string&) {
    Set(eState::REQUEST_FAILED, Framed("facebook facebookCustomRequestFailed"));
  });
  // A composer that closed counts as an answer, whatever it says.
  plugin.composerCompletedEvent.Subscribe(
      this, [this](bool) { Set(eState::REQUEST_SUCCEED, Framed("facebook facebookComposerCompletedEvent")); });
  plugin.shareDialogFailedEvent.Subscribe(this, [this](const std::string&) {
    Set(eState::shareDialogFailedEvent, Framed("facebook shareDialogFailedEvent"));
  });
  // Goes through the virtual method, so a derived class that overrides it gets the event.
  plugin.shareDialogSucceededEvent.Subscribe(this,
                                             [this](const std::string& postId) { shareDialogSucceededEvent(postId); });
  // The error and the map come from the network: only their size is logged.
  plugin.gameDialogFailedEvent.Subscribe(this, [](const std::string& error) {
    engine::Debug::Log("gameDialogFailedEvent: (an error of " + std::to_string(error.size()) + " characters)");
  });
  // Neither game dialog handler raises a flag, so the outcome of a game dialog does not end
  // EventResultWait.
  plugin.gameDialogSucceededEvent.Subscribe(this, [](const std::map<std::string, std::string>& result) {
    engine::Debug::Log("gameDialogSucceededEvent");
    engine::Debug::Log("(" + std::to_string(result.size()) + " entries)");
  });
}

void FacebookEventListenerObject::Clear() {
  m_State.fill(false);
  // Before each call: a plug-in put in place since (tests) is heard too.
  SubscribeOnce();
}

bool FacebookEventListenerObject::GetEventState(eState state) const {
  const auto index = static_cast<std::size_t>(state);
  // The cast turns a negative value into a huge index, so one test covers both ends; MAX and
  // beyond read as false.
  return index < kStateCount && m_State[index];
}

void FacebookEventListenerObject::Set(eState state, const std::string& logLine) {
  engine::Debug::Log(logLine);
  m_State[static_cast<std::size_t>(state)] = true;
}

bool FacebookEventListenerObject::AnswerArrived() {
  // Relies on the order of the enum: this loop covers 0 to 5, INITIALIZED is 6 and stands apart
  // for its log line, and the last loop covers 7 to 10. An enumerator added just before MAX falls
  // into the last loop.
  for (int i = static_cast<int>(eState::LOGIN_SUCCEED); i <= static_cast<int>(eState::REQUEST_FAILED); ++i)
    if (m_State[static_cast<std::size_t>(i)]) return true;
  if (GetEventState(eState::INITIALIZED)) {
    engine::Debug::Log(Framed("facebook INITIALIZED"));
    return true;
  }
  for (int i = static_cast<int>(eState::RE_AUTHORIZATION_SUCCEED); i < static_cast<int>(eState::MAX); ++i)
    if (m_State[static_cast<std::size_t>(i)]) return true;
  return false;
}

// The flags are tested before the first wait, so an answer that is already in ends the routine
// without costing a frame.
engine::Routine FacebookEventListenerObject::EventResultWait() {
  while (!AnswerArrived()) co_await engine::Wait::NextFrame();
}

void FacebookEventListenerObject::shareDialogSucceededEvent(const std::string& /*postId*/) {
  Set(eState::shareDialogSucceededEvent, Framed("facebook shareDialogSucceededEvent"));
  FindResultScreen();
}

void FacebookEventListenerObject::dialogCompletedWithUrlEvent() {
  Set(eState::DIALOG_SUCCEED, Framed("facebook dialogCompletedWithUrlEvent"));
  FindResultScreen();
}

void FacebookEventListenerObject::dialogFailedEvent() {
  Set(eState::DIALOG_FAILED, Framed("facebook dialogFailedEvent"));
}

void FacebookEventListenerObject::ReAuthorizationSucceed() {
  Set(eState::RE_AUTHORIZATION_SUCCEED, Framed("facebook ReAuthorizationSucceed"));
}

void FacebookEventListenerObject::ReAuthorizationFailed() {
  Set(eState::RE_AUTHORIZATION_FAILED, Framed("facebook ReAuthorizationFailed"));
}

void FacebookEventListenerObject::FindResultScreen() {
  // The world is tested first, so no search runs without one.
  if (!engine::World::Exists() || !engine::FindObjectOfType<Result>())
    engine::Debug::Log("*** Not found pame_result_scene1 ***");
}

}  // namespace game
