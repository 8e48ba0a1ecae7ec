#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/social/PluginEvent.h"

namespace engine {

// One user as the social network hands it over.
struct FacebookUser {
  std::string id;
  std::string name;
};

// What a completion-style call brings back: the JSON text of the Graph reply, and the friends or
// the own profile when the call fetched them. Third-party data: never written to the log.
struct FacebookResult {
  std::string text;
  std::vector<FacebookUser> friends;
  std::optional<FacebookUser> profile;
};

// A completion gets an error text (empty on success) and the result.
using FacebookCompletion = std::function<void(const std::string& error, const FacebookResult& result)>;

enum class FacebookLoginBehavior { SsoWithFallback };

// Our own interface of the phone's Facebook client plug-in: the calls the game makes and the events
// it listens to. On this platform only a stand-in sits behind it (FacebookStandIn).
class FacebookPlugin {
 public:
  virtual ~FacebookPlugin() = default;

  virtual void Init(bool printKeyHash) = 0;
  virtual void SetSessionLoginBehavior(FacebookLoginBehavior behavior) = 0;
  virtual bool IsSessionValid() const = 0;
  virtual std::vector<std::string> GetSessionPermissions() const = 0;
  virtual void Login() = 0;
  virtual void LoginWithReadPermissions(const std::vector<std::string>& permissions) = 0;
  virtual void Logout() = 0;
  virtual void ShowShareDialog(const std::map<std::string, std::string>& parameters) = 0;
  virtual void GraphRequest(const std::string& path, FacebookCompletion completion) = 0;
  virtual void GraphRequest(const std::string& path, const std::string& verb, FacebookCompletion completion) = 0;
  virtual void PostMessage(const std::string& message, FacebookCompletion completion) = 0;
  virtual void GetMe(FacebookCompletion completion) = 0;
  virtual void GetFriends(FacebookCompletion completion) = 0;
  virtual void GetSessionPermissionsOnServer(FacebookCompletion completion) = 0;

  PluginEvent<> sessionOpenedEvent;
  PluginEvent<std::string> loginFailedEvent;
  PluginEvent<FacebookResult> graphRequestCompletedEvent;
  PluginEvent<std::string> graphRequestFailedEvent;
  PluginEvent<bool> composerCompletedEvent;
  PluginEvent<std::string> shareDialogFailedEvent;
  PluginEvent<std::string> shareDialogSucceededEvent;  // the post id
  PluginEvent<std::string> gameDialogFailedEvent;
  PluginEvent<std::map<std::string, std::string>> gameDialogSucceededEvent;

  // The plug-in in use: a stand-in unless a test installed another.
  static FacebookPlugin& Current();
  // Puts plugin in use; null brings back a fresh stand-in.
  static void Install(std::unique_ptr<FacebookPlugin> plugin);
  // A fresh stand-in (tests, a new run).
  static void Reset();
};

}  // namespace engine
