/*
 * Drives one request at a time through a small state machine. A Request method passes CanRequest,
 * starts a TwitterPost routine through StartRequest and moves STANDBY to WAIT. The per-frame
 * routine then polls for the outcome, applies it in REFLECTION and reports it in RESULT, which
 * returns to STANDBY. Callbacks must be installed before the request starts, since FuncSuccess and
 * FuncFail are ignored until the cycle is back in STANDBY.
 */
#include "game/online/TwitterPostMan.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "game/online/TwitterPost.h"

namespace game {

void TwitterPostMan::Init() {
  m_Sequence = eSequence::STANDBY;
  m_InitSuccessFlag = false;
  m_FuncSuccess = nullptr;
  m_FuncFail = nullptr;
}

void TwitterPostMan::OnEnable() {
  // Once per activation: a freeze's disable and enable leave the running step alone.
  if (stepper_.IsDone()) stepper_ = StartCoroutine(StepEachFrame());
}

engine::Routine TwitterPostMan::StepEachFrame() {
  for (;;) {
    // The wait belongs inside the loop: UpdateSequence returns at once in each state, so without
    // it the loop would never give the frame back.
    co_await engine::Wait::NextFrame();
    UpdateSequence();
  }
}

void TwitterPostMan::OnApplicationQuit() {
  if (TwitterPost* post = engine::FindObjectOfType<TwitterPost>()) post->Finish();
  MonoSingleton::OnApplicationQuit();
}

bool TwitterPostMan::IsLoggedIn() const {
  TwitterPost* post = TwitterPost::instance();
  return post && post->isLoggedIn();
}

// Checks both layers, because a TwitterPost routine started by other code can be waiting while
// m_Sequence is STANDBY.
bool TwitterPostMan::IsBusy() const {
  if (m_Sequence != eSequence::STANDBY) return true;
  bool unused = false;
  TwitterPost* post = TwitterPost::instance();
  return post && !post->GetResultWait(unused);
}

bool TwitterPostMan::CanRequest(const char* request, bool needInit) const {
  // A request made before initialisation is refused without a debug line; only the busy case logs.
  if (needInit && !m_InitSuccessFlag) return false;
  if (!IsBusy()) return true;
  engine::Debug::Log(std::string("TwitterPostMan: ") + request + " refused, a request is still running");
  return false;
}

bool TwitterPostMan::StartRequest(eRequest kind, const std::function<engine::Routine(TwitterPost&)>& call) {
  TwitterPost* post = TwitterPost::instance();
  // Leaves before m_Sequence changes, so a request that could not start does not block later ones.
  if (!post) return false;
  post->StartCoroutine(call(*post));
  m_Sequence = eSequence::WAIT;
  m_Request = kind;
  return true;
}

bool TwitterPostMan::RequestInitTwitter(const std::string& consumer_key, const std::string& consumer_secret) {
  // CanRequest gets needInit false here, as this is the request that sets the flag.
  if (m_InitSuccessFlag || !CanRequest("RequestInitTwitter", false)) return false;
  if (consumer_key.empty() || consumer_secret.empty()) {
    engine::Debug::Log("RequestInitTwitter: the consumer key or secret is not set");
    return false;
  }
  engine::Debug::Log("RequestInitTwitter");
  // Capturing by reference is enough: StartRequest invokes the lambda before it returns, and Init
  // takes its strings by value, so the routine owns copies.
  return StartRequest(eRequest::INIT, [&](TwitterPost& post) { return post.Init(consumer_key, consumer_secret); });
}

bool TwitterPostMan::RequestLogin() {
  if (!CanRequest("RequestLogin", true)) return false;
  engine::Debug::Log("RequestLogin");
  return StartRequest(eRequest::LOGIN, [](TwitterPost& post) { return post.showLoginDialog(); });
}

bool TwitterPostMan::RequestLogout() {
  return CanRequest("RequestLogout", true) &&
         StartRequest(eRequest::LOGOUT, [](TwitterPost& post) { return post.logout(); });
}

bool TwitterPostMan::RequestPostMessage(const std::string& message) {
  return CanRequest("RequestPostMessage", true) &&
         StartRequest(eRequest::POST_MESSAGE, [&message](TwitterPost& post) { return post.postStatusUpdate(message); });
}

void TwitterPostMan::FuncSuccess(Callback callback) {
  if (m_Sequence != eSequence::STANDBY) {
    engine::Debug::Log("TwitterPostMan: FuncSuccess ignored, a request is still running");
    return;
  }
  m_FuncSuccess = std::move(callback);
}

void TwitterPostMan::FuncFail(Callback callback) {
  if (m_Sequence != eSequence::STANDBY) {
    engine::Debug::Log("TwitterPostMan: FuncFail ignored, a request is still running");
    return;
  }
  m_FuncFail = std::move(callback);
}

// Runs one state per call. If StepWait sees the answer in frame 10, the result is applied in frame
// 11 and the callback runs in frame 12.
void TwitterPostMan::UpdateSequence() {
  switch (m_Sequence) {
    case eSequence::WAIT:
      StepWait();
      break;
    case eSequence::REFLECTION:
      StepReflection();
      break;
    case eSequence::RESULT:
      StepResult();
      break;
    case eSequence::STANDBY:
      break;
  }
}

void TwitterPostMan::StepWait() {
  m_Result = false;
  TwitterPost* post = TwitterPost::instance();
  bool result = false;
  // Stays in WAIT while the routine runs. With no TwitterPost to ask, result keeps its false and
  // the request ends as a failure instead of waiting forever.
  if (post && !post->GetResultWait(result)) return;
  m_Result = result;
  m_Sequence = eSequence::REFLECTION;
}

void TwitterPostMan::StepReflection() {
  // A failed request changes no state here: a failed logout, for example, leaves m_InitSuccessFlag
  // set.
  if (m_Result) {
    switch (m_Request) {
      case eRequest::INIT:
        m_InitSuccessFlag = true;
        engine::Debug::Log("初期化成功");
        break;
      case eRequest::LOGIN:
        engine::Debug::Log("ログイン成功");
        break;
      case eRequest::LOGOUT:
        // Login, logout and posting are refused from here on until RequestInitTwitter succeeds
        // again.
        m_InitSuccessFlag = false;
        engine::Debug::Log("ログアウト成功");
        break;
      case eRequest::POST_MESSAGE:
        engine::Debug::Log("PostUpdate成功");
        break;
    }
  }
  engine::Debug::Log("Reflection");
  m_Sequence = eSequence::RESULT;
}

void TwitterPostMan::StepResult() {
  engine::Debug::Log(std::string("Result: ") + (m_Result ? "True" : "False"));
  // Set before the callback runs, so the callback can itself start the next request, such as a
  // login after initialisation; in RESULT, IsBusy would refuse it.
  m_Sequence = eSequence::STANDBY;
  // A copy: the callback may install the next request's callbacks.
  const Callback callback = m_Result ? m_FuncSuccess : m_FuncFail;
  if (!callback) {
    engine::Debug::Log("no function");
    return;
  }
  engine::Debug::Log(m_Result ? "m_FuncSuccess" : "m_FuncFaile");
  callback();
}

}  // namespace game
