#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// An event a social plug-in raises (a login came back, a dialog closed). A subscription belongs to
// the component that made it: it reaches that component whether or not it is enabled (a plug-in
// answers whenever it likes, also while a freeze has switched the listeners off) and ends when the
// component is destroyed or unsubscribes.
template <class... Args>
class PluginEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns a token for Unsubscribe; 0 when there is no owner or no handler.
  int Subscribe(const Object* owner, Handler handler) {
    if (!owner || !handler) return 0;
    subscribers_.push_back({++lastToken_, owner->LifeToken(), std::move(handler)});
    return lastToken_;
  }

  void Unsubscribe(int token) {
    std::erase_if(subscribers_, [token](const Subscriber& s) { return s.token == token; });
  }

  bool IsSubscribed(int token) const {
    return std::any_of(subscribers_.begin(), subscribers_.end(),
                       [token](const Subscriber& s) { return s.token == token && *s.life; });
  }

  // Calls every live subscriber in the order they subscribed. A handler may subscribe or
  // unsubscribe (itself or others) while the event is raised; those changes count from the next raise.
  void Raise(Args... args) {
    std::erase_if(subscribers_, [](const Subscriber& s) { return !*s.life; });
    const std::vector<Subscriber> current = subscribers_;
    for (const Subscriber& s : current)
      if (*s.life && IsSubscribed(s.token)) s.handler(args...);
  }

  size_t SubscriberCount() const {
    return static_cast<size_t>(
        std::count_if(subscribers_.begin(), subscribers_.end(), [](const Subscriber& s) { return *s.life; }));
  }

  void Clear() { subscribers_.clear(); }

 private:
  struct Subscriber {
    int token;
    std::shared_ptr<bool> life;
    Handler handler;
  };
  std::vector<Subscriber> subscribers_;
  int lastToken_ = 0;
};

}  // namespace engine
