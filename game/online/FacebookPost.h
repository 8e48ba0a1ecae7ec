#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/social/FacebookPlugin.h"
#include "game/core/MonoSingleton.h"
#include "game/online/FacebookEventListenerObject.h"

namespace game {

// Every call of the Facebook plug-in as a waiting routine, with the result of the last one. Start
// a routine on this component (StartCoroutine), so it ends with it; one waits at a time.
class FacebookPost : public MonoSingleton<FacebookPost> {
 public:
  // A plug-in that has not answered by then has failed.
  static constexpr float kAnswerTimeoutSeconds = 30.0f;
  // The game's short link in the share dialogs.
  static constexpr const char* kShareLinkSetting = "facebook_share_link";
  static constexpr const char* kShareTitle = "O.Q";
  // App-request parameters, in the order they were added.
  using Params = std::vector<std::pair<std::string, std::string>>;

  // Adds the listener (once), initialises the plug-in and sets its login behaviour.
  void Init() override;

  bool IsInited() const { return m_Inited; }
  bool isSessionValid() const;
  std::vector<std::string> getSessionPermissions() const;
  // False while a routine waits; else the last result in `result`.
  bool GetResultWait(bool& result) const;
  const std::optional<engine::FacebookResult>& GetGraphResult() const { return m_GraphResult; }
  void completionHandler(const std::string& error, const engine::FacebookResult& result);

  engine::Routine Login();
  engine::Routine LoginWithReadPermissions(std::vector<std::string> permission);
  engine::Routine ReAuthorizeWithPublishPermissions(std::vector<std::string> permission, int audience);
  engine::Routine logout();
  engine::Routine postMessage(std::string message);
  engine::Routine postDialog(std::string message);
  engine::Routine SendData(Params parameters);
  engine::Routine SendData(std::string json);
  engine::Routine GetFriends();
  engine::Routine GetInviteFriends();
  engine::Routine GetMyData();
  engine::Routine GetSessionPermissionsOnServer();
  engine::Routine GetData();
  // request_id must be an app-request id (digits, maybe "_" and digits) before it goes into a path.
  engine::Routine DeleteData(std::string request_id);
  void Finish() {}

  static bool IsRequestId(const std::string& text);

  engine::Ref<FacebookEventListenerObject> m_EventObject;
  bool m_Inited = false;
  bool m_EventWait = false;
  bool m_Result = false;
  std::optional<engine::FacebookResult> m_GraphResult;
  bool m_IsEventReturn = false;

 private:
  using EventState = FacebookEventListenerObject::eState;
  using CompletionCall = std::function<void(engine::FacebookCompletion)>;

  // A call answered by a listener event: success when `success` is among the flags it ends with.
  engine::Routine EventCall(const char* name, bool precondition, std::function<void()> call, EventState success,
                            const char* successLine, const char* failLine);
  // A call answered through completionHandler.
  engine::Routine CompletionStyle(const char* name, CompletionCall call, bool dialogFlagCounts = false);
  // A call that cannot be made: it fails at once, logging why.
  engine::Routine FailAtOnce(const char* name, const char* reason, const char* failLine);
  // Logs and says true when a routine is already waiting (the new one is then refused).
  bool Busy(const char* name) const;
  static bool Expired(float deadline);
  static float Deadline();

  // Completions of calls that timed out or were replaced are ignored.
  int completionCall_ = 0;
};

}  // namespace game
