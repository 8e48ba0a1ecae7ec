/*
 * Answers Facebook calls from a script rather than a real service. A request reaches Answer
 * directly or through LogIn or Complete; Answer logs it, takes the next scripted answer and hands
 * the matching callback to PluginDeliveries, which runs it at once or in a later frame. Login,
 * logout and share answers change session state or raise events, while Graph, post, profile and
 * friends answers go to the caller's completion.
 */
#include "engine/social/FacebookStandIn.h"

#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/social/PluginDeliveries.h"

namespace engine {

FacebookStandIn& FacebookStandIn::InstallNew() {
  auto standIn = std::make_unique<FacebookStandIn>();
  // The reference is taken before the move: ownership passes to FacebookPlugin, but the object
  // stays at the same heap address. It is valid until that plug-in is destroyed.
  FacebookStandIn& installed = *standIn;
  FacebookPlugin::Install(std::move(standIn));
  return installed;
}

void FacebookStandIn::Init(bool /*printKeyHash*/) {
  Debug::Log("FacebookStandIn: Init");
  ++initCount_;
}

void FacebookStandIn::SetSessionLoginBehavior(FacebookLoginBehavior /*behavior*/) {
  Debug::Log("FacebookStandIn: SetSessionLoginBehavior");
  loginBehaviorSet_ = true;
}

// Runs the success or the failure part of a call as the script says, now or some frames later;
// a call that never answers runs neither. A delivery due after this stand-in was replaced is dropped.
void FacebookStandIn::Answer(const char* call, const std::string& detail, std::function<void()> onSuccess,
                             std::function<void()> onFailure) {
  Debug::Log(std::string("FacebookStandIn: ") + call);
  // Taken before the outcome is looked at, so a call that gets no answer still enters the call log
  // and uses up its queued answer.
  const PluginAnswer answer = script_.Take(call, detail);
  if (answer.outcome == PluginOutcome::NoAnswer) return;
  std::function<void()> deliver =
      answer.outcome == PluginOutcome::Success ? std::move(onSuccess) : std::move(onFailure);
  // Callbacks may capture a raw this. The strong reference lives in this object, so the weak one
  // expires with it and a late delivery never touches freed memory.
  std::weak_ptr<bool> alive = alive_;
  PluginDeliveries::After(answer.afterFrames, [alive, deliver = std::move(deliver)] {
    if (!alive.expired()) deliver();
  });
}

void FacebookStandIn::Complete(const char* call, const std::string& detail, FacebookResult result,
                               FacebookCompletion completion) {
  // Calling an empty std::function throws, so a caller that passes no completion gets one that
  // does nothing.
  if (!completion) completion = [](const std::string&, const FacebookResult&) {};
  Answer(
      call, detail, [completion, result = std::move(result)] { completion("", result); },
      [completion] { completion(kNotAvailable, FacebookResult{}); });
}

void FacebookStandIn::LogIn(const char* call, const std::vector<std::string>& permissions) {
  std::string names;
  // Joins the names with commas for the call log: {"a", "b"} becomes "a,b", and an empty list
  // gives an empty detail.
  for (const std::string& p : permissions) names += (names.empty() ? "" : ",") + p;
  Answer(
      call, names,
      [this, permissions] {
        // Session and permissions are set before the event, so its handlers already see the new
        // login. A failure leaves both as they were.
        sessionValid_ = true;
        permissions_ = permissions;
        sessionOpenedEvent.Raise();
      },
      [this] { loginFailedEvent.Raise(kNotAvailable); });
}

void FacebookStandIn::Login() { LogIn(kLogin, {}); }

void FacebookStandIn::LoginWithReadPermissions(const std::vector<std::string>& permissions) {
  LogIn(kLoginWithReadPermissions, permissions);
}

void FacebookStandIn::Logout() {
  Answer(
      kLogout, "",
      [this] {
        sessionValid_ = false;
        permissions_.clear();
      },
      [] {});
}

void FacebookStandIn::ShowShareDialog(const std::map<std::string, std::string>& parameters) {
  // Kept before the answer is taken, so tests can read the parameters even when the dialog fails
  // or never answers.
  lastShareDialog_ = parameters;
  Answer(
      kShareDialog, "", [this] { shareDialogSucceededEvent.Raise("0"); },
      [this] { shareDialogFailedEvent.Raise(kNotAvailable); });
}

void FacebookStandIn::GraphRequest(const std::string& path, FacebookCompletion completion) {
  GraphRequest(path, "GET", std::move(completion));
}

void FacebookStandIn::GraphRequest(const std::string& path, const std::string& verb, FacebookCompletion completion) {
  FacebookResult result;
  // The reply is looked up at call time, so changing graphReplies later does not affect an answer
  // on its way. An unknown path leaves the text at its default and can still succeed.
  if (auto reply = graphReplies.find(path); reply != graphReplies.end()) result.text = reply->second;
  Complete(kGraphRequest, verb + " " + path, std::move(result), std::move(completion));
}

void FacebookStandIn::PostMessage(const std::string& /*message*/, FacebookCompletion completion) {
  Complete(kPostMessage, "", FacebookResult{"{}", {}, {}}, std::move(completion));
}

void FacebookStandIn::GetMe(FacebookCompletion completion) {
  FacebookResult result;
  result.profile = profile;
  Complete(kGetMe, "", std::move(result), std::move(completion));
}

void FacebookStandIn::GetFriends(FacebookCompletion completion) {
  FacebookResult result;
  result.friends = friends;
  Complete(kGetFriends, "", std::move(result), std::move(completion));
}

void FacebookStandIn::GetSessionPermissionsOnServer(FacebookCompletion completion) {
  Complete(kGetPermissionsOnServer, "", FacebookResult{}, std::move(completion));
}

}  // namespace engine
