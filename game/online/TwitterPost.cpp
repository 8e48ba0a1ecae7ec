/*
 * Wraps each plug-in call in a routine whose progress others poll through GetResultWait.
 * m_EventWait marks a running call and also keeps a second one out, while m_Result holds the last
 * outcome. Init has to finish before the other calls reach the plug-in; they share CallAndWait and
 * differ only in the call made and the flag that means success.
 */
#include "game/online/TwitterPost.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/social/TwitterPlugin.h"

namespace game {

bool TwitterPost::isLoggedIn() const { return m_Inited && engine::TwitterPlugin::Current().IsLoggedIn(); }

bool TwitterPost::GetResultWait(bool& result) const {
  if (m_EventWait) return false;
  result = m_Result;
  return true;
}

TwitterEventListernerObject* TwitterPost::FindOrAddListener() {
  if (auto* listener = gameObject().GetComponent<TwitterEventListernerObject>()) return listener;
  return gameObject().AddComponent<TwitterEventListernerObject>();
}

bool TwitterPost::RefusedWhileWaiting(const char* call) const {
  if (!m_EventWait) return false;
  engine::Debug::Log(std::string("TwitterPost: ") + call + " refused, a call is still waiting");
  return true;
}

engine::Routine TwitterPost::Init(std::string consumer_key, std::string consumer_secret) {
  // Tested before any member is written, so a refused call cannot disturb the result of the
  // waiting one.
  if (RefusedWhileWaiting("Init")) co_return;
  engine::Debug::Log("TwitterPost: Init");
  m_EventObject = FindOrAddListener();
  m_Result = false;
  m_EventWait = true;
  engine::TwitterPlugin::Current().Init(consumer_key, consumer_secret, CALLBACK_SCHEME);
  co_await engine::Wait::NextFrame();
  m_Inited = true;
  m_Result = true;
  m_EventWait = false;
}

// makeCall is taken by value because the routine can outlive the caller's temporaries; its own
// copy stays valid across the wait.
engine::Routine TwitterPost::CallAndWait(const char* call, std::function<void(engine::TwitterPlugin&)> makeCall,
                                         TwitterEventListernerObject::eState successFlag) {
  if (RefusedWhileWaiting(call)) co_return;
  m_Result = false;
  // Ends with m_Result false and m_EventWait still false, so a poller reads a failure straight
  // away.
  if (!m_Inited) co_return;
  // Init found it; it may have gone since, on its own.
  if (!m_EventObject) m_EventObject = FindOrAddListener();
  engine::Ref<TwitterEventListernerObject> listener = m_EventObject;
  m_EventWait = true;
  // Cleared before the call, not after it, so an answer that arrives during makeCall is kept.
  listener->Clear();
  makeCall(engine::TwitterPlugin::Current());
  co_await engine::Wait::For(listener->StartCoroutine(listener->EventResultWait()));
  // Any flag ends the wait, but only successFlag counts: a login answered by LOGIN_FAILED gives
  // false. The listener is tested again because it may have gone during the wait. The result is
  // stored before m_EventWait drops, so a poller never takes the provisional false for the
  // outcome.
  m_Result = listener && listener->GetEventState(successFlag);
  m_EventWait = false;
}

engine::Routine TwitterPost::showLoginDialog() {
  return CallAndWait(
      "showLoginDialog", [](engine::TwitterPlugin& plugin) { plugin.ShowLoginDialog(); },
      TwitterEventListernerObject::LOGIN_SUCCEED);
}

engine::Routine TwitterPost::logout() {
  return CallAndWait(
      "logout", [](engine::TwitterPlugin& plugin) { plugin.Logout(); }, TwitterEventListernerObject::REQUEST_FINISH);
}

engine::Routine TwitterPost::postStatusUpdate(std::string update) {
  return CallAndWait(
      "postStatusUpdate", [update](engine::TwitterPlugin& plugin) { plugin.PostStatusUpdate(update); },
      TwitterEventListernerObject::REQUEST_FINISH);
}

}  // namespace game
