#include "engine/social/TwitterStandIn.h"

#include "engine/core/Debug.h"
#include "engine/social/PluginDeliveries.h"

namespace engine {

TwitterStandIn::~TwitterStandIn() { *alive_ = false; }

template <class Success, class Failure>
void TwitterStandIn::Answer(const char* call, Success onSuccess, Failure onFailure) {
  Debug::Log(std::string("TwitterStandIn: ") + call);
  const PluginAnswer answer = script_.Take(call);
  if (answer.outcome == PluginOutcome::NoAnswer) return;
  std::shared_ptr<bool> alive = alive_;
  const bool success = answer.outcome == PluginOutcome::Success;
  PluginDeliveries::After(answer.afterFrames, [alive, success, onSuccess, onFailure] {
    if (!*alive) return;
    if (success)
      onSuccess();
    else
      onFailure();
  });
}

void TwitterStandIn::Init(const std::string& consumerKey, const std::string& /*consumerSecret*/,
                          const std::string& callbackScheme) {
  consumerKey_ = consumerKey;
  callbackScheme_ = callbackScheme;
  Answer(
      kInit,
      [this] {
        // Set before the event is raised, so a handler that checks the state finds it up to date.
        initialised_ = true;
        initialised.Raise();
      },
      [] {});
}

void TwitterStandIn::ShowLoginDialog() {
  Answer(
      kShowLoginDialog,
      [this] {
        loggedIn_ = true;
        loginSucceeded.Raise(kUserName);
      },
      [this] { loginFailed.Raise(kNotAvailable); });
}

void TwitterStandIn::Logout() {
  Answer(
      kLogout,
      [this] {
        loggedIn_ = false;
        requestFinished.Raise(kReply);
      },
      [this] { requestFailed.Raise(kNotAvailable); });
}

void TwitterStandIn::PostStatusUpdate(const std::string& status) {
  lastStatus_ = status;
  Answer(
      kPostStatusUpdate, [this] { requestFinished.Raise(kReply); }, [this] { requestFailed.Raise(kNotAvailable); });
}

void TwitterStandIn::Reset() {
  *alive_ = false;
  // Old deliveries keep the previous flag, now false, while calls made after the reset get this
  // new one. Setting the old flag back to true would revive the cancelled answers.
  alive_ = std::make_shared<bool>(true);
  script_.Reset();
  initialised_ = false;
  loggedIn_ = false;
  consumerKey_.clear();
  callbackScheme_.clear();
  lastStatus_.clear();
  initialised.Clear();
  loginSucceeded.Clear();
  loginFailed.Clear();
  requestFinished.Clear();
  requestFailed.Clear();
  tweetSheetCompleted.Clear();
}

TwitterStandIn& TwitterStandIn::Shared() {
  static TwitterStandIn shared;
  return shared;
}

}  // namespace engine
