/*
 * Holds delayed plug-in answers in one process-wide queue, each stamped with the frame from which
 * it may run. After fills the queue, or runs the answer directly when there is no delay, and
 * DeliverDue empties it as frames pass.
 */
#include "engine/social/PluginDeliveries.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

namespace {
struct Delivery {
  uint64_t dueFrame;
  std::function<void()> deliver;
};
std::vector<Delivery>& Queue() {
  static std::vector<Delivery> queue;
  return queue;
}
}  // namespace

void PluginDeliveries::After(int afterFrames, std::function<void()> deliver) {
  if (!deliver) return;
  if (afterFrames <= 0) {
    deliver();
    return;
  }
  // Scheduled in frame 100 with a delay of 3, an answer is due from frame 103; if that frame is
  // missed, the next DeliverDue hands it over.
  Queue().push_back({Time::frameCount() + static_cast<uint64_t>(afterFrames), std::move(deliver)});
}

void PluginDeliveries::DeliverDue() {
  // Take the due ones out first: an answer may make a new call that schedules another.
  std::vector<Delivery> due;
  auto& queue = Queue();
  const uint64_t now = Time::frameCount();
  for (auto it = queue.begin(); it != queue.end();) {
    if (it->dueFrame <= now) {
      due.push_back(std::move(*it));
      it = queue.erase(it);
    } else {
      ++it;
    }
  }
  for (Delivery& d : due) d.deliver();
}

int PluginDeliveries::Pending() { return static_cast<int>(Queue().size()); }

void PluginDeliveries::Reset() { Queue().clear(); }

}  // namespace engine
