#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class FacebookPlugin;
}

namespace game {

// Hears the Facebook plug-in's events and keeps one flag per kind of outcome, for FacebookPost's
// waiting routines. It subscribes once, on its first enable, and keeps the subscription while
// disabled (the result freeze switches every behaviour off while a share runs).
class FacebookEventListenerObject : public engine::Behaviour {
 public:
  enum class eState : int {
    LOGIN_SUCCEED,
    LOGIN_FAILED,
    DIALOG_SUCCEED,
    DIALOG_FAILED,
    REQUEST_SUCCEED,
    REQUEST_FAILED,
    INITIALIZED,
    RE_AUTHORIZATION_SUCCEED,
    RE_AUTHORIZATION_FAILED,
    shareDialogFailedEvent,
    shareDialogSucceededEvent,
    MAX
  };
  static constexpr std::size_t kStateCount = static_cast<std::size_t>(eState::MAX);

  void OnEnable() override;

  void Clear();
  bool GetEventState(eState state) const;
  // Ends once a flag says the plug-in has answered.
  engine::Routine EventResultWait();

  virtual void shareDialogSucceededEvent(const std::string& postId);
  // No plug-in event reaches these four; they stand ready for a plug-in that has such events.
  void dialogCompletedWithUrlEvent();
  void dialogFailedEvent();
  void ReAuthorizationSucceed();
  void ReAuthorizationFailed();

 private:
  void SubscribeOnce();
  void Set(eState state, const std::string& logLine);
  bool AnswerArrived();
  // Looks for the result screen's overlay; only a log line depends on it.
  static void FindResultScreen();

  std::array<bool, kStateCount> m_State{};
  // The plug-in whose events this listener hears; a new one (tests) is subscribed to once too.
  const engine::FacebookPlugin* subscribedTo_ = nullptr;
  bool enabledBefore_ = false;
};

}  // namespace game
