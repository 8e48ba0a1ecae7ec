#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/online/TwitterEventListernerObject.h"

namespace engine {
class TwitterPlugin;
}

namespace game {

// The Twitter plug-in's calls as waiting routines, one at a time: each sets m_EventWait while
// it waits for the plug-in's answer and leaves the outcome in m_Result. The listener it waits
// on sits on the same object. Start the routines on this component, so they end with it.
class TwitterPost : public MonoSingleton<TwitterPost> {
 public:
  static constexpr const char* CALLBACK_SCHEME = "twitterplugin";

  bool IsInited() const { return m_Inited; }
  // The plug-in's state once initialised, else false.
  bool isLoggedIn() const;
  // False while a call waits; otherwise the last call's result in result, and true.
  bool GetResultWait(bool& result) const;
  void Finish() {}

  // The singleton's set-up hook stays beside the plug-in's Init below.
  using MonoSingleton<TwitterPost>::Init;
  // Initialises the plug-in; succeeds one frame later (its initialised event is only logged).
  engine::Routine Init(std::string consumer_key, std::string consumer_secret);
  engine::Routine showLoginDialog();
  engine::Routine logout();
  engine::Routine postStatusUpdate(std::string update);

  TwitterEventListernerObject* GetEventObject() const { return m_EventObject.Get(); }

 private:
  // The listener on this object, added when there is none.
  TwitterEventListernerObject* FindOrAddListener();
  // A call refused because another one waits: a debug line, nothing changes.
  bool RefusedWhileWaiting(const char* call) const;
  // The shared shape of the calls after Init: make the call, wait for any answer, succeed when
  // the answer is successFlag.
  engine::Routine CallAndWait(const char* call, std::function<void(engine::TwitterPlugin&)> makeCall,
                              TwitterEventListernerObject::eState successFlag);

  engine::Ref<TwitterEventListernerObject> m_EventObject;
  bool m_Inited = false;
  bool m_EventWait = false;
  bool m_Result = false;
};

}  // namespace game
