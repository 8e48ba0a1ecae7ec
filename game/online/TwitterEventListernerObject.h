#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Hears the Twitter plug-in's events and keeps one flag per kind of answer. It subscribes once,
// on its first enable, and stays subscribed until destroyed: the result screen's freeze switches
// it off while a share runs, and the answers must still reach it.
class TwitterEventListernerObject : public engine::Behaviour {
 public:
  enum eState : int { LOGIN_SUCCEED, LOGIN_FAILED, REQUEST_FINISH, REQUEST_FAILED, MAX };

  // Real-time seconds an EventResultWait waits for an answer before it gives up.
  static constexpr float kAnswerTimeOutSeconds = 30.0f;

  void OnEnable() override;

  void Clear();
  bool GetEventState(eState state) const;
  bool AnyEventState() const;
  // Ends in the first frame in which any flag is set (tested at once, then once a frame), or after
  // kAnswerTimeOutSeconds of real time with no flag set.
  engine::Routine EventResultWait();

  bool IsSubscribed() const { return subscribed_; }

 private:
  void Subscribe();
  static void OnTweetSheetCompleted();

  std::array<bool, MAX> m_State{};
  bool subscribed_ = false;
};

}  // namespace game
