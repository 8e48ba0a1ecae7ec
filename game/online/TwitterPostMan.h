#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/MonoSingleton.h"

namespace game {

class TwitterPost;

// Requests to the Twitter plug-in, one at a time: each starts a TwitterPost routine, waits for
// it, applies its result (initialised, logged out) and calls the success or failure callback
// once. A request while one runs, or while TwitterPost still waits, is refused: a debug line,
// nothing changes, and the running one keeps its callbacks. The per-frame step runs as a routine,
// so it goes on while the result screen's freeze has switched the behaviours off.
class TwitterPostMan : public MonoSingleton<TwitterPostMan> {
 public:
  enum class eSequence { STANDBY, WAIT, REFLECTION, RESULT };
  enum class eRequest { INIT, LOGIN, LOGOUT, POST_MESSAGE };
  using Callback = std::function<void()>;

  void Init() override;
  void OnEnable() override;
  void OnApplicationQuit() override;

  bool IsInit() const { return m_InitSuccessFlag; }
  bool IsLoggedIn() const;

  // Each returns true when the request was started. Nothing starts, and no callback follows, when
  // the request cannot be made (not initialised, already initialised, busy, no key).
  bool RequestInitTwitter(const std::string& consumer_key, const std::string& consumer_secret);
  bool RequestLogin();
  bool RequestLogout();
  bool RequestPostMessage(const std::string& message);

  // The callbacks of the next requests; they stay until replaced. Ignored while a request runs.
  void FuncSuccess(Callback callback);
  void FuncFail(Callback callback);

  // One step of the request cycle (each frame).
  void UpdateSequence();

  eSequence GetSequence() const { return m_Sequence; }
  eRequest GetRequest() const { return m_Request; }
  bool IsBusy() const;

 private:
  // The checks every request makes; logs why it is refused.
  bool CanRequest(const char* request, bool needInit) const;
  // Starts the TwitterPost routine that call makes, on TwitterPost (it ends with it).
  bool StartRequest(eRequest kind, const std::function<engine::Routine(TwitterPost&)>& call);
  void StepWait();
  void StepReflection();
  void StepResult();
  engine::Routine StepEachFrame();

  eSequence m_Sequence = eSequence::STANDBY;
  eRequest m_Request = eRequest::INIT;
  bool m_InitSuccessFlag = false;
  bool m_Result = false;
  Callback m_FuncSuccess;
  Callback m_FuncFail;
  engine::RoutineHandle stepper_;
};

}  // namespace game
