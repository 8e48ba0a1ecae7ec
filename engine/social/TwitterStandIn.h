#pragma once
#include <memory>
#include <string>

#include "engine/social/PluginScript.h"
#include "engine/social/TwitterPlugin.h"

namespace engine {

// The Twitter plug-in on a platform that has none. Each call takes its answer from the script:
// success, failure or no answer, during the call or some frames later (PluginDeliveries). With
// nothing scripted every call fails at once: "not available". One log line per call, without
// its arguments.
//   init             success: initialised (failure and no answer raise nothing)
//   showLoginDialog  success: logged in, loginSucceeded; failure: loginFailed
//   logout           success: logged out, requestFinished; failure: requestFailed
//   postStatusUpdate success: requestFinished; failure: requestFailed
class TwitterStandIn : public TwitterPlugin {
 public:
  static constexpr const char* kInit = "init";
  static constexpr const char* kShowLoginDialog = "showLoginDialog";
  static constexpr const char* kLogout = "logout";
  static constexpr const char* kPostStatusUpdate = "postStatusUpdate";
  // What the stand-in hands over in its events.
  static constexpr const char* kUserName = "stand-in user";
  static constexpr const char* kNotAvailable = "not available";
  static constexpr const char* kReply = "{}";

  TwitterStandIn() = default;
  TwitterStandIn(const TwitterStandIn&) = delete;
  TwitterStandIn& operator=(const TwitterStandIn&) = delete;
  // Answers still on their way are dropped.
  ~TwitterStandIn() override;

  void Init(const std::string& consumerKey, const std::string& consumerSecret,
            const std::string& callbackScheme) override;
  bool IsLoggedIn() override { return loggedIn_; }
  void ShowLoginDialog() override;
  void Logout() override;
  void PostStatusUpdate(const std::string& status) override;

  PluginScript& script() { return script_; }
  bool isInitialised() const { return initialised_; }
  bool loggedIn() const { return loggedIn_; }
  void SetLoggedIn(bool on) { loggedIn_ = on; }
  // What the last init and post were given, for tests (never logged).
  const std::string& consumerKey() const { return consumerKey_; }
  const std::string& callbackScheme() const { return callbackScheme_; }
  const std::string& lastStatus() const { return lastStatus_; }

  // Script, state and every subscriber forgotten; answers on their way dropped.
  void Reset();

  // The stand-in the game uses unless a test installs another plug-in.
  static TwitterStandIn& Shared();

 private:
  // Takes the call's answer and delivers onSuccess or onFailure as it says.
  template <class Success, class Failure>
  void Answer(const char* call, Success onSuccess, Failure onFailure);

  PluginScript script_;
  // Read by the answers on their way: a dropped stand-in (or a reset) makes them do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool initialised_ = false;
  bool loggedIn_ = false;
  std::string consumerKey_;
  std::string callbackScheme_;
  std::string lastStatus_;
};

}  // namespace engine
