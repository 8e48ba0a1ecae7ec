#pragma once
#include <string>

#include "engine/social/PluginEvent.h"

namespace engine {

// The phone's Twitter client plug-in, as the game uses it: initialise, ask for the logged-in
// state, log in through the plug-in's own dialog, log out, post a status. Answers come back as
// events, whenever the plug-in likes (during the call or frames later). On this platform the
// stand-in (TwitterStandIn) answers; tests may install a plug-in of their own.
class TwitterPlugin {
 public:
  virtual ~TwitterPlugin() = default;

  virtual void Init(const std::string& consumerKey, const std::string& consumerSecret,
                    const std::string& callbackScheme) = 0;
  virtual bool IsLoggedIn() = 0;
  // The plug-in's own login dialog, not an external browser.
  virtual void ShowLoginDialog() = 0;
  virtual void Logout() = 0;
  virtual void PostStatusUpdate(const std::string& status) = 0;

  // What the plug-in hands over (user names, error texts, replies) is third-party data: never log it.
  PluginEvent<> initialised;
  PluginEvent<std::string> loginSucceeded;   // the user name
  PluginEvent<std::string> loginFailed;      // the error text
  PluginEvent<std::string> requestFinished;  // the reply, as JSON text
  PluginEvent<std::string> requestFailed;    // the error text
  PluginEvent<bool> tweetSheetCompleted;     // whether the sheet posted

  // The plug-in in use: the one installed, else the shared stand-in.
  static TwitterPlugin& Current();
  // Not owned; it must outlive its use. Null goes back to the shared stand-in.
  static void Install(TwitterPlugin* plugin);
  // Back to the shared stand-in, itself reset (script, state, subscribers).
  static void Reset();
};

}  // namespace engine
