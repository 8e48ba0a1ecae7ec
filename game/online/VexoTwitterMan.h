#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The Twitter manager the result screen talks to. RequestPostMesssage opens the web post page in
// the browser with the share text filled in; that is how the game shares. A post through the
// plug-in (StartTwitterSequence: initialise, log in, post) stands ready beside it and is idle
// unless started. The per-frame step runs as a routine, so it goes on under the result freeze.
class VexoTwitterMan : public MonoSingleton<VexoTwitterMan> {
 public:
  enum eTwitterSequence : int32_t {
    STAND_BY = -1,
    INIT = 0,
    LOGIN = 1,
    POST = 2,
    SUCCESS = 3,
    FAIL = 4,
    END = 5,
    WAIT = 100,
    MAX = 101,
  };

  // The setting with the web origin of the post page (e.g. "https://…"); the page is the origin
  // plus kPostPagePath.
  static constexpr const char* kWebOriginSetting = "twitter_web_origin";
  static constexpr const char* kPostPagePath = "/intent/tweet?text=";

  void OnEnable() override;

  // Opens the post page with message form-encoded as its text, then reports not waiting and the
  // result: true once the browser took the page, false with a log line when no origin is set or
  // the browser refused. Refused while a plug-in post runs.
  void RequestPostMesssage(const std::string& message);
  // Posts message through the plug-in: waiting and no result from here until the sequence ends.
  // Refused while a post runs.
  void StartTwitterSequence(const std::string& message);

  bool IsWait() const { return m_IsWait; }
  bool IsResult() const { return m_IsResult; }
  int32_t GetSequence() const { return m_sns_sequence; }
  const std::string& GetPostMessage() const { return m_PostMessage; }

  // One step of the plug-in sequence (each frame).
  void SNS_Twitter_Sequence();

  // The post page's address for a text; empty when no origin is set.
  static std::string PostPageUrl(const std::string& message);

 private:
  void StepInit();
  void StepLogin();
  void StepPost();
  // Installs the callbacks of the next request: each only moves the sequence on.
  void OnRequestEnd(eTwitterSequence onSuccess, eTwitterSequence onFailure);
  // WAIT when the request started, else FAIL.
  void WaitFor(bool started);
  engine::Routine StepEachFrame();

  int32_t m_sns_sequence = STAND_BY;
  std::string m_PostMessage;
  bool m_IsWait = false;
  bool m_IsResult = false;
  engine::RoutineHandle stepper_;
};

}  // namespace game
