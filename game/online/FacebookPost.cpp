/*
 * Wraps the plug-in's calls in routines that share one wait flag and one result. A routine refuses
 * to start while m_EventWait is set; otherwise it clears m_Result, makes its call, waits for the
 * answer or the deadline, stores the result and drops the flag last. EventCall judges success by
 * the listener's flags, CompletionStyle by the completion passed to completionHandler, and
 * FailAtOnce reports failure without calling the plug-in. Callers poll m_EventWait or
 * GetResultWait and read m_Result once the wait is over. Init must have run before a login, and
 * the calls that act for the user need a valid session.
 */
#include "game/online/FacebookPost.h"

#include <functional>
#include <map>
#include <regex>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"

namespace game {
namespace {
engine::FacebookPlugin& Plugin() { return engine::FacebookPlugin::Current(); }
constexpr const char* kNotSent = "not available on this platform; nothing is sent";
}  // namespace

// Works without waiting: m_EventWait is already false again when it returns, so a poller finds the
// true m_Result at its next look. A listener already on the game object is reused, so a second
// Init does not add another.
void FacebookPost::Init() {
  if (!m_EventObject) {
    FacebookEventListenerObject* listener = gameObject().GetComponent<FacebookEventListenerObject>();
    m_EventObject = listener ? listener : gameObject().AddComponent<FacebookEventListenerObject>();
  }
  m_EventWait = true;
  m_Result = false;
  Plugin().Init(true);
  Plugin().SetSessionLoginBehavior(engine::FacebookLoginBehavior::SsoWithFallback);
  m_Result = true;
  m_Inited = true;
  m_EventWait = false;
}

bool FacebookPost::isSessionValid() const { return Plugin().IsSessionValid(); }

std::vector<std::string> FacebookPost::getSessionPermissions() const { return Plugin().GetSessionPermissions(); }

// While a routine waits, result is left untouched, so the caller must test the return value before
// reading it.
bool FacebookPost::GetResultWait(bool& result) const {
  if (m_EventWait) return false;
  result = m_Result;
  return true;
}

// Stores the outcome first and raises m_IsEventReturn last, which is what ends the wait in
// CompletionStyle. An error also drops m_GraphResult, so the reply of an earlier call cannot be
// taken for this one's.
void FacebookPost::completionHandler(const std::string& error, const engine::FacebookResult& result) {
  // Errors and results are the network's words about other people: only their size is logged.
  if (!error.empty()) {
    engine::Debug::LogError("FacebookPost completionHandler: an error of " + std::to_string(error.size()) +
                            " characters");
    m_Result = false;
    m_GraphResult.reset();
  } else {
    engine::Debug::Log("FacebookPost completionHandler: a result of " + std::to_string(result.text.size()) +
                       " characters");
    m_GraphResult = result;
    m_Result = true;
  }
  m_IsEventReturn = true;
}

// The whole text must match: "123" and "123_456" pass, while "", "123_", "me" and "12/34" do not.
bool FacebookPost::IsRequestId(const std::string& text) {
  static const std::regex pattern("^[0-9]+(_[0-9]+)?$");
  return std::regex_match(text, pattern);
}

// A refusal leaves m_Result and m_EventWait alone, because both belong to the routine that is
// still waiting.
bool FacebookPost::Busy(const char* name) const {
  if (!m_EventWait) return false;
  engine::Debug::Log(std::string("FacebookPost ") + name + ": another call is still waiting; this one is refused");
  return true;
}

// Counted in real time since startup: a call made at 100 seconds expires once the clock reaches
// 130.
float FacebookPost::Deadline() { return engine::Time::realtimeSinceStartup() + kAnswerTimeoutSeconds; }

bool FacebookPost::Expired(float deadline) { return engine::Time::realtimeSinceStartup() >= deadline; }

// ------------------------------------------------------------------------ calls answered by events

engine::Routine FacebookPost::EventCall(const char* name, bool precondition, std::function<void()> call,
                                        EventState success, const char* successLine, const char* failLine) {
  if (Busy(name)) co_return;
  m_Result = false;
  FacebookEventListenerObject* listener = m_EventObject.Get();
  // m_EventWait has not been raised yet, so a poller sees a finished call with a false result at
  // once.
  if (!precondition || !listener) co_return;
  m_EventWait = true;
  // Old flags are cleared before the call, not after it: an event left from an earlier call must
  // not count as this answer, and one raised during the call itself must not be wiped.
  m_IsEventReturn = false;
  listener->Clear();
  call();
  const engine::RoutineHandle answer = listener->StartCoroutine(listener->EventResultWait());
  const float deadline = Deadline();
  // Named, not a temporary of the co_await: g++ 12 ends such temporaries too early.
  const std::function<bool()> answered = [&answer, deadline] { return answer.IsDone() || Expired(deadline); };
  co_await engine::Wait::Until(answered);
  // The listener may have gone during the wait, so the pointer taken before it is not used again.
  listener = m_EventObject.Get();
  if (!answer.IsDone()) {
    engine::Debug::LogWarning(std::string("FacebookPost ") + name + ": no answer from the plug-in in time");
    if (listener) listener->StopCoroutine(answer);
  }
  // Success needs an answer in time, a listener that still exists and the expected flag; a flag
  // that arrives without the finished answer routine does not count.
  m_Result = answer.IsDone() && listener && listener->GetEventState(success);
  if (successLine) engine::Debug::Log(m_Result ? successLine : failLine);
  // Dropped only after m_Result is final, because FacebookPostMan::Wait copies the result as soon
  // as it sees this flag down.
  m_EventWait = false;
}

engine::Routine FacebookPost::Login() {
  return EventCall(
      "Login", m_Inited, [] { Plugin().Login(); }, EventState::LOGIN_SUCCEED, nullptr, nullptr);
}

// The lambda holds its own copy of the list, so the call does not depend on the caller's vector.
engine::Routine FacebookPost::LoginWithReadPermissions(std::vector<std::string> permission) {
  return EventCall(
      "LoginWithReadPermissions", m_Inited, [permission] { Plugin().LoginWithReadPermissions(permission); },
      EventState::LOGIN_SUCCEED, nullptr, nullptr);
}

engine::Routine FacebookPost::postDialog(std::string message) {
  // The session is checked here, when the routine is created, and the answer serves as EventCall's
  // precondition. An empty link is only logged; the dialog is still requested.
  const bool valid = isSessionValid();
  if (valid && !m_EventWait) {
    // The message is the player's own text, but a share is nobody's business in the log.
    engine::Debug::Log("postDialog (a message of " + std::to_string(message.size()) + " characters)");
  }
  std::string link = engine::Settings::Get(kShareLinkSetting);
  if (valid && link.empty()) engine::Debug::Log("FacebookPost postDialog: no share link is set");
  return EventCall(
      "postDialog", valid,
      [message = std::move(message), link = std::move(link)] {
        Plugin().ShowShareDialog({{"description", message}, {"contentURL", link}, {"title", kShareTitle}});
      },
      EventState::shareDialogSucceededEvent, "FacebookPost m_EventObject.GetEventState return value success0",
      "FacebookPost m_EventObject.GetEventState return value failed0");
}

// -------------------------------------------------------------------- calls this platform cannot make

// An app request or a re-authorisation would wait on events nothing sends, and a share dialog's
// success is no app request's: these fail at once, without a plug-in call.
engine::Routine FacebookPost::FailAtOnce(const char* name, const char* reason, const char* failLine) {
  if (Busy(name)) co_return;
  // m_EventWait stays down, so the caller's next poll reads this false result instead of waiting
  // for the deadline.
  m_Result = false;
  engine::Debug::Log(std::string("FacebookPost ") + name + ": " + reason);
  if (failLine) engine::Debug::Log(failLine);
  co_return;
}

engine::Routine FacebookPost::SendData(Params /*parameters*/) {
  return FailAtOnce("SendData", kNotSent, "FacebookPost m_EventObject.GetEventState return value failed1");
}

engine::Routine FacebookPost::SendData(std::string /*json*/) {
  return FailAtOnce("SendData", kNotSent, "FacebookPost m_EventObject.GetEventState return value failed2");
}

engine::Routine FacebookPost::ReAuthorizeWithPublishPermissions(std::vector<std::string> /*permission*/,
                                                                int /*audience*/) {
  return FailAtOnce("ReAuthorizeWithPublishPermissions", kNotSent, nullptr);
}

// ------------------------------------------------------------------- calls answered by a completion

engine::Routine FacebookPost::CompletionStyle(const char* name, CompletionCall call, bool dialogFlagCounts) {
  if (Busy(name)) co_return;
  m_Result = false;
  // Reset before the call, since a completion that runs inside the call would otherwise have its
  // answer erased and the routine would wait until the deadline.
  m_IsEventReturn = false;
  FacebookEventListenerObject* listener = m_EventObject.Get();
  // Without a session nothing is sent and the flag is never raised, so the call reads as finished
  // and failed.
  if (!isSessionValid()) co_return;
  m_EventWait = true;
  if (listener) listener->Clear();
  // The number ties a completion to its call. If call 5 times out, the counter moves to 6, and a
  // late completion still carrying 5 is dropped instead of overwriting a newer result.
  const int callNumber = ++completionCall_;
  // The completion may arrive after this component has gone, so it goes through a Ref and tests it
  // rather than holding a bare this.
  const engine::Ref<FacebookPost> self(this);
  call([self, callNumber](const std::string& error, const engine::FacebookResult& result) {
    FacebookPost* post = self.Get();
    if (post && post->completionCall_ == callNumber) post->completionHandler(error, result);
  });
  const float deadline = Deadline();
  const std::function<bool()> answered = [this, deadline] { return m_IsEventReturn || Expired(deadline); };
  co_await engine::Wait::Until(answered);
  if (!m_IsEventReturn) {
    engine::Debug::LogWarning(std::string("FacebookPost ") + name + ": no answer from the plug-in in time");
    // Moving the counter on cuts off the completion of the call just given up.
    ++completionCall_;
    m_Result = false;
  }
  listener = m_EventObject.Get();
  // Comes after the timeout branch, so with dialogFlagCounts set the listener's flag alone makes
  // the call a success. GetSessionPermissionsOnServer is the call that asks for this.
  if (dialogFlagCounts && listener && listener->GetEventState(EventState::DIALOG_SUCCEED)) m_Result = true;
  m_EventWait = false;
}

engine::Routine FacebookPost::postMessage(std::string message) {
  return CompletionStyle("postMessage", [message = std::move(message)](engine::FacebookCompletion done) {
    Plugin().PostMessage(message, std::move(done));
  });
}

engine::Routine FacebookPost::GetFriends() {
  return CompletionStyle("GetFriends", [](engine::FacebookCompletion done) { Plugin().GetFriends(std::move(done)); });
}

engine::Routine FacebookPost::GetInviteFriends() {
  return CompletionStyle("GetInviteFriends", [](engine::FacebookCompletion done) {
    Plugin().GraphRequest("me/invitable_friends", std::move(done));
  });
}

engine::Routine FacebookPost::GetMyData() {
  return CompletionStyle("GetMyData", [](engine::FacebookCompletion done) { Plugin().GetMe(std::move(done)); });
}

engine::Routine FacebookPost::GetSessionPermissionsOnServer() {
  return CompletionStyle(
      "GetSessionPermissionsOnServer",
      [](engine::FacebookCompletion done) { Plugin().GetSessionPermissionsOnServer(std::move(done)); }, true);
}

// Serves two requests of FacebookPostMan, which decodes the reply's text: one goes on to delete
// what it received, the other only lists it.
engine::Routine FacebookPost::GetData() {
  return CompletionStyle(
      "GetData", [](engine::FacebookCompletion done) { Plugin().GraphRequest("me/apprequests", std::move(done)); });
}

// The id becomes the whole path of a DELETE request, so it is checked before any call is built; a
// text such as "me" ends in FailAtOnce.
engine::Routine FacebookPost::DeleteData(std::string request_id) {
  if (!IsRequestId(request_id)) {
    return FailAtOnce("DeleteData", "not an app-request id; nothing is deleted", nullptr);
  }
  return CompletionStyle("DeleteData", [request_id = std::move(request_id)](engine::FacebookCompletion done) {
    Plugin().GraphRequest(request_id, "DELETE", std::move(done));
  });
}

// ------------------------------------------------------------------------------------------ logout

engine::Routine FacebookPost::logout() {
  if (Busy("logout")) co_return;
  m_Result = false;
  if (!isSessionValid()) co_return;
  m_EventWait = true;
  m_IsEventReturn = false;
  if (FacebookEventListenerObject* listener = m_EventObject.Get()) listener->Clear();
  Plugin().Logout();
  // The plug-in gets one frame to drop the session; there is no event or completion to wait for
  // here.
  co_await engine::Wait::NextFrame();
  m_IsEventReturn = true;
  // Success is judged by the session being gone, not by an answer. Login then fails its
  // precondition until Init has run again; if the session survives, m_Inited and the false result
  // stay.
  if (!isSessionValid()) {
    engine::Debug::Log("logout: succeed");
    m_Result = true;
    // The next request initialises the plug-in again.
    m_Inited = false;
  }
  m_EventWait = false;
}

}  // namespace game
