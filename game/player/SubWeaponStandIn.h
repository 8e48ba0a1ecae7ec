#pragma once
#include <string>

namespace game {

// The sub-weapons that are not built yet say so once each per run, then fire nothing.
class SubWeaponStandIn {
 public:
  static void ReportNotBuilt(const std::string& weapon);
  static void Reset();
};

}  // namespace game
