#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/social/FacebookPlugin.h"
#include "engine/social/PluginScript.h"

namespace engine {

// The Facebook plug-in on a platform that has none. Every call takes its answer from the script:
// by default an immediate failure ("not available"); tests queue successes, failures and calls
// that never answer, now or some frames later. It logs one line per call, never its arguments.
// Init and the login behaviour have no answer: they are counted, not scripted.
class FacebookStandIn : public FacebookPlugin {
 public:
  // Call names in the script and the call log.
  static constexpr const char* kLogin = "Login";
  static constexpr const char* kLoginWithReadPermissions = "LoginWithReadPermissions";
  static constexpr const char* kLogout = "Logout";
  static constexpr const char* kShareDialog = "ShowShareDialog";
  static constexpr const char* kGraphRequest = "GraphRequest";
  static constexpr const char* kPostMessage = "PostMessage";
  static constexpr const char* kGetMe = "GetMe";
  static constexpr const char* kGetFriends = "GetFriends";
  static constexpr const char* kGetPermissionsOnServer = "GetSessionPermissionsOnServer";
  static constexpr const char* kNotAvailable = "not available";

  // Installs a fresh stand-in as the plug-in in use and returns it.
  static FacebookStandIn& InstallNew();

  void Init(bool printKeyHash) override;
  void SetSessionLoginBehavior(FacebookLoginBehavior behavior) override;
  bool IsSessionValid() const override { return sessionValid_; }
  std::vector<std::string> GetSessionPermissions() const override { return permissions_; }
  void Login() override;
  void LoginWithReadPermissions(const std::vector<std::string>& permissions) override;
  void Logout() override;
  void ShowShareDialog(const std::map<std::string, std::string>& parameters) override;
  void GraphRequest(const std::string& path, FacebookCompletion completion) override;
  void GraphRequest(const std::string& path, const std::string& verb, FacebookCompletion completion) override;
  void PostMessage(const std::string& message, FacebookCompletion completion) override;
  void GetMe(FacebookCompletion completion) override;
  void GetFriends(FacebookCompletion completion) override;
  void GetSessionPermissionsOnServer(FacebookCompletion completion) override;

  PluginScript& script() { return script_; }
  // State for tests.
  int initCount() const { return initCount_; }
  bool loginBehaviorSet() const { return loginBehaviorSet_; }
  void SetSessionValid(bool valid) { sessionValid_ = valid; }
  const std::map<std::string, std::string>& lastShareDialog() const { return lastShareDialog_; }

  // What successful calls bring back: a Graph reply text per path (GraphRequest), the friends
  // (GetFriends), the own profile (GetMe).
  std::map<std::string, std::string> graphReplies;
  std::vector<FacebookUser> friends;
  std::optional<FacebookUser> profile;

 private:
  void Answer(const char* call, const std::string& detail, std::function<void()> onSuccess,
              std::function<void()> onFailure);
  void Complete(const char* call, const std::string& detail, FacebookResult result, FacebookCompletion completion);
  void LogIn(const char* call, const std::vector<std::string>& permissions);

  PluginScript script_;
  bool sessionValid_ = false;
  bool loginBehaviorSet_ = false;
  int initCount_ = 0;
  std::vector<std::string> permissions_;
  std::map<std::string, std::string> lastShareDialog_;
  // Answers still on their way check it, so none reaches a stand-in that was replaced.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
