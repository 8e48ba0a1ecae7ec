/*
 * Keeps the one plug-in in use, made on first access; Install destroys the previous one, so a
 * reference from Current must not be held across it.
 */
#include "engine/social/FacebookPlugin.h"

#include "engine/social/FacebookStandIn.h"

namespace engine {
namespace {
std::unique_ptr<FacebookPlugin>& InUse() {
  static std::unique_ptr<FacebookPlugin> plugin = std::make_unique<FacebookStandIn>();
  return plugin;
}
}  // namespace

FacebookPlugin& FacebookPlugin::Current() { return *InUse(); }

void FacebookPlugin::Install(std::unique_ptr<FacebookPlugin> plugin) {
  InUse() = plugin ? std::move(plugin) : std::make_unique<FacebookStandIn>();
}

void FacebookPlugin::Reset() { Install(nullptr); }

}  // namespace engine
