/*
 * Keeps one unowned pointer to the installed plug-in and looks it up on each Current call, so an
 * install or reset takes effect from the next call that asks.
 */
#include "engine/social/TwitterPlugin.h"

#include "engine/social/TwitterStandIn.h"

namespace engine {
namespace {
TwitterPlugin*& Installed() {
  static TwitterPlugin* installed = nullptr;
  return installed;
}
}  // namespace

TwitterPlugin& TwitterPlugin::Current() {
  if (TwitterPlugin* installed = Installed()) return *installed;
  return TwitterStandIn::Shared();
}

void TwitterPlugin::Install(TwitterPlugin* plugin) { Installed() = plugin; }

void TwitterPlugin::Reset() {
  Installed() = nullptr;
  TwitterStandIn::Shared().Reset();
}

}  // namespace engine
