#pragma once
#include <functional>

#include "engine/core/EngineSystem.h"

namespace engine {

// Answers of stand-in plug-ins that come some frames after their call. They are handed over at the
// start of a frame (with the platform events, as a phone's plug-in would deliver them), in the
// order they were scheduled.
class PluginDeliveries {
 public:
  // afterFrames <= 0 delivers at once, inside this call.
  static void After(int afterFrames, std::function<void()> deliver);
  // Hands over every answer that is due; the PluginDeliverySystem calls it each frame.
  static void DeliverDue();
  static int Pending();
  static void Reset();
};

// Plugs the deliveries into the frame loop.
class PluginDeliverySystem : public EngineSystem {
 public:
  void PlatformEvents() override { PluginDeliveries::DeliverDue(); }
};

}  // namespace engine
