/*
 * Shares a text on Twitter in two ways that report through the same m_IsWait and m_IsResult.
 * RequestPostMesssage builds the post page's address and opens it, finishing within the call.
 * StartTwitterSequence only sets INIT; the routine started in OnEnable then calls
 * SNS_Twitter_Sequence each frame, whose steps move on at once or rest at WAIT for a
 * TwitterPostMan callback. While m_IsWait is set both entry points refuse, since the post step
 * still has to read m_PostMessage.
 */
#include "game/online/VexoTwitterMan.h"

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/net/FormEncoding.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "game/online/PostMessage.h"
#include "game/online/TwitterPostMan.h"

namespace game {

void VexoTwitterMan::OnEnable() {
  // Once per activation: a freeze's disable and enable leave the running step alone.
  if (stepper_.IsDone()) stepper_ = StartCoroutine(StepEachFrame());
}

engine::Routine VexoTwitterMan::StepEachFrame() {
  for (;;) {
    // Waiting first keeps the steps out of OnEnable.
    co_await engine::Wait::NextFrame();
    SNS_Twitter_Sequence();
  }
}

std::string VexoTwitterMan::PostPageUrl(const std::string& message) {
  // kPostPagePath starts with a slash, so those at the end of the origin go; an origin of slashes
  // alone counts as not set.
  std::string origin = engine::Settings::Get(kWebOriginSetting);
  while (!origin.empty() && origin.back() == '/') origin.pop_back();
  if (origin.empty()) return "";
  // Encoding keeps characters such as & and # in the text from ending the query parameter.
  return origin + kPostPagePath + engine::FormEncode(message);
}

void VexoTwitterMan::RequestPostMesssage(const std::string& message) {
  if (m_IsWait) {
    engine::Debug::Log("RequestPostMesssage refused, a post is still running");
    return;
  }
  m_PostMessage = message;
  const std::string url = PostPageUrl(message);
  if (url.empty()) {
    engine::Debug::Log(std::string("RequestPostMesssage: no web post page, the setting \"") + kWebOriginSetting +
                       "\" is not set");
    m_IsResult = false;
  } else {
    // True tells only that the browser took the page; whether the user then posts is not known
    // here.
    m_IsResult = engine::Platform::OpenURL(url);
    if (!m_IsResult) engine::Debug::Log("RequestPostMesssage: the browser did not take the post page");
  }
  m_IsWait = false;
}

void VexoTwitterMan::StartTwitterSequence(const std::string& message) {
  if (m_IsWait) {
    engine::Debug::Log("StartTwitterSequence refused, a post is still running");
    return;
  }
  // Waiting, and no result yet: a web share's success must not stand for this post.
  m_PostMessage = message;
  m_IsWait = true;
  m_IsResult = false;
  m_sns_sequence = INIT;
}

void VexoTwitterMan::OnRequestEnd(eTwitterSequence onSuccess, eTwitterSequence onFailure) {
  TwitterPostMan* man = TwitterPostMan::instance();
  if (!man) return;
  // The callbacks stay on the request manager after the sequence: only a waiting sequence moves.
  const engine::Ref<VexoTwitterMan> self(this);
  const auto moveTo = [self](eTwitterSequence next) {
    VexoTwitterMan* me = self.Get();
    // Without the WAIT test, a late second login success would set POST after the end and share
    // the message again.
    if (me && me->m_sns_sequence == WAIT) me->m_sns_sequence = next;
  };
  man->FuncSuccess([moveTo, onSuccess] { moveTo(onSuccess); });
  man->FuncFail([moveTo, onFailure] { moveTo(onFailure); });
}

void VexoTwitterMan::WaitFor(bool started) { m_sns_sequence = started ? WAIT : FAIL; }

void VexoTwitterMan::StepInit() {
  engine::Debug::Log("twitter_sequence: init");
  TwitterPostMan* man = TwitterPostMan::instance();
  if (man && man->IsInit()) {
    m_sns_sequence = LOGIN;
    return;
  }
  if (!man) {
    WaitFor(false);
    return;
  }
  OnRequestEnd(LOGIN, FAIL);
  WaitFor(man->RequestInitTwitter(PostMessage::CONSUMER_KEY(), PostMessage::CONSUMER_SECRET()));
}

void VexoTwitterMan::StepLogin() {
  engine::Debug::Log("twitter_sequence: login");
  TwitterPostMan* man = TwitterPostMan::instance();
  if (man && man->IsLoggedIn()) {
    m_sns_sequence = POST;
    return;
  }
  if (!man) {
    WaitFor(false);
    return;
  }
  OnRequestEnd(POST, FAIL);
  WaitFor(man->RequestLogin());
}

void VexoTwitterMan::StepPost() {
  engine::Debug::Log("twitter_sequence: post");
  TwitterPostMan* man = TwitterPostMan::instance();
  // The login is tested again because the session may have ended since the last step; this step
  // fails rather than going back to LOGIN.
  if (!man || !man->IsLoggedIn()) {
    m_sns_sequence = FAIL;
    return;
  }
  OnRequestEnd(SUCCESS, FAIL);
  WaitFor(man->RequestPostMessage(m_PostMessage));
}

void VexoTwitterMan::SNS_Twitter_Sequence() {
  switch (m_sns_sequence) {
    case INIT:
      StepInit();
      break;
    case LOGIN:
      StepLogin();
      break;
    case POST:
      StepPost();
      break;
    case SUCCESS:
      engine::Debug::Log("twitter_sequence: success");
      // m_IsWait falls one frame later, in END, so the result is settled before a caller stops
      // waiting.
      m_IsResult = true;
      m_sns_sequence = END;
      break;
    case FAIL:
      engine::Debug::Log("twitter_sequence: fail");
      m_IsResult = false;
      m_sns_sequence = END;
      break;
    case END:
      engine::Debug::Log("twitter_sequence: end");
      m_IsWait = false;
      m_sns_sequence = STAND_BY;
      break;
    // STAND_BY and WAIT do nothing, so the routine idles until a start or a callback changes the
    // step.
    default:
      break;
  }
}

}  // namespace game
